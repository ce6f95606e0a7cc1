import { RECENT_FOCUS_ID, type Space } from '../../foundation/records';
import type { GoalMemory } from '../../foundation/ranking';
import { groupSpacesByMonth } from './groupSpacesByMonth';
import { spaceDateAt, space } from './spaceFixtures';
import { searchSpaces } from './spaceFilters';
import { orderShownSpaces } from './spaceOrder';

const NOW = new Date(2026, 3, 20, 12).getTime();
const rustModel = { keywords: [{ term: 'rust', weight: 10 }], signals: {} };

function goal(id: string, payload: GoalMemory['payload']): GoalMemory {
  return { id, payload };
}

const ids = (spaces: Space[]) => spaces.map((s) => s.id);

describe('orderShownSpaces', () => {
  const old = spaceDateAt(2025, 1, 1);
  const pool = [
    space('r', { title: 'Rust removed', updatedAt: old }),
    space('p1', { title: 'Rust pinned and removed', updatedAt: old }),
    space('best', { title: 'Rust', updatedAt: old }),
    space('p2', { title: 'Pinned cooking', updatedAt: old }),
    space('partial', { title: 'Rusty tools', updatedAt: old }),
    space('none', { title: 'Gardening', updatedAt: old }),
  ];
  const goals = [
    goal('g1', { shortName: 'Rust', model: rustModel, pinnedSpaceIds: ['p2', 'p1', 'gone'], removedSpaceIds: ['r', 'p1'] }),
    goal('g2', { shortName: 'No model' }),
  ];
  const order = (filtered: readonly Space[], focusId: string | null, extra: { pool?: Space[] } = {}) =>
    ids(orderShownSpaces({ filtered, focusId, goals, pool: extra.pool ?? pool, now: NOW }));

  it('puts the pins first in pin order, then the ranked spaces without removed or low ones', () => {
    expect(order(pool, 'g1')).toEqual(['p2', 'p1', 'best', 'partial']);
  });

  it('keeps a pin first when the search hides it, looking it up in the pool', () => {
    const filtered = searchSpaces(pool, 'rust');
    expect(ids([...filtered])).not.toContain('p2');
    expect(order(filtered, 'g1')).toEqual(['p2', 'p1', 'best', 'partial']);
  });

  it('looks pins up in the filtered list while the pool is empty', () => {
    expect(order(searchSpaces(pool, 'rust'), 'g1', { pool: [] })).toEqual(['p1', 'best', 'partial']);
  });

  const byDate = [
    space('mid', { updatedAt: spaceDateAt(2026, 2, 1) }),
    space('undated'),
    space('new', { updatedAt: spaceDateAt(2026, 4, 1) }),
    space('tie', { updatedAt: spaceDateAt(2026, 2, 1) }),
    space('unreadable', { updatedAt: 'someday' }),
  ];
  it.each([
    ['no focus', null],
    ['a goal without a model', 'g2'],
    ['a goal the list does not know', 'g-unknown'],
  ])('%s lists newest first, ties in input order, dateless last', (_case, focusId) => {
    expect(order(byDate, focusId)).toEqual(['new', 'mid', 'tie', 'undated', 'unreadable']);
  });
});

describe('the Recent focus and its timeline', () => {
  // 35 spaces, one a day: 12 in January, 11 in February and 12 in March 2026.
  const spaces = [
    ...Array.from({ length: 12 }, (_, i) => space(`jan${i}`, { updatedAt: spaceDateAt(2026, 1, i + 1) })),
    ...Array.from({ length: 12 }, (_, i) => space(`mar${i}`, { updatedAt: spaceDateAt(2026, 3, i + 1) })),
    ...Array.from({ length: 11 }, (_, i) => space(`feb${i}`, { updatedAt: spaceDateAt(2026, 2, i + 1) })),
  ];

  it('shows the twenty newest, grouped by month, newest month first', () => {
    const shown = orderShownSpaces({ filtered: spaces, focusId: RECENT_FOCUS_ID, goals: [], pool: [], now: NOW });
    expect(shown).toHaveLength(20);
    const groups = groupSpacesByMonth(shown);
    expect(groups.map((g) => [g.key, g.label, g.spaces.length])).toEqual([
      ['2026-03', 'MAR. 2026', 12],
      ['2026-02', 'FEB. 2026', 8],
    ]);
    expect(ids(groups[0].spaces).slice(0, 2)).toEqual(['mar11', 'mar10']);
    expect(ids(groups[1].spaces).at(-1)).toBe('feb3');
  });

  it('puts spaces without a readable date in a last section headed "—"', () => {
    const groups = groupSpacesByMonth([space('x'), space('dated', { updatedAt: spaceDateAt(2025, 12, 24) }), space('y', { updatedAt: '' })]);
    expect(groups.map((g) => [g.label, ids(g.spaces)])).toEqual([
      ['DEC. 2025', ['dated']],
      ['—', ['x', 'y']],
    ]);
  });

  it('sorts months across years', () => {
    const groups = groupSpacesByMonth([
      space('a', { updatedAt: spaceDateAt(2025, 11, 3) }),
      space('b', { updatedAt: spaceDateAt(2026, 1, 3) }),
      space('c', { updatedAt: spaceDateAt(2025, 2, 3) }),
    ]);
    expect(groups.map((g) => g.key)).toEqual(['2026-01', '2025-11', '2025-02']);
  });
});
