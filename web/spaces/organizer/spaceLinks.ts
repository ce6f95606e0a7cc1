import type { Space } from '../../foundation/records';
import { detectResourceType } from '../../foundation/links';
import type { OrganizerLink } from './types';

/** A link's address as an absolute address: "https://" goes in front of one that does not begin with "http". */
export function withScheme(link: string): string {
  return link.startsWith('http') ? link : `https://${link}`;
}

/** The host of a link without its first "www.", or "unknown" when the link does not parse. */
export function linkDomain(link: string): string {
  try {
    return new URL(withScheme(link)).hostname.replace('www.', '');
  } catch {
    return 'unknown';
  }
}

/** The links a space already holds, as collected links that need no checking. */
export function linksOfSpace(space: Space): OrganizerLink[] {
  return (space.resources ?? [])
    .filter((resource) => Boolean(resource.link))
    .map((resource) => ({
      url: resource.link,
      title: resource.title || resource.link,
      contentType: detectResourceType(resource.link),
      domain: linkDomain(resource.link),
      status: { isValid: true, isChecking: false, isAccessible: true },
    }));
}

/** The collected links that a save sends: those not yet in the space they go to. */
export function unsavedLinks(links: readonly OrganizerLink[]): OrganizerLink[] {
  return links.filter((link) => link.unsaved === true);
}

/** The links with the given ones marked as taken in by their space. */
export function markSaved(links: readonly OrganizerLink[], saved: readonly OrganizerLink[]): OrganizerLink[] {
  const done = new Set(saved);
  return links.map((link) => (done.has(link) ? { ...link, unsaved: false } : link));
}
