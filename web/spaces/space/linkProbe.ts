import { settings } from '../../foundation/config';
import { withScheme } from './editorRows';

/** A probe that has not answered by then counts as a failure, so no row stays "checking". */
export const PROBE_TIMEOUT_MS = 10_000;

/**
 * Whether a link answers at all. Sites on the popular list are taken as
 * reachable without a request; any other is fetched once without reading the
 * answer (an opaque "no-cors" reply, whatever its status, counts), and a
 * network failure or a timeout counts as unreachable. A link without a scheme
 * is fetched with "https://" in front: relative to the page it would reach the
 * page server, which answers every path.
 */
export async function isEditorLinkAccessible(text: string): Promise<boolean> {
  if (settings.popularSiteDomains.some((domain) => text.includes(domain))) return true;
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), PROBE_TIMEOUT_MS);
  try {
    await fetch(withScheme(text), { method: 'GET', mode: 'no-cors', headers: { Accept: '*/*' }, signal: abort.signal });
    return true;
  } catch {
    return false;
  } finally {
    clearTimeout(timer);
  }
}
