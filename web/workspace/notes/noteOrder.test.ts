import { afterEach, describe, expect, it, vi } from 'vitest';
import { commentExcerpt, orderThreads, relativeAge } from './noteOrder';
import { groupReactions } from './reactionGroups';
import type { Thread } from './threadRecords';

const at = (id: string, createdAt: string) => ({ id, comment: id, user: { id: 'u', name: 'U' }, createdAt });
const thread = (id: string, comments?: ReturnType<typeof at>[]): Thread => ({ id, resource: 'r', positionX: 0, positionY: 0, createdBy: 'u', comments });

afterEach(() => vi.useRealTimers());

describe('the order of notes', () => {
  it('lists threads by their last comment as listed, not their latest, those without comments first', () => {
    const ten = thread('ten', [at('a', '2026-12-01T08:00:00Z'), at('b', '2026-12-01T10:00:00Z')]);
    // Its latest comment is 11:00, but the list ends with the one from 09:00.
    const nine = thread('nine', [at('c', '2026-12-01T11:00:00Z'), at('d', '2026-12-01T09:00:00Z')]);
    const ordered = orderThreads([ten, nine, thread('empty'), thread('none', [])]);
    expect(ordered.map((t) => t.id)).toEqual(['empty', 'none', 'nine', 'ten']);
    expect(ordered[2].comments?.map((c) => c.id)).toEqual(['d', 'c']);
  });
});

describe('a comment as shown', () => {
  it.each([
    [200, false, 200, false],
    [250, false, 200, true],
    [250, true, 250, true],
  ])('of %i characters (expanded: %s) shows %i of them, cut: %s', (length, expanded, shown, cut) => {
    const text = 'x'.repeat(length);
    expect(commentExcerpt(text, expanded)).toEqual({ shown: 'x'.repeat(shown), cut });
  });

  it('trims the cut text', () => {
    expect(commentExcerpt(`${'y'.repeat(198)}  and more ${'z'.repeat(60)}`, false).shown).toBe('y'.repeat(198));
  });

  it('reads its age in words with a suffix, and nothing for a time that is none', () => {
    vi.useFakeTimers({ now: new Date('2026-12-16T10:05:00Z') });
    expect(relativeAge('2026-12-16T10:00:00Z')).toBe('5 minutes ago');
    expect(relativeAge('not a time')).toBe('');
  });
});

describe('reaction groups', () => {
  it('groups by emoji in first-seen order with counts, marking the signed-in user', () => {
    const reactions = [
      { id: '1', emoji: '👍', userId: 'a' },
      { id: '2', emoji: '🎉', userId: 'b' },
      { id: '3', emoji: '👍', userId: 'me' },
      { id: '4', emoji: '👍', userId: 'c' },
    ];
    expect(groupReactions(reactions, 'me')).toEqual([
      { emoji: '👍', count: 3, ownReactionId: '3' },
      { emoji: '🎉', count: 1 },
    ]);
  });
});
