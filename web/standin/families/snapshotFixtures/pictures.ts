import jpeg from 'jpeg-js';
import { pdfDocument } from '../contentFixtures/pages';

export type Rgb = [number, number, number];

/** A JPEG of one colour. */
export function solidJpeg(width: number, height: number, [r, g, b]: Rgb): Buffer {
  const data = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; i++) data.set([r, g, b, 255], i * 4);
  return jpeg.encode({ data, width, height }, 90).data;
}

export interface DecodedPicture {
  width: number;
  height: number;
  /** RGBA, row by row. */
  data: Uint8Array;
}

export function decodeJpeg(bytes: Buffer): DecodedPicture {
  const { width, height, data } = jpeg.decode(bytes, { useTArray: true, formatAsRGBA: true, maxMemoryUsageInMB: 1024 });
  return { width, height, data };
}

export function pixelAt(picture: DecodedPicture, x: number, y: number): Rgb {
  const at = (Math.floor(y) * picture.width + Math.floor(x)) * 4;
  return [picture.data[at], picture.data[at + 1], picture.data[at + 2]];
}

/** The colour of each page of the many-page fixture PDF, so a snapshot shows which page it took. */
export const PDF_PAGE_COLOURS: Rgb[] = Array.from({ length: 12 }, (_, i) => [40 + i * 15, 200 - i * 12, 90 + (i % 3) * 60]);

/**
 * A PDF of 12 pages, 612 × 792 points, each filled with its own colour and
 * carrying its number in large type.
 */
export function twelvePagePdf(): Buffer {
  const pages = PDF_PAGE_COLOURS.length;
  const objects: string[] = [];
  const pageIds = Array.from({ length: pages }, (_, i) => 4 + i * 2);
  objects.push('<< /Type /Catalog /Pages 2 0 R >>');
  objects.push(`<< /Type /Pages /Kids [${pageIds.map((id) => `${id} 0 R`).join(' ')}] /Count ${pages} >>`);
  objects.push('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>');
  PDF_PAGE_COLOURS.forEach(([r, g, b], i) => {
    const colour = [r, g, b].map((c) => (c / 255).toFixed(3)).join(' ');
    const stream = `${colour} rg 0 0 612 792 re f 0 0 0 rg BT /F1 96 Tf 220 360 Td (Page ${i + 1}) Tj ET`;
    objects.push(`<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents ${pageIds[i] + 1} 0 R /Resources << /Font << /F1 3 0 R >> >> >>`);
    objects.push(`<< /Length ${stream.length} >>\nstream\n${stream}\nendstream`);
  });
  return pdfDocument(objects);
}

/** The quadrant page's colours: top left, top right, bottom left, bottom right. */
export const QUADRANT_COLOURS: Rgb[] = [
  [230, 40, 40],
  [40, 200, 60],
  [40, 80, 230],
  [240, 220, 40],
];

const css = ([r, g, b]: Rgb) => `rgb(${r},${g},${b})`;

export function quadrantPage(): string {
  const [tl, tr, bl, br] = QUADRANT_COLOURS;
  return `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Quadrants</title><style>
html,body{margin:0;height:100%}body{display:grid;grid-template:1fr 1fr/1fr 1fr}
</style></head><body><div style="background:${css(tl)}"></div><div style="background:${css(tr)}"></div><div style="background:${css(bl)}"></div><div style="background:${css(br)}"></div></body></html>`;
}

export function blackPage(): string {
  return '<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Night</title><style>html,body{margin:0;height:100%;background:#000}</style></head><body></body></html>';
}
