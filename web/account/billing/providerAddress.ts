import toast from 'react-hot-toast';
import { buildMode, settings } from '../../foundation/config';
import { openExternalUrl } from '../../foundation/opener';

// The one place that sends the window to the payment provider. The page holds
// the shell's bridge grants, so a script or data address in a reply must never
// become the page's location, and a reply without an address must not send it
// to "/undefined": only an absolute https address is followed. The stand-in
// build's provider pages live on the stand-in service's loopback origin.
const STANDIN_PROVIDER_ORIGINS: readonly string[] = buildMode === 'standin' ? [new URL(settings.apiOrigin).origin] : [];

export function isProviderAddress(
  address: unknown,
  extraOrigins: readonly string[] = STANDIN_PROVIDER_ORIGINS,
): address is string {
  if (typeof address !== 'string' || address === '') return false;
  let url: URL;
  try {
    url = new URL(address);
  } catch {
    return false;
  }
  return url.protocol === 'https:' || extraOrigins.includes(url.origin);
}

// Each address is followed once in a page's life. Where the window does not
// leave (inside the shell the address goes to the system's browser through
// the opener command, since the window opens no outside page that a click did
// not start, and the service's answer comes after the click), the last
// checkout is still in the store, and every later visit of a screen that
// watches it would otherwise open it again.
const followed = new Set<string>();

/**
 * Sends the window (inside the shell, the system's browser) to a provider
 * address the service returned, or shows the operation's failure text when
 * the address is not one to follow.
 */
export function leaveForProvider(address: unknown, failureText: string): void {
  if (!isProviderAddress(address)) {
    toast.error(failureText);
    return;
  }
  if (followed.has(address)) return;
  followed.add(address);
  void openExternalUrl(address, { webTarget: '_self' });
}
