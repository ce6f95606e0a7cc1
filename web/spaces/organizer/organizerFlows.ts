import type { OrganizerFlows } from './flows';

/** The steps the organizer runs where its states hand over to link filing and merging; a step not named here does nothing. */
export const organizerFlows: Partial<OrganizerFlows> = {};
