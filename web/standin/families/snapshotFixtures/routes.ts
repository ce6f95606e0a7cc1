import { ok, ServiceError } from '../../http';
import type { Route } from '../../router';
import { blackPage, decodeJpeg, pixelAt, quadrantPage, solidJpeg, twelvePagePdf, type DecodedPicture } from './pictures';

// What the snapshot tests capture and check: pages of known colours, a PDF
// of 12 pages, a video whose largest cover is the site's 120 × 90 stand-in
// picture, and the uploaded snapshots decoded, so a test can read their
// size and sample their pixels.

/** The video whose largest cover is the site's placeholder; its other sizes are real covers. */
export const PLACEHOLDER_COVER_VIDEO = 'cvrPlacehld';

const COVERS: Record<string, () => Buffer> = {
  'maxresdefault.jpg': () => solidJpeg(120, 90, [128, 128, 128]),
  'hqdefault.jpg': () => solidJpeg(480, 360, [250, 140, 20]),
  'mqdefault.jpg': () => solidJpeg(320, 180, [20, 60, 250]),
};

function html(content: string) {
  return { status: 200, text: { contentType: 'text/html; charset=utf-8', content } };
}

/** An upload's file part, decoded when it is a JPEG. */
function decodedUpload(parts: { name: string; data: Buffer; contentType?: string }[]): DecodedPicture | null {
  const file = parts.find((p) => p.name === 'file');
  if (!file) return null;
  try {
    return decodeJpeg(file.data);
  } catch {
    return null;
  }
}

export const snapshotFixtureRoutes: Route[] = [
  { method: 'GET', pattern: '/snapshot-fixtures/quadrants.html', access: 'open', handle: () => html(quadrantPage()) },
  { method: 'GET', pattern: '/snapshot-fixtures/black.html', access: 'open', handle: () => html(blackPage()) },
  {
    method: 'GET',
    pattern: '/snapshot-fixtures/twelve-pages.pdf',
    access: 'open',
    handle: () => ({ status: 200, text: { contentType: 'application/pdf', content: twelvePagePdf() } }),
  },
  {
    method: 'GET',
    pattern: `/thumbnails/vi/${PLACEHOLDER_COVER_VIDEO}/:file`,
    access: 'open',
    handle(ctx) {
      const cover = COVERS[ctx.params.file];
      if (!cover) throw new ServiceError(404, 'No such thumbnail');
      return { status: 200, text: { contentType: 'image/jpeg', content: cover() } };
    },
  },
  {
    method: 'GET',
    pattern: '/__standin/uploads',
    access: 'open',
    handle(ctx) {
      return ok(
        ctx.db.uploads.map((parts) => {
          const picture = decodedUpload(parts);
          const fields = Object.fromEntries(parts.filter((p) => p.filename === undefined).map((p) => [p.name, p.data.toString('utf8')]));
          const file = parts.find((p) => p.name === 'file');
          return { fields, contentType: file?.contentType ?? null, size: file?.data.length ?? 0, width: picture?.width ?? null, height: picture?.height ?? null };
        }),
      );
    },
  },
  {
    // { index (from the end when negative; the last by default), points: [[x, y], …] } → the colours there.
    method: 'POST',
    pattern: '/__standin/uploads/pixels',
    access: 'open',
    handle(ctx) {
      const body = (ctx.body ?? {}) as { index?: number; points?: [number, number][] };
      const index = body.index ?? -1;
      const parts = ctx.db.uploads.at(index);
      const picture = parts && decodedUpload(parts);
      if (!picture) throw new ServiceError(404, 'No such JPEG upload');
      return ok({ width: picture.width, height: picture.height, pixels: (body.points ?? []).map(([x, y]) => pixelAt(picture, x, y)) });
    },
  },
];
