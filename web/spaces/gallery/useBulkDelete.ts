import { useState } from 'react';
import toast from 'react-hot-toast';
import { deleteResource } from '../../foundation/api';
import { useAppDispatch } from '../../foundation/store';

interface BulkDeleteInput {
  /** Called as each deletion succeeds. */
  onDeleted: (resourceId: string) => void;
  /** Called once all of them are gone. */
  onAllDeleted: (count: number) => void;
}

function plural(n: number): string {
  return n === 1 ? '' : 's';
}

export function bulkDeleteQuestion(n: number): string {
  return `Delete ${n} selected resource${plural(n)}? This cannot be undone.`;
}

/**
 * Deletes the selected resources strictly one after another and stops at the
 * first failure, so the service never sees two of these at once and nothing
 * after a failure is touched.
 */
export function useBulkDelete({ onDeleted, onAllDeleted }: BulkDeleteInput) {
  const dispatch = useAppDispatch();
  const [open, setOpen] = useState(false);
  const [deleting, setDeleting] = useState(false);

  const confirm = async (resourceIds: readonly string[]) => {
    if (deleting) return;
    setDeleting(true);
    for (const id of resourceIds) {
      try {
        await dispatch(deleteResource(id)).unwrap();
      } catch {
        toast.error('Failed to delete some resources');
        setDeleting(false);
        return;
      }
      onDeleted(id);
    }
    setDeleting(false);
    setOpen(false);
    onAllDeleted(resourceIds.length);
    toast.success(`Deleted ${resourceIds.length} resource${plural(resourceIds.length)}`);
  };

  return {
    open,
    deleting,
    ask: () => setOpen(true),
    cancel: () => {
      if (!deleting) setOpen(false);
    },
    confirm,
  };
}
