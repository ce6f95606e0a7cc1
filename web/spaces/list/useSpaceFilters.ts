import { useMemo, useState } from 'react';
import type { Space } from '../../foundation/records';
import { filterSpaces, type SpaceFilterType, type TimeFilterId, type VolumeFilterId } from './spaceFilters';

export interface SpaceFilters {
  timeFilter: TimeFilterId | null;
  volumeFilter: VolumeFilterId | null;
}

export interface SpaceFilterOptions {
  searchQuery: string;
  permission: SpaceFilterType | null;
  userEmail: string;
  /** The clock the time bands count back from; the real one unless a test gives its own. */
  now?: () => number;
}

/**
 * The page's local filters and the filter chain over the given list, worked
 * out again only when the list, the search text, the permission kind or a
 * local filter changes.
 */
export function useSpaceFilters(spaces: readonly Space[], { searchQuery, permission, userEmail, now = Date.now }: SpaceFilterOptions) {
  const [filters, setFilters] = useState<SpaceFilters>({ timeFilter: null, volumeFilter: null });
  const { timeFilter, volumeFilter } = filters;

  const filteredSpaces = useMemo(
    () => filterSpaces(spaces, { searchQuery, permission, userEmail, timeFilter, volumeFilter, now: timeFilter ? now() : 0 }),
    [spaces, searchQuery, permission, userEmail, timeFilter, volumeFilter, now],
  );

  const updateTimeFilter = (value: TimeFilterId | null) => setFilters((last) => ({ ...last, timeFilter: value }));
  const updateVolumeFilter = (value: VolumeFilterId | null) => setFilters((last) => ({ ...last, volumeFilter: value }));
  return { filteredSpaces, filters, updateTimeFilter, updateVolumeFilter };
}
