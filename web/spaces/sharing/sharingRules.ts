import { isDesktopShell } from '../../foundation/bridge';
import { settings } from '../../foundation/config';
import type { SharedUser, Space } from '../../foundation/records';

const emailShape = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** Whether a trimmed text looks like one e-mail address: something, "@", something, ".", something, no blanks. */
export function isEmailShape(text: string): boolean {
  return emailShape.test(text);
}

/**
 * Where a public link points. In a browser that is the page's own origin; in
 * the desktop window the page comes from the loopback page server, which
 * nobody the link is sent to could open, so the product's web address is used.
 */
export function publicLinkOrigin(): string {
  return isDesktopShell() ? settings.productWebUrl : window.location.origin;
}

export function publicLinkOf(space: Space): string | null {
  if (!space.publicToken) return null;
  return `${publicLinkOrigin()}/public/spaces/${space.id}?token=${space.publicToken}`;
}

/** The address a removal sends: the invitation's e-mail, else the user's name; none when it has neither. */
export function removalAddress(entry: SharedUser): string | null {
  return entry.inviteEmail || entry.userName || null;
}

export function removalTitle(entry: SharedUser): string {
  return `Remove ${entry.userName || entry.inviteEmail || 'user'}`;
}

export function removalQuestion(entry: SharedUser): string {
  return `Are you sure you want to remove ${entry.userName || entry.inviteEmail || 'this user'} from this space?`;
}
