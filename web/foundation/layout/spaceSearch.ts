import type { Space } from '../records';

/** One entry of the header's space-search list. */
export interface SpaceSearchOption {
  label: string;
  id: string;
  /** "space" for the user's own spaces, the hit's kind for service hits, "create_space" for the create option. */
  type: string;
  /** Where a resource hit lives. */
  spaceId?: string;
  /** The typed text the create option would name a space after. */
  searchQuery?: string;
}

/** A hit of the service's space search: a space, or another kind of record with the space it lives in. */
export type SpaceSearchHit = Space & { spaceId?: string };

export const CREATE_SPACE_OPTION_ID = 'create-new';

const UNTITLED = 'Untitled Space';

/** The user's searchable spaces whose title contains the text, ignoring case; none for an empty text. */
export function localMatches(spaces: readonly Space[], text: string): SpaceSearchOption[] {
  if (!text) return [];
  const needle = text.toLowerCase();
  return spaces
    .map((space) => ({ label: space.title || UNTITLED, id: space.id, type: 'space' }))
    .filter((option) => option.label.toLowerCase().includes(needle));
}

/**
 * The service's hits as options: one per id (the last hit of an id, at the
 * first position of that id), without the ids the local matches already offer.
 */
export function remoteHits(hits: readonly SpaceSearchHit[], local: readonly SpaceSearchOption[]): SpaceSearchOption[] {
  const byId = new Map<string, SpaceSearchOption>();
  for (const hit of hits) {
    const option: SpaceSearchOption = { label: hit.title || UNTITLED, id: hit.id, type: hit.spaceType || 'space' };
    if (hit.spaceId) option.spaceId = hit.spaceId;
    byId.set(hit.id, option);
  }
  const localIds = new Set(local.map((option) => option.id));
  return [...byId.values()].filter((option) => !localIds.has(option.id));
}

/** What the list offers: nothing for an empty text, else the local matches then the hits, each id once. */
export function offeredOptions(
  text: string,
  local: readonly SpaceSearchOption[],
  remote: readonly SpaceSearchOption[],
): SpaceSearchOption[] {
  if (!text) return [];
  const seen = new Set<string>();
  return [...local, ...remote].filter((option) => {
    if (seen.has(option.id)) return false;
    seen.add(option.id);
    return true;
  });
}

/** The option that creates a space named after the typed text. */
export function createSpaceOption(text: string): SpaceSearchOption {
  return { label: `Create New Space: "${text} "`, id: CREATE_SPACE_OPTION_ID, type: 'create_space', searchQuery: text };
}

/** Whether the search field should send the text to the service: more than two characters, not all blank. */
export function isSearchableText(text: string): boolean {
  return text.length > 2 && text.trim() !== '';
}
