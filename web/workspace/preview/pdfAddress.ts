import { getGitHubViewerUrl, hosts, viewerHosts } from '../../foundation/links';
import type { PdfLocation } from '../workspaceRecords';

const PDF_ENDING = /\.pdf$/i;

/** The PDF's own address: the link when it ends in ".pdf" (any case), else the link with ".pdf". */
export function pdfAddress(link: string): string {
  return PDF_ENDING.test(link) ? link : `${link}.pdf`;
}

export function isOnCodeHost(link: string): boolean {
  return link.includes(hosts.github);
}

/** A PDF on a repository host whose files open in the document viewer when they refuse a frame. */
export function isOnViewerHost(link: string): boolean {
  if (!PDF_ENDING.test(link)) return false;
  let host: string;
  try {
    host = new URL(link).hostname.replace(/^www\./, '');
  } catch {
    return false;
  }
  return viewerHosts.some((entry) => host === entry || host.endsWith(`.${entry}`));
}

/** The page to open at: the asked page when at least 1, else the page of the asked line (50 lines a page). */
export function pdfPage(location: PdfLocation | null | undefined): number | null {
  if (!location) return null;
  if ('page' in location && location.page >= 1) return location.page;
  if ('line' in location && location.line > 0) return Math.max(1, Math.ceil(location.line / 50));
  return null;
}

export function withPageAnchor(address: string, page: number | null): string {
  return page === null ? address : `${address}#page=${page}`;
}

/** The PDF frame's address, its page anchor included. */
export function pdfFrameAddress(link: string, location: PdfLocation | null | undefined, viewerFallback: boolean): string {
  const pdf = pdfAddress(link);
  let address = pdf;
  if (isOnCodeHost(link)) address = getGitHubViewerUrl(link);
  else if (viewerFallback && isOnViewerHost(link)) address = `${hosts.documentViewer}?url=${encodeURIComponent(pdf)}&embedded=true`;
  return withPageAnchor(address, pdfPage(location));
}
