// Whether a snapshot came out blank, judged from the centre of the picture
// only: a patch of at most 80 × 80 pixels, read fast even from a canvas
// 3840 pixels wide.

const PATCH = 80;
const MIN_PATCH = 4;
const THRESHOLD = 0.9;

export interface Pixels {
  data: ArrayLike<number>;
  width: number;
  height: number;
}

/** The few canvas calls the tests read; a real canvas has them all. */
type ReadableCanvas = Pick<HTMLCanvasElement, 'width' | 'height' | 'getContext'>;

type PixelTest = (r: number, g: number, b: number, a: number) => boolean;

const isWhite: PixelTest = (r, g, b) => r > 248 && g > 248 && b > 248;
const isEmpty: PixelTest = (r, g, b, a) => a < 8 || (r < 8 && g < 8 && b < 8);

/** The share of the pixels that pass the test. */
function shareOf(pixels: Pixels, test: PixelTest): number {
  const count = pixels.width * pixels.height;
  if (count === 0) return 0;
  let hits = 0;
  for (let i = 0; i < count * 4; i += 4) {
    if (test(pixels.data[i], pixels.data[i + 1], pixels.data[i + 2], pixels.data[i + 3])) hits++;
  }
  return hits / count;
}

/**
 * The central patch's pixels, or null when the canvas cannot tell: a patch
 * under 4 pixels either way, no 2D context, or a canvas tainted by another
 * origin's picture, whose pixels may not be read. Such a canvas counts as
 * not blank.
 */
function centralPatch(canvas: ReadableCanvas): Pixels | null {
  const width = Math.min(PATCH, canvas.width);
  const height = Math.min(PATCH, canvas.height);
  if (width < MIN_PATCH || height < MIN_PATCH) return null;
  const context = canvas.getContext('2d', { willReadFrequently: true }) as CanvasRenderingContext2D | null;
  if (!context) return null;
  try {
    const left = Math.floor((canvas.width - width) / 2);
    const top = Math.floor((canvas.height - height) / 2);
    return context.getImageData(left, top, width, height);
  } catch {
    return null;
  }
}

function centreHolds(canvas: ReadableCanvas, test: PixelTest): boolean {
  const patch = centralPatch(canvas);
  return patch !== null && shareOf(patch, test) >= THRESHOLD;
}

export const isMostlyWhite = (canvas: ReadableCanvas): boolean => centreHolds(canvas, isWhite);
export const isMostlyEmpty = (canvas: ReadableCanvas): boolean => centreHolds(canvas, isEmpty);
