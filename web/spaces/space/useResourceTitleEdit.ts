import { useState } from 'react';
import toast from 'react-hot-toast';
import { updateResource } from '../../foundation/api';
import type { Resource } from '../../foundation/records';
import { setCurrentResource, useAppDispatch } from '../../foundation/store';

export interface ResourceTitleEdit {
  isEditing: boolean;
  /** The typed text while editing; the resource's title otherwise. */
  value: string;
  start: () => void;
  change: (text: string) => void;
  save: () => Promise<void>;
  cancel: () => void;
}

/**
 * The header's edit of the open resource's title. Only the owner of a
 * non-public page with a resource open may start it. A blank title is never
 * sent: a resource keeps the title it has.
 */
export function useResourceTitleEdit(resource: Resource | null, allowed: boolean): ResourceTitleEdit {
  const dispatch = useAppDispatch();
  const [draft, setDraft] = useState<string | null>(null);
  const title = resource?.title ?? '';
  const isEditing = draft !== null && allowed && resource !== null;

  const save = async () => {
    if (!isEditing) return;
    const next = draft.trim();
    setDraft(null);
    if (next === '' || next === title) return;
    try {
      const updated = await dispatch(updateResource({ resourceId: resource.id, updates: { title: next } })).unwrap();
      dispatch(setCurrentResource(updated));
      toast.success('Title updated');
    } catch {
      toast.error('Failed to update title');
    }
  };

  return {
    isEditing,
    value: isEditing ? draft : title,
    start: () => {
      if (allowed && resource) setDraft(title);
    },
    change: setDraft,
    save,
    cancel: () => setDraft(null),
  };
}
