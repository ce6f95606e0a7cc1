import { useState } from 'react';
import toast from 'react-hot-toast';
import { deleteSpace } from '../../foundation/api';
import { useAppDispatch } from '../../foundation/store';
import { spacesNoun } from './spaceCounts';

export interface BulkDeleteInput {
  selectedIds: readonly string[];
  /** Told of each space the service has deleted, as soon as it has. */
  onDeleted: (spaceId: string) => void;
  /** Called once every selected space is gone. */
  onAllDeleted: () => void;
}

/**
 * The "Delete spaces" dialog's state and its deletion: one space after
 * another in the selection's order, stopping at the first failure so the
 * rest are left as they were.
 */
export function useBulkDelete({ selectedIds, onDeleted, onAllDeleted }: BulkDeleteInput) {
  const dispatch = useAppDispatch();
  const [dialogOpen, setDialogOpen] = useState(false);
  const [deleting, setDeleting] = useState(false);

  const confirm = async () => {
    if (deleting) return;
    setDeleting(true);
    const ids = [...selectedIds];
    try {
      for (const spaceId of ids) {
        await dispatch(deleteSpace({ spaceId })).unwrap();
        onDeleted(spaceId);
      }
    } catch {
      toast.error('Failed to delete some spaces');
      return;
    } finally {
      setDeleting(false);
    }
    setDialogOpen(false);
    onAllDeleted();
    toast.success(`Deleted ${spacesNoun(ids.length)}`);
  };

  return {
    dialogOpen,
    deleting,
    openDialog: () => setDialogOpen(true),
    // While deleting, the dialog stays whatever is pressed.
    closeDialog: () => {
      if (!deleting) setDialogOpen(false);
    },
    confirm,
  };
}
