import { useEffect, useRef } from 'react';
import { getReactions } from './threadsApi';
import { useNotesDispatch, useNotesSelector } from './threadsStore';
import type { Thread } from './threadRecords';

/**
 * Asks for the reactions of every listed comment whose reactions the store
 * lacks, once per loaded list: not again while a call runs, after one failed,
 * or because another comment's answer changed the store.
 */
export function useReactionRequests(threads: readonly Thread[]) {
  const dispatch = useNotesDispatch();
  const listOf = useNotesSelector((state) => state.threads.resourceId);
  const reactions = useNotesSelector((state) => state.threads.reactions);
  const asked = useRef({ listOf, ids: new Set<string>() });
  useEffect(() => {
    if (asked.current.listOf !== listOf) asked.current = { listOf, ids: new Set() };
    const { ids } = asked.current;
    for (const thread of threads) {
      for (const comment of thread.comments ?? []) {
        if (!comment.id || comment.id in reactions || ids.has(comment.id)) continue;
        ids.add(comment.id);
        void dispatch(getReactions({ commentId: comment.id }));
      }
    }
  }, [dispatch, threads, reactions, listOf]);
}
