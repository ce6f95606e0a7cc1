import { detectResourceType, getLinkedInPostId, getTweetId, parseYouTubeUrl } from '../../foundation/links';
import { ResourceType } from '../../foundation/records';
import { isLinkAccessible } from './linkProbe';
import { withScheme } from './spaceLinks';
import type { LinkValidation, OrganizerLink } from './types';

const ADDRESS_RUN = /https?:\/\/\S+/g;

/** A line taken as an address even without its scheme: it has a dot, no blank and more than four characters. */
function isAddressLine(line: string): boolean {
  return line !== '' && line.includes('.') && !line.includes(' ') && line.length > 4;
}

/** The addresses in a message: every "http(s)://" run first, then every address-like line; exact repeats once. */
export function extractLinks(text: string): string[] {
  const runs = text.match(ADDRESS_RUN) ?? [];
  const lines = text
    .split('\n')
    .map((line) => line.trim())
    .filter(isAddressLine)
    .map((line) => (line.startsWith('http') ? line : `https://${line}`));
  return [...new Set([...runs, ...lines])];
}

function absolute(text: string): string {
  return text.startsWith('http://') || text.startsWith('https://') ? text : `https://${text}`;
}

export function isParsableLink(text: string): boolean {
  return URL.canParse(absolute(text));
}

/** The id that makes two links of this kind the same content; null where the address itself decides. */
function contentId(kind: ResourceType, address: string): string | null {
  switch (kind) {
    case ResourceType.YOUTUBE:
      return parseYouTubeUrl(address).videoId;
    case ResourceType.TWITTER:
      return getTweetId(address);
    case ResourceType.LINKEDIN:
      return getLinkedInPostId(address);
    default:
      return null;
  }
}

const KINDS_WITH_IDS: ReadonlySet<ResourceType> = new Set([ResourceType.YOUTUBE, ResourceType.TWITTER, ResourceType.LINKEDIN]);

function isDuplicate(address: string, kind: ResourceType, collected: readonly OrganizerLink[]): boolean {
  if (!KINDS_WITH_IDS.has(kind)) {
    const lower = address.toLowerCase();
    return collected.some((link) => link.url.trim().toLowerCase() === lower);
  }
  const id = contentId(kind, address);
  return Boolean(id) && collected.some((link) => contentId(kind, link.url.trim()) === id);
}

/**
 * Checks one address against its form, the links collected before, and
 * whether it answers. `probe` is the reachability check (the page's own by
 * default).
 */
export async function validateOrganizerLink(
  address: string,
  collected: readonly OrganizerLink[],
  probe: (address: string) => Promise<boolean> = isLinkAccessible,
): Promise<LinkValidation> {
  const trimmed = address.trim();
  if (trimmed === '') return { isValid: false, isChecking: false };
  if (!isParsableLink(address)) return { isValid: false, isChecking: false, message: 'Invalid URL format' };
  const kind = detectResourceType(trimmed);
  if (isDuplicate(trimmed, kind, collected)) {
    return { isValid: false, isChecking: false, isDuplicate: true, message: `Duplicate ${kind.toLowerCase()} content` };
  }
  const isAccessible = await probe(address);
  return { isValid: true, isChecking: false, isAccessible, message: isAccessible ? 'Link is valid' : 'Link is not accessible' };
}

const KIND_TITLES: Partial<Record<ResourceType, string>> = {
  [ResourceType.YOUTUBE]: 'YouTube Video',
  [ResourceType.TWITTER]: 'Twitter Post',
  [ResourceType.LINKEDIN]: 'LinkedIn Post',
  [ResourceType.PDF]: 'PDF Document',
};

/** A title for a link nobody has named: its kind, or its site. */
export function defaultLinkTitle(address: string): string {
  const byKind = KIND_TITLES[detectResourceType(address)];
  if (byKind) return byKind;
  let host: string;
  try {
    host = new URL(withScheme(address)).hostname.replace('www.', '');
  } catch {
    return 'Web Link';
  }
  return `${host.charAt(0).toUpperCase()}${host.slice(1)} Link`;
}

/** The name of the playlist a batch of links is saved as. */
export function defaultPlaylistName(links: readonly OrganizerLink[]): string {
  const allVideos = links.length > 0 && links.every((link) => detectResourceType(link.url) === ResourceType.YOUTUBE);
  return allVideos ? 'Imported from YouTube' : 'Imported batch';
}
