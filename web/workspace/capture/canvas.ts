import { heightForAspect, type SourceArea } from './snapshotGeometry';

export function newCanvas(width: number, height: number): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

function context2d(canvas: HTMLCanvasElement, options?: CanvasRenderingContext2DSettings): CanvasRenderingContext2D {
  const context = canvas.getContext('2d', options);
  if (!context) throw new Error('Canvas 2D context is not available');
  return context;
}

/** A smoothing context of the canvas, for drawing a picture at another size. */
export function smoothContext(canvas: HTMLCanvasElement, options?: CanvasRenderingContext2DSettings): CanvasRenderingContext2D {
  const context = context2d(canvas, options);
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = 'high';
  return context;
}

/** The whole source drawn, smoothed, onto a new canvas `width` wide in the aspect given. */
export function resampleCanvas(source: CanvasImageSource & { width: number; height: number }, width: number, aspect: number): HTMLCanvasElement {
  const canvas = newCanvas(width, heightForAspect(width, aspect));
  smoothContext(canvas).drawImage(source, 0, 0, canvas.width, canvas.height);
  return canvas;
}

/** An area of the source copied into a canvas of the area's size. */
export function cropToCanvas(source: CanvasImageSource, area: SourceArea): HTMLCanvasElement {
  const canvas = newCanvas(Math.round(area.width), Math.round(area.height));
  context2d(canvas).drawImage(source, area.x, area.y, area.width, area.height, 0, 0, canvas.width, canvas.height);
  return canvas;
}

/**
 * Loads a picture; rejects when it fails, or when it has not loaded in time
 * (an address the web view never answers must not hold a capture up).
 */
export function loadImage(address: string, options: { crossOrigin?: string; timeoutMs?: number } = {}): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    let timer: number | undefined;
    const settle = (outcome: () => void) => {
      window.clearTimeout(timer);
      image.onload = image.onerror = null;
      outcome();
    };
    image.onload = () => settle(() => resolve(image));
    image.onerror = () => settle(() => reject(new Error(`Failed to load image ${address.slice(0, 80)}`)));
    if (options.timeoutMs !== undefined) {
      timer = window.setTimeout(() => settle(() => reject(new Error(`Timed out loading image ${address.slice(0, 80)}`))), options.timeoutMs);
    }
    if (options.crossOrigin !== undefined) image.crossOrigin = options.crossOrigin;
    image.src = address;
  });
}

export const wait = (ms: number) => new Promise<void>((resolve) => window.setTimeout(resolve, ms));
