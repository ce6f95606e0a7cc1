// The sizes and areas of a snapshot: every route ends at one width, in the
// preview's own proportions, and each crops its source by the same rules.

/** The width in pixels of every snapshot, whatever the route. */
export const SNAPSHOT_WIDTH = 3840;

/** The preview's rectangle in viewport pixels. */
export interface ViewRect {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface Size {
  width: number;
  height: number;
}

/** An area of a source picture, in its own pixels. */
export interface SourceArea {
  x: number;
  y: number;
  width: number;
  height: number;
}

/**
 * Width over height of the preview, a flat rectangle counting as one pixel
 * high and a thin one as one pixel wide (else no height could be drawn).
 */
export function previewAspect(rect: Pick<ViewRect, 'width' | 'height'>): number {
  return Math.max(1, rect.width) / Math.max(1, rect.height);
}

/** The height of a picture `width` wide in that aspect. */
export function heightForAspect(width: number, aspect: number): number {
  return Math.round(width / aspect);
}

/** The preview's area in a capture of the whole window, whose picture may be scaled against the viewport. */
export function windowCropArea(image: Size, viewport: Size, rect: ViewRect): SourceArea {
  const fx = image.width / Math.max(1, viewport.width);
  const fy = image.height / Math.max(1, viewport.height);
  return {
    x: Math.max(0, Math.floor(rect.left * fx)),
    y: Math.max(0, Math.floor(rect.top * fy)),
    width: Math.max(1, Math.floor(rect.width * fx)),
    height: Math.max(1, Math.floor(rect.height * fy)),
  };
}

/** Above a video the area reaches this much higher, so the player's top edge is in the picture. */
const VIDEO_TOP_MARGIN = 12;

/**
 * The preview's area in a frame of the tab's display stream. Sizes are kept
 * at a pixel or more, as the other routes keep them: a zero-sized preview
 * gives an empty picture, not a canvas that cannot be drawn.
 */
export function streamCropArea(stream: Size, viewport: Size, rect: ViewRect, isVideo: boolean): SourceArea {
  const ex = stream.width / Math.max(1, viewport.width);
  const ey = stream.height / Math.max(1, viewport.height);
  const top = isVideo ? rect.top - VIDEO_TOP_MARGIN : rect.top;
  const height = isVideo ? rect.height + VIDEO_TOP_MARGIN : rect.height;
  return {
    x: rect.left * ex,
    y: top * ey,
    width: Math.max(1, rect.width * ex),
    height: Math.max(1, height * ey),
  };
}

/** The page a PDF snapshot shows: the page asked for, else the page of the line (50 lines a page), else the first. */
export function pdfPageFor(location: { page: number } | { line: number; char: number } | null): number {
  if (location && 'page' in location && location.page >= 1) return location.page;
  if (location && 'line' in location && location.line > 0) return Math.max(1, Math.ceil(location.line / 50));
  return 1;
}

/** A page number the document has: a whole number from 1 to its page count. */
export function clampPdfPage(page: number, pageCount: number): number {
  return Math.min(Math.max(1, Math.floor(page)), pageCount);
}
