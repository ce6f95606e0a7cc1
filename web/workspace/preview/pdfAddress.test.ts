import { describe, expect, it } from 'vitest';
import { hosts, viewerHosts } from '../../foundation/links';
import { pdfAddress, pdfFrameAddress, pdfPage } from './pdfAddress';

describe('PDF addresses', () => {
  it.each([
    [{ page: 3 }, 3],
    [{ line: 120, char: 0 }, 3],
    [{ line: 75, char: 4 }, 2],
    [{ line: 1, char: 0 }, 1],
    [{ line: 0, char: 0 }, null],
    [{ page: 0 }, null],
    [null, null],
  ])('opens %j at page %j', (location, page) => {
    expect(pdfPage(location)).toBe(page);
  });

  it.each([
    ['https://papers.example.org/attention.PDF', 'https://papers.example.org/attention.PDF'],
    ['https://arxiv.org/pdf/1234.5678', 'https://arxiv.org/pdf/1234.5678.pdf'],
  ])('takes %s as the PDF %s', (link, pdf) => {
    expect(pdfAddress(link)).toBe(pdf);
  });

  it('anchors the page and goes through the viewer only on a viewer host with the fallback on', () => {
    const link = `https://www.${viewerHosts[0]}/papers/a.pdf`;
    expect(pdfFrameAddress(link, { line: 120, char: 0 }, false)).toBe(`${link}#page=3`);
    expect(pdfFrameAddress(link, null, true)).toBe(`${hosts.documentViewer}?url=${encodeURIComponent(link)}&embedded=true`);
    expect(pdfFrameAddress('https://papers.example.org/a.pdf', null, true)).toBe('https://papers.example.org/a.pdf');
  });

  it('shows a PDF on the code host through the viewer, with its raw address', () => {
    const link = `https://${hosts.github}/o/r/blob/main/doc.pdf`;
    expect(pdfFrameAddress(link, { page: 2 }, false)).toBe(
      `${hosts.documentViewer}?url=${encodeURIComponent(`https://${hosts.githubRaw}/o/r/main/doc.pdf`)}&embedded=true#page=2`,
    );
  });
});
