import { act, renderHook } from '@testing-library/react';
import { space, spaceDateAt } from './spaceFixtures';
import { useSpaceFilters, type SpaceFilterOptions } from './useSpaceFilters';

// An injected clock: the time bands count back from 20 April 2026.
const now = () => new Date(2026, 3, 20, 12).getTime();
const spaces = [
  space('fresh', { updatedAt: spaceDateAt(2026, 4, 10), resourceCount: 12 }),
  space('older', { updatedAt: spaceDateAt(2026, 2, 25), resourceCount: 12 }),
  space('ancient', { updatedAt: spaceDateAt(2025, 6, 1), resourceCount: 1 }),
];
const options: SpaceFilterOptions = { searchQuery: '', permission: null, userEmail: 'me@example.org', now };

describe('useSpaceFilters', () => {
  it('applies the time band against its clock, then the volume band', () => {
    const { result } = renderHook(() => useSpaceFilters(spaces, options));
    act(() => result.current.updateTimeFilter('within_60_days'));
    expect(result.current.filteredSpaces.map((s) => s.id)).toEqual(['older']);
    act(() => result.current.updateTimeFilter('older'));
    expect(result.current.filteredSpaces.map((s) => s.id)).toEqual(['ancient']);
    act(() => {
      result.current.updateTimeFilter(null);
      result.current.updateVolumeFilter('m');
    });
    expect(result.current.filteredSpaces.map((s) => s.id)).toEqual(['fresh', 'older']);
    expect(result.current.filters).toEqual({ timeFilter: null, volumeFilter: 'm' });
  });

  it('gives the same list again for the same inputs, and a new one when an input changes', () => {
    const { result, rerender } = renderHook((props: SpaceFilterOptions) => useSpaceFilters(spaces, props), { initialProps: options });
    const first = result.current.filteredSpaces;
    rerender({ ...options });
    expect(result.current.filteredSpaces).toBe(first);
    rerender({ ...options, searchQuery: 'space' });
    expect(result.current.filteredSpaces).not.toBe(first);
  });
});
