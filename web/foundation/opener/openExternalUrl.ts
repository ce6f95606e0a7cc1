import { isDesktopShell } from '../bridge';

export interface OpenExternalUrlOptions {
  /** "_self" replaces the page; anything else opens a new browsing context. */
  webTarget?: string;
}

// Links come from other people's shared and public spaces, so only addresses
// that a browser or the system hands to an ordinary handler are opened: never
// script, data or file addresses, which would run or read things in the page.
const OPENABLE_SCHEMES = new Set(['http:', 'https:', 'mailto:', 'tel:']);

export function isOpenableUrl(url: string): boolean {
  try {
    return OPENABLE_SCHEMES.has(new URL(url).protocol);
  } catch {
    return false;
  }
}

async function openInShell(url: string): Promise<boolean> {
  try {
    const { openUrl } = await import('../bridge/opener');
    await openUrl(url);
    return true;
  } catch {
    return false;
  }
}

/** Opens an outside address with the system's handler in the shell, else in the browser. Never rejects. */
export async function openExternalUrl(url: string, { webTarget }: OpenExternalUrlOptions = {}): Promise<void> {
  if (!url || !isOpenableUrl(url)) return;
  if (isDesktopShell() && (await openInShell(url))) return;
  if (typeof window === 'undefined') return;
  try {
    if (webTarget === '_self') window.location.assign(url);
    else window.open(url, '_blank', 'noopener,noreferrer');
  } catch {
    // Nothing more to fall back to; the link simply stays unopened.
  }
}
