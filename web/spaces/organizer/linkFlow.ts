import toast from 'react-hot-toast';
import { extractPlaylistLinks } from '../../foundation/api';
import { detectResourceType, getYouTubePlaylistId, hosts, isYouTubePlaylistUrl } from '../../foundation/links';
import type { OrganizerConversation } from './flows';
import { linkTexts } from './linkTexts';
import { defaultLinkTitle, extractLinks, validateOrganizerLink } from './links';
import { saveOrganizerLinks } from './saveLinks';
import { linkDomain, unsavedLinks } from './spaceLinks';
import { OrganizerState, type LinkValidation, type OrganizerLink } from './types';

/** How long an all-valid batch waits before it saves itself. */
export const AUTO_SAVE_DELAY_MS = 1000;

type PlaylistContext = NonNullable<OrganizerLink['playlistContext']>;

/** One address to validate, with the playlist it was extracted from. */
interface Entry {
  url: string;
  playlist?: PlaylistContext;
}

interface Rejection {
  url: string;
  message: string;
}

/** A message in a state that waits for links. */
export async function handleLinks(c: OrganizerConversation, text: string): Promise<void> {
  const addresses = extractLinks(text);
  if (addresses.length > 0) {
    c.update({ state: OrganizerState.PROCESSING_LINKS });
    await processLinks(c, addresses);
  } else if (text.toLowerCase() === 'done') {
    await saveOrganizerLinks(c, unsavedLinks(c.conversation.collectedLinks));
  } else {
    c.say(linkTexts.noLinks);
  }
}

/** In playlist mode a playlist's address stands for its videos, each remembering the playlist. */
async function expandPlaylist(c: OrganizerConversation, address: string): Promise<Entry[]> {
  c.say(linkTexts.playlistDetected);
  let reply: Awaited<ReturnType<typeof extractPlaylistLinks>>;
  try {
    reply = await extractPlaylistLinks(address);
  } catch {
    toast.error(linkTexts.playlistFailedToast);
    return [{ url: address }];
  }
  if (!reply?.success || !Array.isArray(reply.links)) return [{ url: address }];
  const playlistId = getYouTubePlaylistId(address);
  const playlist = playlistId ? { playlistId, playlistUrl: address } : undefined;
  return reply.links.filter((link) => typeof link?.url === 'string').map((link) => ({ url: link.url, playlist }));
}

async function entriesOf(c: OrganizerConversation, addresses: string[]): Promise<{ entries: Entry[]; fromPlaylist: boolean }> {
  const entries: Entry[] = [];
  let fromPlaylist = false;
  for (const address of addresses) {
    if (c.options.isAddPlaylistMode && isYouTubePlaylistUrl(address)) {
      const expanded = await expandPlaylist(c, address);
      fromPlaylist ||= expanded.some((entry) => entry.playlist !== undefined);
      entries.push(...expanded);
    } else {
      entries.push({ url: address });
    }
  }
  return { entries, fromPlaylist };
}

/** The entry's own playlist, or the playlist the address names itself. */
function playlistContextOf(entry: Entry): PlaylistContext | undefined {
  if (entry.playlist) return entry.playlist;
  const playlistId = getYouTubePlaylistId(entry.url);
  if (!playlistId) return undefined;
  return { playlistId, playlistUrl: `https://www.${hosts.youtube}/playlist?list=${encodeURIComponent(playlistId)}` };
}

function acceptedLink(entry: Entry, status: LinkValidation): OrganizerLink {
  const link: OrganizerLink = {
    url: entry.url,
    title: defaultLinkTitle(entry.url),
    status,
    contentType: detectResourceType(entry.url),
    domain: linkDomain(entry.url),
    unsaved: true,
  };
  const playlistContext = playlistContextOf(entry);
  return playlistContext ? { ...link, playlistContext } : link;
}

function summary(c: OrganizerConversation, total: number, accepted: number, rejected: Rejection[]): string {
  const lines = [linkTexts.summaryHeading(total), ''];
  if (rejected.length > 0) {
    lines.push(linkTexts.summaryIssues(rejected.length));
    for (const { url, message } of rejected) lines.push(`  • ${url}`, `    ${message}`);
    lines.push('');
  }
  lines.push(linkTexts.summaryValid(accepted));
  if (!c.preselectedSpace()) {
    const { targetSpace, spaceName } = c.conversation;
    lines.push(linkTexts.summaryReady(targetSpace ? (targetSpace.title ?? '') : spaceName), '');
  }
  return lines.join('\n');
}

/**
 * Validates the addresses one after another against the links collected
 * before them, then saves at once when all passed and the space is known, or
 * lists the outcome with a save button.
 */
export async function processLinks(c: OrganizerConversation, addresses: string[]): Promise<void> {
  c.update({ processing: true });
  try {
    const { entries, fromPlaylist } = await entriesOf(c, addresses);
    c.say(entries.length === 0 ? linkTexts.noLinks : linkTexts.found(entries.length, fromPlaylist), { processingLinks: true });
    const collectedBefore = c.conversation.collectedLinks;
    const accepted: OrganizerLink[] = [];
    const rejected: Rejection[] = [];
    for (const entry of entries) {
      const status = await validateOrganizerLink(entry.url, collectedBefore, c.effects.probe);
      if (status.isValid && status.isAccessible) accepted.push(acceptedLink(entry, status));
      else rejected.push({ url: entry.url, message: status.message ?? linkTexts.validationFailed });
    }
    c.update({ collectedLinks: [...c.conversation.collectedLinks, ...accepted] });

    const { targetSpace, spaceName } = c.conversation;
    if (rejected.length === 0 && accepted.length > 0 && (targetSpace !== null || spaceName.trim() !== '')) {
      c.update({ autoSaving: true });
      // Everything not yet saved goes, links left over from a failed save too.
      c.effects.setTimeout(() => void saveOrganizerLinks(c, unsavedLinks(c.conversation.collectedLinks)), AUTO_SAVE_DELAY_MS);
      return;
    }
    c.say(summary(c, entries.length, accepted.length, rejected), { validatedLinks: accepted });
    c.update({ state: OrganizerState.READY_TO_CREATE });
  } catch {
    c.say(linkTexts.processingFailed);
    c.update({ state: OrganizerState.WAITING_LINKS });
  } finally {
    c.update({ processing: false });
  }
}
