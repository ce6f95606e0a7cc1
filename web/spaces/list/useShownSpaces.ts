import { useMemo } from 'react';
import type { GoalMemory } from '../../foundation/ranking';
import { RECENT_FOCUS_ID, type Space } from '../../foundation/records';
import { groupSpacesByMonth } from './groupSpacesByMonth';
import type { SpaceFilterType } from './spaceFilters';
import { orderShownSpaces } from './spaceOrder';
import { useSpaceFilters } from './useSpaceFilters';

export interface ShownSpacesInput {
  /** The current page's own spaces, then the shared ones. */
  pagedSpaces: readonly Space[];
  /** The ranking pool: the spaces a goal focus filters and ranks once it has arrived. */
  pool: readonly Space[];
  focusId: string | null;
  goals: readonly GoalMemory[];
  searchQuery: string;
  permission: SpaceFilterType | null;
  userEmail: string;
}

/**
 * What the spaces page shows, step by step: the filter chain, the order (a
 * goal's ranking, Recent's newest twenty, or newest first) and, under Recent,
 * the months. Each step is worked out again only when its own inputs change,
 * so a re-render with the same inputs neither filters, scores nor sorts.
 */
export function useShownSpaces({ pagedSpaces, pool, focusId, goals, searchQuery, permission, userEmail }: ShownSpacesInput) {
  const goalFocused = focusId !== null && focusId !== RECENT_FOCUS_ID;
  const filterInput = goalFocused && pool.length > 0 ? pool : pagedSpaces;
  const { filteredSpaces, filters, updateTimeFilter, updateVolumeFilter } = useSpaceFilters(filterInput, {
    searchQuery,
    permission,
    userEmail,
  });
  const shownSpaces = useMemo(
    () => orderShownSpaces({ filtered: filteredSpaces, focusId, goals, pool }),
    [filteredSpaces, focusId, goals, pool],
  );
  const months = useMemo(
    () => (focusId === RECENT_FOCUS_ID && shownSpaces.length > 0 ? groupSpacesByMonth(shownSpaces) : null),
    [focusId, shownSpaces],
  );
  return { shownSpaces, months, filters, updateTimeFilter, updateVolumeFilter };
}
