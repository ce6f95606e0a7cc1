// The flowchart renderer wraps each label by measuring it a word at a time,
// and each measure is an SVG text of its own that the browser lays out
// anew, the whole drawing with it: a map of 500 nodes costs thousands of
// layouts, most of its export's time. While a drawing renders, its texts are
// measured on a canvas in the font the browser gives them instead, which
// the browser's text layout and the canvas agree on; every other SVG text of
// the page is measured as always.

const rendering = new Set<string>();
let original: SVGTextContentElement['getComputedTextLength'] | null = null;
let context: CanvasRenderingContext2D | null = null;
/** The font of a drawing's texts, by the class of the group they are drawn in. */
const fonts = new Map<string, string>();

function fontOf(element: SVGTextContentElement): string {
  const key = element.closest('g[class]')?.getAttribute('class') ?? '';
  let font = fonts.get(key);
  if (font === undefined) {
    const style = getComputedStyle(element);
    font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    fonts.set(key, font);
  }
  return font;
}

/** Plain text of one font only: words set in bold or italic are measured by the browser. */
const isPlain = (element: SVGTextContentElement) => !element.querySelector('[font-weight="bold"], [font-style="italic"]');

function measure(this: SVGTextContentElement): number {
  const drawing = this.closest('svg')?.id ?? '';
  if (!rendering.has(drawing) || !context || !isPlain(this)) return original!.call(this);
  context.font = fontOf(this);
  return context.measureText(this.textContent ?? '').width;
}

/** Runs the rendering of the drawing `id` with its texts measured on a canvas. */
export async function withCanvasTextMeasure<T>(id: string, render: () => Promise<T>): Promise<T> {
  const prototype = globalThis.SVGTextContentElement?.prototype;
  context ??= document.createElement('canvas').getContext('2d');
  if (!prototype || !context) return render();
  if (rendering.size === 0) {
    original = prototype.getComputedTextLength;
    prototype.getComputedTextLength = measure;
  }
  rendering.add(id);
  try {
    return await render();
  } finally {
    rendering.delete(id);
    if (rendering.size === 0) {
      prototype.getComputedTextLength = original!;
      original = null;
      fonts.clear();
    }
  }
}
