import { settings } from '../../foundation/config';

/**
 * The address pdf.js reads a document from: a file shown on the code host
 * becomes its raw-content address; a raw-content address or a ".pdf" address
 * is kept; anything else is taken to name a PDF without its ending.
 */
export function toRawPdfUrl(link: string): string {
  if (!link.trim()) return link;
  const trimmed = link.trim();
  const { github, githubRaw } = settings.hosts;
  const isPdf = /\.pdf$/i.test(trimmed);
  if (trimmed.includes(github) && isPdf) {
    const host = github.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    const blob = new RegExp(`^[a-z][a-z0-9+.-]*://${host}/([^/]+)/([^/]+)/blob/([^/]+)/(.+)$`, 'i').exec(trimmed);
    if (blob) {
      const [, owner, repository, reference, path] = blob;
      return `https://${githubRaw}/${owner}/${repository}/${reference}/${path}`;
    }
  }
  if (trimmed.includes(githubRaw) || isPdf) return trimmed;
  return `${trimmed}.pdf`;
}
