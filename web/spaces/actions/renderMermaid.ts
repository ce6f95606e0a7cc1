import { oneLine } from './mapFlowchart';
import { MAX_EDGES, MAX_SOURCE_LENGTH, MapTooLargeError, pictureScale } from './pictureLimits';
import { withCanvasTextMeasure } from './textMeasure';

/** A rendered diagram: a PNG data address and its size in pixels. */
export interface RenderedDiagram {
  dataUrl: string;
  width: number;
  height: number;
}

// Characters of a label that the renderer would not show as typed, or would
// read as more than text: the flowchart grammar has no escape for a double
// quote (it ends the label, and its entity "#quot;" comes out of SVG text as
// the letters "&quot;"), the sanitiser drops anything shaped like a tag
// ("<Route path=…>"), "#…;" is read as an entity code, a label that begins
// with a backtick as Markdown, and "%%" anywhere in the source begins a
// directive, which sets the renderer's configuration. They pass the renderer
// as private-use characters and go back into the SVG as written here.
const HELD_BACK: [character: string, stand: string, written: string][] = [
  ['"', '\uE000', '&quot;'],
  ['<', '\uE001', '&lt;'],
  ['>', '\uE002', '&gt;'],
  ['%', '\uE003', '%'],
  ['#', '\uE004', '#'],
  ['`', '\uE005', '`'],
];

/** The label text inside a flowchart node's quotes on the way to the renderer. */
export function renderLabel(text: string): string {
  let label = text.replace(/[\uE000-\uE005]/g, '');
  for (const [character, stand] of HELD_BACK) label = label.replaceAll(character, stand);
  return oneLine(label).trim();
}

/** The rendered SVG with the characters `renderLabel` held back written back. */
export function restoreLabels(svg: string): string {
  let restored = svg;
  for (const [, stand, written] of HELD_BACK) restored = restored.replaceAll(stand, written);
  return restored;
}

const DEFAULT_SIZE = { width: 800, height: 600 };

/** The diagram's own size from its viewBox, and the svg tag's width and height set to it. */
export function sizedSvg(svg: string): { svg: string; width: number; height: number } {
  const viewBox = /<svg[^>]*\sviewBox="([^"]*)"/.exec(svg)?.[1];
  const numbers = viewBox?.trim().split(/[\s,]+/).map(Number) ?? [];
  if (numbers.length !== 4 || !(numbers[2] > 0) || !(numbers[3] > 0) || !Number.isFinite(numbers[2]) || !Number.isFinite(numbers[3])) {
    return { svg, ...DEFAULT_SIZE };
  }
  const width = Math.round(numbers[2]);
  const height = Math.round(numbers[3]);
  const resized = svg.replace(/<svg\b[^>]*>/, (tag) => {
    const withoutSize = tag.replace(/\s(width|height)="[^"]*"/g, '');
    return withoutSize.replace(/^<svg/, `<svg width="${width}" height="${height}"`);
  });
  return { svg: resized, width, height };
}

/** Left-aligns every label inside its node's shape, 8 units in from the shape's left edge. */
export function alignLabels(svg: string): string {
  try {
    const doc = new DOMParser().parseFromString(svg, 'image/svg+xml');
    if (doc.querySelector('parsererror')) return svg;
    for (const node of doc.querySelectorAll('g.node')) {
      const shape = node.querySelector('rect, polygon, path');
      for (const text of node.querySelectorAll('text')) {
        text.setAttribute('text-anchor', 'start');
        if (text.hasAttribute('x') && shape) text.setAttribute('x', String(Number(shape.getAttribute('x') ?? 0) + 8));
      }
    }
    return new XMLSerializer().serializeToString(doc);
  } catch {
    return svg;
  }
}

function base64Utf8(text: string): string {
  const bytes = new TextEncoder().encode(text);
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary);
}

function loadImage(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('Failed to load rendered Mermaid image'));
    image.src = src;
  });
}

let mermaidReady: Promise<typeof import('mermaid').default> | null = null;

// Settings that a directive in a source may not change, beside the
// renderer's own secure ones: those that would turn labels into HTML or style
// the picture (a style can fetch what it names, at render time).
const SECURE_SETTINGS = ['htmlLabels', 'flowchart', 'themeCSS', 'themeVariables', 'fontFamily', 'altFontFamily'];

/**
 * Labels come from analyses of outside pages, and the page holds the session
 * and the desktop bridge: the renderer runs strict (no HTML, no click
 * handlers), which the exports never need, and no directive may change that.
 * Labels are SVG text, not HTML: WebKit taints a canvas that draws an SVG
 * holding HTML, and the label alignment works on SVG text. A source the
 * renderer cannot take is an error, never its error picture saved as the map.
 */
function loadMermaid() {
  mermaidReady ??= import('mermaid').then(({ default: mermaid }) => {
    mermaid.initialize({
      startOnLoad: false,
      theme: 'neutral',
      securityLevel: 'strict',
      secure: SECURE_SETTINGS,
      htmlLabels: false,
      maxTextSize: MAX_SOURCE_LENGTH,
      maxEdges: MAX_EDGES,
      suppressErrorRendering: true,
      flowchart: { curve: 'step', wrappingWidth: 300, htmlLabels: false },
    });
    return mermaid;
  });
  return mermaidReady;
}

async function renderSvg(source: string): Promise<string> {
  // Past its text limit the renderer draws a message in place of the map.
  if (source.length > MAX_SOURCE_LENGTH) throw new MapTooLargeError();
  const mermaid = await loadMermaid();
  const id = `mermaid-pdf-${Date.now()}-${Math.random().toString(36).slice(2)}`;
  try {
    return (await withCanvasTextMeasure(id, () => mermaid.render(id, source))).svg;
  } catch (error) {
    if (error instanceof Error && /edge limit exceeded/i.test(error.message)) throw new MapTooLargeError();
    throw error;
  }
}

/** The scale to draw a diagram of this size at, or null for one that cannot be drawn. */
export type PictureScale = (width: number, height: number) => number | null;

/** A diagram drawn on a canvas, ready to be encoded. */
interface DrawnDiagram {
  canvas: HTMLCanvasElement;
  width: number;
  height: number;
}

/**
 * Draws a flowchart, by default at least 3200 pixels wide or 2400 high, at
 * twice its own size or more, or, for a map too long for that canvas, the
 * largest canvas the browser draws; a map that would not fit even at its own
 * size is refused with `MapTooLargeError`. `scale` draws it at another scale
 * (the map document's page). The SVG picture is let go once drawn.
 */
async function drawDiagram(source: string, scale: PictureScale): Promise<DrawnDiagram> {
  const rendered = await renderSvg(source);
  if (!rendered) throw new Error('Mermaid did not return SVG');
  const sized = sizedSvg(restoreLabels(rendered));
  const svg = alignLabels(sized.svg);
  const image = await loadImage(`data:image/svg+xml;base64,${base64Utf8(svg)}`);
  try {
    let { width, height } = sized;
    if (image.naturalWidth > 0 && image.naturalHeight > 0) {
      width = image.naturalWidth;
      height = image.naturalHeight;
    }
    const drawn = scale(width, height);
    if (drawn === null) throw new MapTooLargeError();
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(width * drawn);
    canvas.height = Math.round(height * drawn);
    const context = canvas.getContext('2d');
    if (!context) throw new Error('Canvas 2d context not available');
    context.scale(drawn, drawn);
    context.drawImage(image, 0, 0);
    return { canvas, width: canvas.width, height: canvas.height };
  } finally {
    image.removeAttribute('src');
  }
}

/** Gives the canvas's pixels back now, not when the page's memory is next collected. */
function release(canvas: HTMLCanvasElement) {
  canvas.width = 0;
  canvas.height = 0;
}

/** Renders a flowchart to a PNG data address (see `drawDiagram` for its size). */
export async function renderMermaidToPng(source: string, scale: PictureScale = pictureScale): Promise<RenderedDiagram> {
  const { canvas, width, height } = await drawDiagram(source, scale);
  try {
    const dataUrl = canvas.toDataURL('image/png');
    // A browser with a smaller canvas limit answers "data:," for the picture.
    if (!dataUrl.startsWith('data:image/png;base64,')) throw new MapTooLargeError();
    return { dataUrl, width, height };
  } finally {
    release(canvas);
  }
}

/**
 * Renders a flowchart to a PNG file's bytes, encoded by the browser off the
 * page's script and never held as text: the saved picture of a long map is
 * tens of megabytes.
 */
export async function renderMermaidToPngBlob(source: string): Promise<Blob> {
  const { canvas } = await drawDiagram(source, pictureScale);
  try {
    const png = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/png'));
    // A browser with a smaller canvas limit gives no picture at all.
    if (!png || png.size === 0) throw new MapTooLargeError();
    return png;
  } finally {
    release(canvas);
  }
}
