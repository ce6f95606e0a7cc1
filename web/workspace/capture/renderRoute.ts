import { parseYouTubeUrl } from '../../foundation/links';
import { ResourceType } from '../../foundation/records';
import type { PdfLocation } from '../workspaceRecords';
import { isMostlyEmpty, isMostlyWhite } from './blankCanvas';
import { resampleCanvas } from './canvas';
import { captureYoutubeCover } from './youtubeCover';
import { pdfPageFor, previewAspect, SNAPSHOT_WIDTH, type ViewRect } from './snapshotGeometry';

/** A snapshot and, when it is not the plain capture, the message the dialog opens with. */
export interface Snapshot {
  canvas: HTMLCanvasElement;
  message?: string;
}

export interface RenderRequest {
  kind: ResourceType;
  link: string;
  pdfLocation: PdfLocation | null;
  target: HTMLElement;
  rect: ViewRect;
}

const COVER_MESSAGE = 'Captured video cover image (desktop). You can annotate or save.';
const PDF_MESSAGE = 'Captured this PDF page. You can annotate or save.';

/** The target drawn by the page itself, at the snapshot width. */
async function renderTarget(target: HTMLElement, rect: ViewRect): Promise<HTMLCanvasElement> {
  const { default: html2canvas } = await import('html2canvas');
  const scale = Math.min(2, Math.max(1, SNAPSHOT_WIDTH / Math.max(1, rect.width)));
  const options = { useCORS: true, allowTaint: true, logging: false, scale, backgroundColor: null };
  let rendered = await html2canvas(target, { ...options, foreignObjectRendering: true });
  // Where the browser cannot draw the page through an SVG picture, that
  // rendering comes out empty; the library's own drawing still can.
  if (isMostlyEmpty(rendered)) rendered = await html2canvas(target, { ...options, foreignObjectRendering: false });
  return resampleCanvas(rendered, SNAPSHOT_WIDTH, previewAspect(rect));
}

const isBlank = (canvas: HTMLCanvasElement) => isMostlyWhite(canvas) || isMostlyEmpty(canvas);

async function renderVideo(videoId: string, { target, rect }: RenderRequest): Promise<Snapshot> {
  const cover = () => captureYoutubeCover(videoId, SNAPSHOT_WIDTH, rect.width, rect.height);
  try {
    return { canvas: await cover(), message: COVER_MESSAGE };
  } catch {
    // No cover: the page draws the player as it stands.
  }
  const rendering = await renderTarget(target, rect);
  if (!isBlank(rendering)) return { canvas: rendering };
  try {
    return { canvas: await cover(), message: COVER_MESSAGE };
  } catch {
    // A blank player is no snapshot: it fails as the other kinds' blank renderings do.
    throw new Error('Unable to capture visible iframe frame in this runtime');
  }
}

async function renderPdf({ link, pdfLocation, target, rect }: RenderRequest): Promise<Snapshot> {
  try {
    const { renderPdfPageToCanvas } = await import('./pdfPage');
    return { canvas: await renderPdfPageToCanvas(link, pdfPageFor(pdfLocation), SNAPSHOT_WIDTH), message: PDF_MESSAGE };
  } catch {
    // The document could not be read here: the page draws the frame instead.
  }
  const rendering = await renderTarget(target, rect);
  if (isBlank(rendering)) throw new Error('Unable to capture visible PDF frame in this runtime');
  return { canvas: rendering };
}

/** The snapshot the page makes itself, when no screen capture is at hand. */
export async function captureByRendering(request: RenderRequest): Promise<Snapshot> {
  const videoId = request.kind === ResourceType.YOUTUBE ? parseYouTubeUrl(request.link).videoId : null;
  if (videoId) return renderVideo(videoId, request);
  if (request.kind === ResourceType.PDF) return renderPdf(request);
  const rendering = await renderTarget(request.target, request.rect);
  if (isBlank(rendering)) throw new Error('Unable to capture visible iframe frame in this runtime');
  return { canvas: rendering };
}
