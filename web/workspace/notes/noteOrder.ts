import { formatDistanceToNow } from 'date-fns';
import type { Thread, ThreadComment } from './threadRecords';

const timeOf = (comment: ThreadComment | undefined) => {
  const time = comment ? new Date(comment.createdAt).getTime() : 0;
  return Number.isNaN(time) ? 0 : time;
};

/**
 * Threads by the time of their last comment (the list's last element, which
 * need not be its latest), those without comments first; each thread's
 * comments by their own time.
 */
export function orderThreads(threads: readonly Thread[]): Thread[] {
  return threads
    .map((thread) => ({ thread, at: timeOf(thread.comments?.at(-1)) }))
    .sort((a, b) => a.at - b.at)
    .map(({ thread }) => ({ ...thread, comments: [...(thread.comments ?? [])].sort((a, b) => timeOf(a) - timeOf(b)) }));
}

/** "5 minutes ago"; nothing for a time that is not one (date-fns throws on it). */
export function relativeAge(createdAt: string): string {
  const at = new Date(createdAt);
  if (Number.isNaN(at.getTime())) return '';
  return formatDistanceToNow(at, { addSuffix: true });
}

export const EXCERPT_LENGTH = 200;

/** The shown part of a comment: all of it, or its first 200 characters trimmed when it is longer and not expanded. */
export function commentExcerpt(text: string, expanded: boolean): { shown: string; cut: boolean } {
  if (text.length <= EXCERPT_LENGTH) return { shown: text, cut: false };
  return expanded ? { shown: text, cut: true } : { shown: text.slice(0, EXCERPT_LENGTH).trim(), cut: true };
}
