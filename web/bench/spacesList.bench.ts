import { renderHook } from '@testing-library/react';
import { bench, describe } from 'vitest';
import { RECENT_FOCUS_ID } from '../foundation/records';
import { groupSpacesByMonth } from '../spaces/list/groupSpacesByMonth';
import { filterSpaces, SpaceFilterType } from '../spaces/list/spaceFilters';
import { orderShownSpaces } from '../spaces/list/spaceOrder';
import { useShownSpaces, type ShownSpacesInput } from '../spaces/list/useShownSpaces';
import { goalFor, library, ME } from './library';

const NOW = Date.parse('2026-12-12T12:00:00.000Z');

for (const size of [400, 5000]) {
  const spaces = library(size);
  const goals = [goalFor(spaces)];
  const chain = { searchQuery: '', permission: null, userEmail: ME, timeFilter: null, volumeFilter: null, now: NOW };

  describe(`${size} spaces`, () => {
    bench('filter chain: search text', () => {
      filterSpaces(spaces, { ...chain, searchQuery: 'rust' });
    });
    bench('filter chain: search, team permission, time and volume bands', () => {
      filterSpaces(spaces, { ...chain, searchQuery: 'e', permission: SpaceFilterType.TEAM_SPACE, timeFilter: 'within_90_days', volumeFilter: 'm' });
    });
    bench('goal order: rank, removals, pins', () => {
      orderShownSpaces({ filtered: spaces, focusId: 'goal-rust', goals, pool: spaces, now: NOW });
    });
    bench('newest first (no focus)', () => {
      orderShownSpaces({ filtered: spaces, focusId: null, goals, pool: spaces, now: NOW });
    });
    bench('month grouping of all spaces', () => {
      groupSpacesByMonth(spaces);
    });
    bench('Recent: newest twenty and their months', () => {
      groupSpacesByMonth(orderShownSpaces({ filtered: spaces, focusId: RECENT_FOCUS_ID, goals, pool: spaces, now: NOW }));
    });

    // The page's memoised chain under a goal focus: the first render filters
    // and ranks; re-renders with the same inputs must do neither.
    const input: ShownSpacesInput = { pagedSpaces: spaces, pool: spaces, focusId: 'goal-rust', goals, searchQuery: 'o', permission: null, userEmail: ME };
    bench('page chain under a goal: first render', () => {
      renderHook((props: ShownSpacesInput) => useShownSpaces(props), { initialProps: input }).unmount();
    });
    const mounted = renderHook((props: ShownSpacesInput) => useShownSpaces(props), { initialProps: input });
    bench('page chain under a goal: re-render, same inputs', () => {
      mounted.rerender(input);
    });
  });
}
