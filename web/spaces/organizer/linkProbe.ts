import { settings } from '../../foundation/config';
import { withScheme } from './spaceLinks';

/** A probe that has not completed by then counts as unreachable, so one silent host cannot hold the organizer. */
export const PROBE_TIMEOUT_MS = 10_000;

// Probes run one after another, whoever asks.
let lastProbe: Promise<unknown> = Promise.resolve();

function isOnPopularSite(address: string): boolean {
  return settings.popularLinkDomains.some((domain) => address.includes(domain));
}

async function probe(address: string): Promise<boolean> {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), PROBE_TIMEOUT_MS);
  try {
    // The answer is opaque in this mode: that it came at all is what counts.
    await fetch(withScheme(address), { method: 'GET', mode: 'no-cors', headers: { Accept: '*/*' }, signal: abort.signal });
    return true;
  } catch {
    return false;
  } finally {
    clearTimeout(timer);
  }
}

/** Whether the link answers: links to popular sites count as reachable unasked; any other is requested once. */
export function isLinkAccessible(address: string): Promise<boolean> {
  if (isOnPopularSite(address)) return Promise.resolve(true);
  const result = lastProbe.then(() => probe(address));
  lastProbe = result;
  return result;
}
