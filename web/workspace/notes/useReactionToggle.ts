import { useCallback } from 'react';
import { addReaction, removeReaction } from './threadsApi';
import { useNotesDispatch, useNotesSelector } from './threadsStore';

/**
 * Toggles the signed-in user's reaction with an emoji on a comment: removes
 * the user's own one when there is one, adds it otherwise. Does nothing
 * without a signed-in user who has a name.
 */
export function useReactionToggle() {
  const dispatch = useNotesDispatch();
  const user = useNotesSelector((state) => state.user.currentUser);
  const reactions = useNotesSelector((state) => state.threads.reactions);
  return useCallback(
    (commentId: string, emoji: string) => {
      if (!user?.name) return;
      const own = reactions[commentId]?.find((r) => r.userId === user.id && r.emoji === emoji);
      if (own) void dispatch(removeReaction({ reactionId: own.id }));
      else void dispatch(addReaction({ commentId, emoji }));
    },
    [dispatch, user, reactions],
  );
}
