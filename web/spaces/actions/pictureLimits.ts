/**
 * How large a map the picture exports can draw. Chromium and WebKitGTK both
 * draw a canvas up to 65,535 pixels on a side and 16,384 × 16,384 in area;
 * past that the canvas answers "data:," for its picture. The renderer's own
 * limits are set far above what fits there, so that it never draws its
 * error picture in place of a long map: a longer source is refused here.
 */
export const MAX_CANVAS_SIDE = 65_535;
export const MAX_CANVAS_AREA = 16_384 * 16_384;
export const MAX_SOURCE_LENGTH = 1_000_000;
export const MAX_EDGES = 5_000;

/** A map that cannot be drawn as one picture with its labels at least at their own size. */
export class MapTooLargeError extends Error {
  constructor() {
    super('the map is too large to draw as one picture');
    this.name = 'MapTooLargeError';
  }
}

/**
 * The scale of a diagram's picture: twice the largest of 1600 / width,
 * 1200 / height and 1, or less where that canvas could not be drawn; null
 * when even the diagram's own size could not.
 */
export function pictureScale(width: number, height: number): number | null {
  const wanted = 2 * Math.max(1600 / width, 1200 / height, 1);
  // One pixel more each way keeps the rounded canvas within the limits.
  const fits = Math.min(
    MAX_CANVAS_SIDE / (width + 1),
    MAX_CANVAS_SIDE / (height + 1),
    Math.sqrt(MAX_CANVAS_AREA / ((width + 1) * (height + 1))),
  );
  if (wanted <= fits) return wanted;
  return fits >= 1 ? fits : null;
}

/**
 * The least a flowchart node and the gap below it take in the picture, as
 * the renderer lays the map out with the settings of renderMermaid.ts: a
 * node of one line of text is 49 units high, nodes of one column stand 50
 * apart, and the diagram has 8 of padding above and below.
 */
const MIN_NODE_HEIGHT = 49;
const NODE_SPACING = 50;
const DIAGRAM_PADDING = 16;

/** The parts of a map that the picture's size follows. */
export interface MapCounts {
  branches: number;
  subbranches: number;
  references: number;
}

export function mapCounts(branches: readonly { subbranches?: readonly { references?: readonly unknown[] }[] }[]): MapCounts {
  let subbranches = 0;
  let references = 0;
  for (const branch of branches) {
    for (const sub of branch.subbranches ?? []) {
      subbranches += 1;
      references += sub.references?.length ?? 0;
    }
  }
  return { branches: branches.length, subbranches, references };
}

/**
 * Whether a map is too large for one picture, told from its counts before
 * any layout: the map is laid out in three columns (branches, sub-branches,
 * references), and the longest column is at least that many one-line nodes
 * with their gaps, whatever their texts. A map whose longest column could
 * not be drawn even at its own size is refused at once; one that only its
 * layout shows to be too large is still refused after it. (A column that
 * fits holds far fewer nodes than the renderer's edge limit.)
 */
export function tooLargeToDraw({ branches, subbranches, references }: MapCounts): boolean {
  const column = Math.max(branches, subbranches, references);
  const leastHeight = column * MIN_NODE_HEIGHT + Math.max(0, column - 1) * NODE_SPACING + DIAGRAM_PADDING;
  return pictureScale(1, leastHeight) === null;
}

/** Pixels to a millimetre of a picture printed at 300 to the inch. */
export const PRINT_PIXELS_PER_MM = 300 / 25.4;

/** Room for a picture on a page, in millimetres. */
export interface PictureRoom {
  width: number;
  height: number;
}

/**
 * The scale of a map's picture for its A4 page, which shrinks the picture
 * into its room there: pixels enough for 300 to the inch of what it fills,
 * never more than the saved picture has. jsPDF reads a PNG back and
 * compresses it again in script, so the saved picture's 478 to the inch
 * (3200 pixels over 170 mm, and far more for a long map) cost seconds for
 * detail no page shows. Null where the saved picture could not be drawn
 * either, so that both exports refuse the same maps.
 */
export function pagePictureScale(width: number, height: number, room: PictureRoom): number | null {
  const saved = pictureScale(width, height);
  if (saved === null) return null;
  return Math.min(saved, Math.min(room.width / width, room.height / height) * PRINT_PIXELS_PER_MM);
}
