// Whether a video embed on a card failed: the video site refuses embedding for
// some videos, and offline or blocked the player never appears at all. The
// card then shows the video's thumbnail instead.

export const embedFailurePhrases = [
  'playback on other websites has been disabled',
  'playback has been disabled',
  'video unavailable',
  'private video',
  'video not available',
  'embedding disabled',
  'this video is not available',
  'watch on youtube',
  'playback disabled',
] as const;

/** Checks after the embed was placed, besides one on every change below it. */
export const EMBED_CHECK_DELAYS_MS = [2000, 5000, 8000] as const;
/** How long a check that found no player waits for one. */
export const MISSING_IFRAME_TIMEOUT_MS = 4000;
/** A player drawn smaller than this, in either direction, is an error box. */
export const MIN_IFRAME_SIZE_PX = 50;

function iframeLooksBroken(iframe: HTMLIFrameElement): boolean {
  const src = iframe.getAttribute('src') ?? '';
  if (src.includes('error') || src.includes('unavailable')) return true;
  // Only a player that is drawn has a size; the embed keeps it hidden until ready.
  if (iframe.getClientRects().length === 0) return false;
  const { width, height } = iframe.getBoundingClientRect();
  return width < MIN_IFRAME_SIZE_PX || height < MIN_IFRAME_SIZE_PX;
}

function showsFailureText(container: HTMLElement): boolean {
  const text = (container.textContent ?? '').toLowerCase();
  return embedFailurePhrases.some((phrase) => text.includes(phrase));
}

/**
 * Watches a video embed's container and calls `onFailed` once when the embed
 * counts as failed. The returned function stops the watch; it also stops by
 * itself on failure. Either way every timer it started is cancelled.
 */
export function detectVideoEmbedFailure(container: HTMLElement, onFailed: () => void): () => void {
  const timers = new Set<ReturnType<typeof setTimeout>>();
  let missingTimerStarted = false;
  let stopped = false;

  const stop = () => {
    if (stopped) return;
    stopped = true;
    observer.disconnect();
    for (const timer of timers) clearTimeout(timer);
    timers.clear();
  };

  const fail = () => {
    if (stopped) return;
    stop();
    onFailed();
  };

  const later = (ms: number, run: () => void) => {
    const timer = setTimeout(() => {
      timers.delete(timer);
      run();
    }, ms);
    timers.add(timer);
  };

  const check = () => {
    if (stopped) return;
    const iframe = container.querySelector('iframe');
    if (!iframe) {
      if (!missingTimerStarted) {
        missingTimerStarted = true;
        later(MISSING_IFRAME_TIMEOUT_MS, () => {
          if (!container.querySelector('iframe')) fail();
        });
      }
    } else if (iframeLooksBroken(iframe)) {
      fail();
      return;
    }
    if (showsFailureText(container)) fail();
  };

  const observer = new MutationObserver(check);
  observer.observe(container, { childList: true, subtree: true, characterData: true, attributes: true });
  for (const delay of EMBED_CHECK_DELAYS_MS) later(delay, check);
  return stop;
}
