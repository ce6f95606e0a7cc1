import { settings } from '../../foundation/config';

// The video site's addresses and its error codes: plain functions, so the
// player and the preview's markers share them and tests read them directly.

/** The site's player script is loaded only from an https address: it runs in the page that holds the bridge. */
export function isSecureScriptAddress(address: string): boolean {
  try {
    return new URL(address).protocol === 'https:';
  } catch {
    return false;
  }
}

/**
 * The embedded player runs in desktop mode when the page is not served over
 * HTTP or HTTPS (a page protocol of the shell's own); the loopback page server
 * serves over HTTP, so there it is off.
 */
export function isDesktopMode(location: Pick<Location, 'protocol'> = window.location): boolean {
  return location.protocol !== 'http:' && location.protocol !== 'https:';
}

/** The player's parameters; the page's origin goes along only when it is an HTTP(S) origin. */
export function playerParameters(location: Pick<Location, 'protocol' | 'origin'> = window.location): Record<string, string | number> {
  const vars: Record<string, string | number> = { enablejsapi: 1, rel: 0 };
  if (!isDesktopMode(location)) {
    vars.origin = location.origin;
    vars.widget_referrer = location.origin;
  }
  return vars;
}

/** The video's page on the site, or the link itself when no video id is known. */
export function videoWatchUrl(videoId: string, link: string): string {
  if (!videoId.trim()) return link;
  const url = new URL('/watch', settings.videoPlayerHost);
  url.searchParams.set('v', videoId);
  return url.toString();
}

/** The watch address opened at a moment: "t" is the whole seconds, at least 0, and "s". */
export function videoWatchUrlAt(watchUrl: string, seconds: number): string {
  const t = `${Math.max(0, Math.floor(Number.isFinite(seconds) ? seconds : 0))}s`;
  try {
    const url = new URL(watchUrl);
    url.searchParams.set('t', t);
    return url.toString();
  } catch {
    return `${watchUrl}${watchUrl.includes('?') ? '&' : '?'}t=${t}`;
  }
}

export function videoThumbnailUrl(videoId: string, file: 'hqdefault' | 'default'): string {
  return `${settings.videoThumbnailBaseUrl}/vi/${encodeURIComponent(videoId)}/${file}.jpg`;
}

/** An error event's code: its data as a number, or null when that is not a finite number. */
export function playerErrorCode(data: unknown): number | null {
  const value = typeof data === 'number' ? data : typeof data === 'string' && data.trim() !== '' ? Number(data) : Number.NaN;
  return Number.isFinite(value) ? value : null;
}

export function videoErrorMessage(code: number | null, desktop: boolean): string {
  switch (code) {
    case 2:
      return 'Invalid YouTube video request. Please check the URL/video ID.';
    case 5:
      return 'The desktop player could not initialize this video. Try opening it on YouTube.';
    case 100:
      return 'This video is private or was removed from YouTube.';
    case 101:
    case 150:
      return 'Playback on embedded players is disabled by the video owner.';
    default:
      return desktop
        ? 'This video failed to load in desktop preview. Open it on YouTube to continue.'
        : 'This video is currently unavailable in the embedded player.';
  }
}
