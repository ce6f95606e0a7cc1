import type { Space } from '../../foundation/records';

/** The card's resource count: the own count, else the count shared with the user, else 0. */
export function cardResourceCount(space: Space): number {
  return space.resourceCount || space.sharedResourcesCount || 0;
}

/** The people of a space: everyone it is shared with, plus its owner. */
export function cardPeopleCount(space: Space): number {
  const invitees = space.sharingSetting?.sharedUsers;
  return Array.isArray(invitees) ? invitees.length + 1 : 1;
}
