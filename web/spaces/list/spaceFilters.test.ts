import type { Space } from '../../foundation/records';
import { ownedBy, sharedWith, space } from './spaceFixtures';
import {
  filterSpaces,
  filterSpacesByType,
  inTimeBand,
  isSpaceFilterType,
  SpaceFilterType,
  volumeBandOf,
  type SpaceFilterInput,
  type SpaceFilterType as FilterType,
  type TimeFilterId,
} from './spaceFilters';

const ME = 'Me@Example.org';

describe('volumeBandOf', () => {
  it.each([
    [0, 'xs'],
    [2, 'xs'],
    [3, 's'],
    [10, 's'],
    [11, 'm'],
    [20, 'm'],
    [21, 'l'],
    [undefined, 'xs'],
  ])('%s resources are in %s', (resourceCount, band) => {
    expect(volumeBandOf(space('a', { resourceCount }))).toBe(band);
  });
});

describe('filterSpacesByType', () => {
  const spaces: Record<string, Space> = {
    own: space('own', ownedBy('me@example.ORG')),
    ownPublic: space('ownPublic', { ...ownedBy('ME@example.org'), ...sharedWith([], true) }),
    accepted: space('accepted', { ...ownedBy('peer@example.org'), ...sharedWith([{ inviteEmail: 'me@EXAMPLE.org', invitationStatus: 'accepted' }]) }),
    pending: space('pending', { ...ownedBy('peer@example.org'), ...sharedWith([{ inviteEmail: 'me@example.org', invitationStatus: 'pending' }]) }),
    peerPublic: space('peerPublic', { ...ownedBy('peer@example.org'), ...sharedWith([], true) }),
    ownerless: space('ownerless'),
  };
  const all = Object.values(spaces);

  it.each([
    [SpaceFilterType.PRIVATE_SPACE, ['own', 'ownPublic']],
    [SpaceFilterType.TEAM_SPACE, ['accepted']],
    [SpaceFilterType.PUBLIC_SPACE, ['ownPublic']],
  ])('%s keeps %j', (type, ids) => {
    expect(filterSpacesByType(all, type, ME).map((s) => s.id)).toEqual(ids);
  });

  it('owns nothing for a user without an e-mail address', () => {
    expect(filterSpacesByType([...all, space('blank', ownedBy(''))], SpaceFilterType.PRIVATE_SPACE, '')).toEqual([]);
  });

  it('gives an empty list for no spaces and throws for an unknown kind', () => {
    expect(filterSpacesByType(undefined, SpaceFilterType.TEAM_SPACE, ME)).toEqual([]);
    expect(() => filterSpacesByType(all, 'SECRET' as FilterType, ME)).toThrow('Invalid filter type: SECRET');
  });

  it.each([
    ['PRIVATE_SPACE', true],
    ['toString', false],
    [null, false],
    [3, false],
  ])('%j is a filter type: %s', (value, expected) => {
    expect(isSpaceFilterType(value)).toBe(expected);
  });
});

describe('time bands', () => {
  // A fixed local noon, so calendar days and months do not depend on the machine's zone.
  const now = new Date(2026, 5, 30, 12, 0, 0).getTime();
  const daysAgo = (days: number, ms = 0) => {
    const at = new Date(now);
    at.setDate(at.getDate() - days);
    return space(`d${days}`, { updatedAt: new Date(at.getTime() + ms).toISOString() });
  };
  const bandOf = (subject: Space): TimeFilterId[] =>
    (['within_30_days', 'within_60_days', 'within_90_days', 'older'] as const).filter((band) => inTimeBand(subject, band, now));

  it.each([
    ['today', daysAgo(0), ['within_30_days']],
    ['exactly 30 days ago', daysAgo(30), ['within_30_days']],
    ['a moment before 30 days ago', daysAgo(30, -1), ['within_60_days']],
    ['exactly 60 days ago', daysAgo(60), ['within_60_days']],
    ['a moment before 60 days ago', daysAgo(60, -1), ['within_90_days']],
    ['exactly 90 days ago', daysAgo(90), ['within_90_days']],
    ['a moment before 90 days ago', daysAgo(90, -1), ['older']],
    ['a date in the future', daysAgo(-3), ['within_30_days']],
    ['no date', space('none'), ['older']],
    ['an unreadable date', space('bad', { updatedAt: 'soon' }), ['older']],
  ])('%s falls in %j', (_case, subject, bands) => {
    expect(bandOf(subject)).toEqual(bands);
  });
});

describe('filterSpaces', () => {
  const base: SpaceFilterInput = { searchQuery: '', permission: null, userEmail: ME, timeFilter: null, volumeFilter: null, now: 0 };
  const spaces = [
    space('a', { title: 'Rust Notes', resourceCount: 12, ...ownedBy(ME) }),
    space('b', { title: 'Cooking', description: 'Some RUST removal tips', resourceCount: 1, ...ownedBy('peer@example.org') }),
    space('c', { title: 'Gardening', resourceCount: 15, ...ownedBy(ME) }),
  ];
  it.each([
    ['nothing set keeps everything, as the same list', {}, ['a', 'b', 'c']],
    ['the search matches titles and descriptions, ignoring case', { searchQuery: 'rust' }, ['a', 'b']],
    ['search, permission and volume apply together', { searchQuery: 'rust', permission: SpaceFilterType.PRIVATE_SPACE, volumeFilter: 'm' as const }, ['a']],
    ['a volume band alone', { volumeFilter: 'xs' as const }, ['b']],
  ])('%s', (_case, extra, ids) => {
    expect(filterSpaces(spaces, { ...base, ...extra }).map((s) => s.id)).toEqual(ids);
  });
});
