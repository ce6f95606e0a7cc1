import { useState } from 'react';
import toast from 'react-hot-toast';
import { updateResource } from '../../foundation/api';
import type { Resource } from '../../foundation/records';
import { useAppDispatch } from '../../foundation/store';

export interface ResourceRename {
  /** The typed title while the editor is open, else null. */
  draft: string | null;
  saving: boolean;
  start: () => void;
  change: (text: string) => void;
  save: () => Promise<void>;
  cancel: () => void;
}

/** The inline title editor of a card or row. */
export function useResourceRename(resource: Resource): ResourceRename {
  const dispatch = useAppDispatch();
  const [draft, setDraft] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const title = resource.title ?? '';

  const save = async () => {
    if (draft === null || saving) return;
    const next = draft.trim();
    if (next === '') {
      toast.error('Title cannot be empty');
      return;
    }
    if (next === title) {
      setDraft(null);
      return;
    }
    setSaving(true);
    try {
      await dispatch(updateResource({ resourceId: resource.id, updates: { title: next } })).unwrap();
      toast.success('Resource updated successfully');
    } catch {
      toast.error('Failed to update resource');
    } finally {
      setSaving(false);
      setDraft(null);
    }
  };

  return {
    draft,
    saving,
    start: () => setDraft(title),
    change: setDraft,
    save,
    cancel: () => setDraft(null),
  };
}
