import toast from 'react-hot-toast';
import { addLinks, createSpace, type AddLinksReply, type SpaceLink } from '../../foundation/api';
import type { Space } from '../../foundation/records';
import { markQuotaSkipped, selectCurrentUser } from '../../foundation/store';
import { queueAutoAnalysis } from './autoAnalysis';
import type { OrganizerConversation } from './flows';
import { linkTexts } from './linkTexts';
import { defaultPlaylistName } from './links';
import { markSaved } from './spaceLinks';
import { OrganizerState, type OrganizerLink } from './types';

/** How long the chat shows its closing words before opening the new space. */
export const OPEN_CREATED_SPACE_DELAY_MS = 2000;
export const QUOTA_TOAST_MS = 9000;

function spaceLink(link: OrganizerLink): SpaceLink {
  const sent: SpaceLink = { title: link.title || link.url, url: link.url };
  if (link.playlistContext) {
    sent.metadata = { sourcePlaylistId: link.playlistContext.playlistId, sourcePlaylistUrl: link.playlistContext.playlistUrl };
  }
  return sent;
}

function playlistFields(c: OrganizerConversation, links: OrganizerLink[]): { createPlaylist?: true; playlistName?: string } {
  return c.options.isAddPlaylistMode ? { createPlaylist: true, playlistName: defaultPlaylistName(links) } : {};
}

/** Marks the links as taken in, so that no later save sends them again. */
function settled(c: OrganizerConversation, links: OrganizerLink[]): void {
  c.update({ collectedLinks: markSaved(c.conversation.collectedLinks, links) });
}

async function addToSpace(c: OrganizerConversation, target: Space, links: OrganizerLink[]): Promise<void> {
  const { dispatch } = c.effects.store;
  const title = target.title ?? '';
  const resources = links.map(spaceLink);
  c.say(linkTexts.adding(title));
  let reply: AddLinksReply;
  try {
    reply = await dispatch(
      addLinks({
        spaceId: target.id,
        data: { resources, addMode: c.options.isAddPlaylistMode ? 'playlist' : 'individual', ...playlistFields(c, links) },
      }),
    ).unwrap();
  } catch {
    c.say(linkTexts.addFailed);
    c.update({ state: OrganizerState.ADDING_TO_EXISTING });
    return;
  }
  settled(c, links);
  const queued = reply?.autoAnalyzeIds ?? [];
  const skipped = reply?.autoAnalyzeSkippedResourceIds ?? [];
  const skippedCount = typeof reply?.autoAnalyzeSkippedDueToQuota === 'number' ? reply.autoAnalyzeSkippedDueToQuota : skipped.length;
  if (skipped.length > 0) dispatch(markQuotaSkipped(skipped));
  if (queued.length > 0) dispatch(queueAutoAnalysis(queued, c.effects.subscribeToProgress));
  if (skippedCount > 0) toast(linkTexts.quotaToast(skippedCount), { duration: QUOTA_TOAST_MS });
  const added = reply?.addedCount ? reply.addedCount : resources.length;
  c.say(linkTexts.added(added, title));
  toast.success(linkTexts.addedToast(added, title));
  c.effects.dismiss();
  c.effects.navigate(`/open-space/${target.id}`);
}

async function createNewSpace(c: OrganizerConversation, links: OrganizerLink[]): Promise<void> {
  const { dispatch, getState } = c.effects.store;
  const { spaceName } = c.conversation;
  const resources = links.map(spaceLink);
  c.say(linkTexts.creating);
  let created: Space;
  try {
    const userId = selectCurrentUser(getState())?.id;
    if (!userId) throw new Error('Not signed in');
    created = await dispatch(
      createSpace({ userId, data: { title: spaceName.trim(), description: '', resources, ...playlistFields(c, links) } }),
    ).unwrap();
  } catch {
    c.say(linkTexts.createFailed);
    c.update({ state: OrganizerState.READY_TO_SAVE });
    return;
  }
  settled(c, links);
  c.say(linkTexts.created(spaceName, resources.length));
  if (created?.id) {
    toast.success(linkTexts.createdToast);
    c.effects.setTimeout(() => c.effects.navigate(`/open-space/${created.id}`), OPEN_CREATED_SPACE_DELAY_MS);
  }
}

/**
 * Saves links into the target space, or into a new space named by the space
 * name. After a success the conversation stays in `saving` until the screen
 * changes; after a failure the links stay unsaved for another try.
 */
export async function saveOrganizerLinks(c: OrganizerConversation, links: OrganizerLink[]): Promise<void> {
  c.update({ autoSaving: false });
  const { targetSpace, spaceName } = c.conversation;
  if (!targetSpace && spaceName.trim() === '') {
    c.say(linkTexts.askName);
    c.update({ state: OrganizerState.WAITING_TITLE });
    return;
  }
  if (links.length === 0) {
    c.say(linkTexts.needLink);
    c.update({ state: targetSpace ? OrganizerState.ADDING_TO_EXISTING : OrganizerState.WAITING_LINKS });
    return;
  }
  const held = new Set((targetSpace?.resources ?? []).map((resource) => resource.link));
  const fresh = links.filter((link) => !held.has(link.url));
  const dropped = links.filter((link) => held.has(link.url));
  if (dropped.length > 0) {
    settled(c, dropped);
    c.say(linkTexts.removedDuplicates(dropped.length));
  }
  if (fresh.length === 0) {
    c.say(linkTexts.noneLeft);
    c.update({ state: OrganizerState.WAITING_LINKS });
    return;
  }
  c.update({ state: OrganizerState.SAVING });
  if (targetSpace) await addToSpace(c, targetSpace, fresh);
  else await createNewSpace(c, fresh);
}
