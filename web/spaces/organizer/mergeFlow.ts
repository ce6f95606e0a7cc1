import { createSpace, getUserSpaces, type SpaceLink } from '../../foundation/api';
import { readListItems, type Space } from '../../foundation/records';
import { selectCurrentUser } from '../../foundation/store';
import { OrganizerCommand } from './commands';
import type { OrganizerConversation } from './flows';
import { mergeTexts } from './mergeTexts';
import { OrganizerState } from './types';

/** How long the chat shows its closing words before opening the merged space. */
export const OPEN_MERGED_SPACE_DELAY_MS = 3000;

const titles = (spaces: readonly Space[]) => spaces.map((space) => space.title);

async function listUserSpaces(c: OrganizerConversation): Promise<Space[]> {
  const user = selectCurrentUser(c.effects.store.getState());
  if (!user) return [];
  try {
    return readListItems(await c.effects.store.dispatch(getUserSpaces({ userId: user.id, viewMode: 'all' })).unwrap());
  } catch {
    return [];
  }
}

/** The command merge spaces: lists the user's spaces to pick from, when there are two to merge. */
export async function startMergeSelection(c: OrganizerConversation): Promise<void> {
  const spaces = await listUserSpaces(c);
  if (spaces.length < 2) {
    c.say(mergeTexts.tooFew);
    return;
  }
  c.update({ state: OrganizerState.SELECTING_SPACES_TO_MERGE, mergeSelection: [] });
  c.say(mergeTexts.found(spaces.length), { availableSpaces: spaces });
}

/** A click on a row of a merge list, in this message or an older one. */
export function toggleMergeSelection(c: OrganizerConversation, space: Space): void {
  const selection = c.conversation.mergeSelection;
  if (selection.some((picked) => picked.id === space.id)) {
    const left = selection.filter((picked) => picked.id !== space.id);
    c.update({ mergeSelection: left });
    c.say(mergeTexts.removed(space.title, left.length));
  } else {
    const picked = [...selection, space];
    c.update({ mergeSelection: picked });
    c.say(mergeTexts.added(space.title, picked.length));
  }
}

export async function handleMergeSelection(c: OrganizerConversation, _text: string, command: OrganizerCommand | null): Promise<void> {
  const count = c.conversation.mergeSelection.length;
  if (command === OrganizerCommand.CONFIRM_MERGE && count >= 2) {
    c.say(mergeTexts.askName(count));
    c.update({ state: OrganizerState.CONFIRMING_MERGE });
  } else {
    c.say(mergeTexts.pickMore(count));
  }
}

/** "yes" merges, "no" cancels, in any letter case; any other text is the new space's name. */
export async function handleMergeConfirmation(c: OrganizerConversation, text: string): Promise<void> {
  const answer = text.toLowerCase();
  if (answer === 'yes') {
    await mergeSelectedSpaces(c, c.conversation.spaceName || mergeTexts.defaultName);
  } else if (answer === 'no') {
    c.say(mergeTexts.cancelled);
    c.update({ state: OrganizerState.GREETING, mergeSelection: [] });
  } else {
    c.update({ spaceName: text });
    showMergeConfirmation(c, text);
  }
}

export function showMergeConfirmation(c: OrganizerConversation, name: string): void {
  const selection = c.conversation.mergeSelection;
  const resourceCount = selection.reduce((sum, space) => sum + (space.resourceCount ?? 0), 0);
  c.update({ state: OrganizerState.CONFIRMING_MERGE });
  c.say(mergeTexts.confirmation(titles(selection), name, resourceCount));
}

/** List records need not carry their resources: such a space is read by id, leaving the store's current space alone. */
async function withResources(c: OrganizerConversation, space: Space): Promise<Space> {
  return space.resources ? space : c.effects.getSpace(space.id);
}

/** The picked spaces' links in picking order, then resource order, each address once whatever its letter case. */
function mergedLinks(spaces: readonly Space[]): SpaceLink[] {
  const seen = new Set<string>();
  const links: SpaceLink[] = [];
  for (const space of spaces) {
    for (const resource of space.resources ?? []) {
      if (!resource.link) continue;
      const key = resource.link.toLowerCase();
      if (seen.has(key)) continue;
      seen.add(key);
      links.push({ title: resource.title || resource.link, url: resource.link });
    }
  }
  return links;
}

/** Creates a new space holding every picked space's links once; the picked spaces stay as they are. */
export async function mergeSelectedSpaces(c: OrganizerConversation, name: string): Promise<void> {
  const selection = c.conversation.mergeSelection;
  if (selection.length < 2) {
    c.say(mergeTexts.needTwo);
    return;
  }
  c.update({ state: OrganizerState.MERGING_SPACES });
  c.say(mergeTexts.merging(selection.length, name));
  let resources: SpaceLink[];
  let created: Space;
  try {
    const userId = selectCurrentUser(c.effects.store.getState())?.id;
    if (!userId) throw new Error('Not signed in');
    resources = mergedLinks(await Promise.all(selection.map((space) => withResources(c, space))));
    created = await c.effects.store
      .dispatch(createSpace({ userId, data: { title: name, description: mergeTexts.description(titles(selection)), resources } }))
      .unwrap();
  } catch {
    c.say(mergeTexts.failed);
    c.update({ state: OrganizerState.SELECTING_SPACES_TO_MERGE });
    return;
  }
  c.say(mergeTexts.merged(name, resources.length, selection.length));
  if (created?.id) c.effects.setTimeout(() => c.effects.navigate(`/open-space/${created.id}`), OPEN_MERGED_SPACE_DELAY_MS);
  c.update({ mergeSelection: [], state: OrganizerState.GREETING });
}
