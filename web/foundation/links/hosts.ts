import { settings } from '../config/settings';

export const hosts = settings.hosts;
export const viewerHosts = settings.viewerHosts;

/** A host name as a literal piece of a regular expression. */
export function hostPattern(host: string): string {
  return host.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}
