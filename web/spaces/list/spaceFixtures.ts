import type { SharedUser, Space } from '../../foundation/records';

/** A space with only what a test names; the rest stays out, as a sparse service record would. */
export function space(id: string, extra: Partial<Space> = {}): Space {
  return { id, title: `Space ${id}`, ...extra };
}

export function ownedBy(email: string, extra: Partial<Space> = {}): Partial<Space> {
  return { user: { id: `user-${email}`, email }, ...extra };
}

export function sharedWith(invitees: SharedUser[], isPublic = false): Partial<Space> {
  return { sharingSetting: { isPublic, sharedUsers: invitees, sharedTeams: [] } };
}

/** Local noon of a calendar day (month from 1) as the service writes dates, so month keys do not depend on the zone. */
export function spaceDateAt(year: number, month: number, day: number): string {
  return new Date(year, month - 1, day, 12).toISOString();
}
