import type { OrganizerFlows } from './flows';
import { handleLinks, processLinks } from './linkFlow';
import { handleMergeConfirmation, handleMergeSelection, startMergeSelection, toggleMergeSelection } from './mergeFlow';
import { saveOrganizerLinks } from './saveLinks';

/** The steps the organizer runs where its states hand over to link filing and merging. */
export const organizerFlows: OrganizerFlows = {
  handleLinks,
  processLinks,
  saveLinks: saveOrganizerLinks,
  startMergeSelection,
  handleMergeSelection,
  handleMergeConfirmation,
  toggleMergeSelection,
};
