import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { PNG } from 'pngjs';

// Reading back the files the map action bar saves: the PNG by its header and
// pixels, the PDFs with poppler. Shared by the browser tests and the
// real-window check (through describeExport.ts).

export interface PictureSummary {
  width: number;
  height: number;
  /** The share of pixels that are drawn (opaque enough) and darker than light grey. */
  ink: number;
}

/** The size in the PNG's header, checked against the decoded picture, and how much of it is drawn. */
export function describePng(bytes: Buffer): PictureSummary {
  if (bytes.toString('latin1', 1, 4) !== 'PNG' || bytes.toString('latin1', 12, 16) !== 'IHDR') throw new Error('not a PNG');
  const width = bytes.readUInt32BE(16);
  const height = bytes.readUInt32BE(20);
  const picture = PNG.sync.read(bytes);
  if (picture.width !== width || picture.height !== height) throw new Error('the PNG header disagrees with its pixels');
  let inked = 0;
  const { data } = picture;
  for (let at = 0; at < data.length; at += 4) {
    const light = (data[at] + data[at + 1] + data[at + 2]) / 3;
    if (data[at + 3] > 128 && light < 200) inked += 1;
  }
  return { width, height, ink: inked / (width * height) };
}

export interface DocumentSummary {
  pages: number;
  /** The first page's size in points, as pdfinfo reads it. */
  pageSize: string;
}

export function describePdf(file: string): DocumentSummary {
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  return {
    pages: Number(/^Pages:\s+(\d+)/m.exec(info)?.[1] ?? 0),
    pageSize: /^Page size:\s+(.+)$/m.exec(info)?.[1].trim() ?? '',
  };
}

/** One page's text as pdftotext lays it out. */
export function pdfPageText(file: string, page: number): string {
  return execFileSync('pdftotext', ['-layout', '-f', String(page), '-l', String(page), file, '-'], { encoding: 'utf8' });
}

/** One page drawn by pdftoppm at a low resolution, as a picture summary. */
export function pdfPagePicture(file: string, page: number): PictureSummary {
  const png = execFileSync('pdftoppm', ['-png', '-r', '30', '-f', String(page), '-l', String(page), '-singlefile', file]);
  return describePng(png);
}

export function describePngFile(file: string): PictureSummary {
  return describePng(readFileSync(file));
}
