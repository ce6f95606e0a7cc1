import type { Space } from '../../foundation/records';
import { updatedTime } from './spaceDates';

export const SpaceFilterType = {
  PRIVATE_SPACE: 'PRIVATE_SPACE',
  TEAM_SPACE: 'TEAM_SPACE',
  PUBLIC_SPACE: 'PUBLIC_SPACE',
} as const;
export type SpaceFilterType = (typeof SpaceFilterType)[keyof typeof SpaceFilterType];

export const spaceFilterTypeInfo: Readonly<Record<SpaceFilterType, { label: string }>> = {
  PRIVATE_SPACE: { label: 'Private Spaces' },
  TEAM_SPACE: { label: 'Team Spaces' },
  PUBLIC_SPACE: { label: 'Public Spaces' },
};

/** The store keeps the permission filter untyped; only these three values filter. */
export function isSpaceFilterType(value: unknown): value is SpaceFilterType {
  return typeof value === 'string' && Object.hasOwn(SpaceFilterType, value);
}

function sameEmail(a: string | undefined, b: string): boolean {
  return a !== undefined && a !== '' && a.toLowerCase() === b.toLowerCase();
}

function isOwn(space: Space, userEmail: string): boolean {
  return sameEmail(space.user?.email, userEmail);
}

function isAcceptedMember(space: Space, userEmail: string): boolean {
  const invitees = space.sharingSetting?.sharedUsers ?? [];
  return invitees.some((invitee) => invitee.invitationStatus === 'accepted' && sameEmail(invitee.inviteEmail, userEmail));
}

/** The spaces of one permission kind for the signed-in user; e-mail addresses are compared ignoring case. */
export function filterSpacesByType(spaces: readonly Space[] | null | undefined, type: SpaceFilterType, userEmail: string): Space[] {
  if (!spaces || spaces.length === 0) return [];
  switch (type) {
    case SpaceFilterType.PRIVATE_SPACE:
      return spaces.filter((space) => isOwn(space, userEmail));
    case SpaceFilterType.TEAM_SPACE:
      return spaces.filter((space) => isAcceptedMember(space, userEmail));
    case SpaceFilterType.PUBLIC_SPACE:
      return spaces.filter((space) => isOwn(space, userEmail) && space.sharingSetting?.isPublic === true);
    default:
      throw new Error(`Invalid filter type: ${String(type)}`);
  }
}

/** Title or description containing the text, ignoring case; an empty text keeps everything. */
export function searchSpaces(spaces: readonly Space[], query: string): readonly Space[] {
  if (query === '') return spaces;
  const needle = query.toLowerCase();
  return spaces.filter(
    (space) => (space.title ?? '').toLowerCase().includes(needle) || (space.description ?? '').toLowerCase().includes(needle),
  );
}

export type VolumeFilterId = 'xs' | 's' | 'm' | 'l';

// The labels overlap at 2 and 20; the bands themselves do not.
export const volumeFilterOptions: readonly { id: VolumeFilterId; label: string; max: number }[] = [
  { id: 'xs', label: 'xs (1-2)', max: 2 },
  { id: 's', label: 'small (2-10)', max: 10 },
  { id: 'm', label: 'medium (11-20)', max: 20 },
  { id: 'l', label: 'large (20+)', max: Number.POSITIVE_INFINITY },
];

export function volumeBandOf(space: Space): VolumeFilterId {
  const count = space.resourceCount ?? 0;
  return (volumeFilterOptions.find((option) => count <= option.max) ?? volumeFilterOptions[volumeFilterOptions.length - 1]).id;
}

export type TimeFilterId = 'within_30_days' | 'within_60_days' | 'within_90_days' | 'older';

/**
 * Each band holds the updates on or after `since` days before now and before
 * `until` days before now; a missing end leaves that side open.
 */
export const timeFilterOptions: readonly { id: TimeFilterId; label: string; since?: number; until?: number }[] = [
  { id: 'within_30_days', label: '30 days', since: 30 },
  { id: 'within_60_days', label: '60 days', since: 60, until: 30 },
  { id: 'within_90_days', label: '90 days', since: 90, until: 60 },
  { id: 'older', label: 'Older', until: 90 },
];

/** Calendar days, so a band's edge keeps its wall-clock time across a change of summer time. */
function daysBefore(now: number, days: number): number {
  const edge = new Date(now);
  edge.setDate(edge.getDate() - days);
  return edge.getTime();
}

/** Whether a space's update falls in a time band; a space without a readable date counts as older than any. */
export function inTimeBand(space: Space, band: TimeFilterId, now: number): boolean {
  const option = timeFilterOptions.find((candidate) => candidate.id === band);
  if (!option) return false;
  const time = updatedTime(space);
  if (time === null) return option.since === undefined;
  if (option.since !== undefined && time < daysBefore(now, option.since)) return false;
  return option.until === undefined || time < daysBefore(now, option.until);
}

export interface SpaceFilterInput {
  searchQuery: string;
  permission: SpaceFilterType | null;
  userEmail: string;
  timeFilter: TimeFilterId | null;
  volumeFilter: VolumeFilterId | null;
  /** Epoch milliseconds the time bands count back from. */
  now: number;
}

/** The filter chain: the search text, then the permission kind, the time band and the volume band. */
export function filterSpaces(spaces: readonly Space[], input: SpaceFilterInput): readonly Space[] {
  let result = searchSpaces(spaces, input.searchQuery);
  if (input.permission) result = filterSpacesByType(result, input.permission, input.userEmail);
  const { timeFilter, volumeFilter, now } = input;
  if (timeFilter) result = result.filter((space) => inTimeBand(space, timeFilter, now));
  if (volumeFilter) result = result.filter((space) => volumeBandOf(space) === volumeFilter);
  return result;
}
