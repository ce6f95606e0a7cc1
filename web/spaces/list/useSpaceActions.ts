import { useCallback } from 'react';
import toast from 'react-hot-toast';
import { useNavigate } from 'react-router';
import { deleteSpace, updateSpace } from '../../foundation/api';
import type { Space } from '../../foundation/records';
import { setCurrentSpace, useAppDispatch } from '../../foundation/store';

export interface SpaceActionsOptions {
  /** Told of a space renamed through a card, with the service's copy, so lists of the caller's own can follow. */
  onRenamed?: (space: Space) => void;
  /** Told of a space deleted through a card, so lists of the caller's own can drop it. */
  onDeleted?: (spaceId: string) => void;
}

export interface SpaceActions {
  handleOpenSpace: (spaceId: string) => void;
  handleRenameSpace: (spaceId: string, title: string) => Promise<void>;
  handleDeleteSpace: (spaceId: string) => Promise<void>;
}

/**
 * Open, rename and delete for the compact cards of a list. Opening looks the
 * space up in the list the caller shows, so a card never opens a space the
 * caller does not hold.
 */
export function useSpaceActions(spaces: readonly Space[], { onRenamed, onDeleted }: SpaceActionsOptions = {}): SpaceActions {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();

  const handleOpenSpace = useCallback(
    (spaceId: string) => {
      const space = spaces.find((candidate) => candidate.id === spaceId);
      if (!space) return;
      dispatch(setCurrentSpace(space));
      navigate(`/open-space/${encodeURIComponent(spaceId)}`);
    },
    [dispatch, navigate, spaces],
  );

  const handleRenameSpace = useCallback(
    async (spaceId: string, title: string) => {
      let updated: Space;
      try {
        updated = await dispatch(updateSpace({ spaceId, data: { title } })).unwrap();
      } catch {
        toast.error('Failed to rename space. Please try again.');
        return;
      }
      toast.success('Rename space title successfully!');
      if (updated?.id) onRenamed?.(updated);
    },
    [dispatch, onRenamed],
  );

  const handleDeleteSpace = useCallback(
    async (spaceId: string) => {
      try {
        await dispatch(deleteSpace({ spaceId })).unwrap();
      } catch {
        toast.error('Failed to delete space. Please try again.');
        return;
      }
      toast.success('Delete space successfully!');
      onDeleted?.(spaceId);
    },
    [dispatch, onDeleted],
  );

  return { handleOpenSpace, handleRenameSpace, handleDeleteSpace };
}
