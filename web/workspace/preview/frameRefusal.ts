// Reading whether a framed page refused to be shown. Only a frame of the
// page's own origin can be read; one of another origin counts as shown.

export const WEB_PAGE_REFUSALS = ['refused to connect', "couldn't connect", 'connection refused'];
export const VIEWER_REFUSALS = [/refused to.*(connect|display)/s, "couldn't connect", 'connection refused', "can't connect"];

export const REFUSAL_CHECK_MS = 800;

function isOwnOrigin(address: string): boolean {
  try {
    return new URL(address, window.location.href).origin === window.location.origin;
  } catch {
    return false;
  }
}

/** Whether a loaded frame shows a refusal: an empty page, one of the phrases, or a page that cannot be read. */
export function isFrameRefused(frame: HTMLIFrameElement, phrases: readonly (string | RegExp)[]): boolean {
  if (!isOwnOrigin(frame.src)) return false;
  try {
    const body = frame.contentDocument?.body;
    if (!body) return true;
    const text = (body.innerText ?? body.textContent ?? '').toLowerCase();
    if (text.trim() === '') return true;
    return phrases.some((phrase) => (typeof phrase === 'string' ? text.includes(phrase) : phrase.test(text)));
  } catch {
    return true;
  }
}
