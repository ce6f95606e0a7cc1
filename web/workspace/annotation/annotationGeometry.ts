import { DEFAULT_FONT_SIZE, MAX_FONT_SIZE, MIN_FONT_SIZE, type AnnotationChanges, type ScreenshotAnnotation } from './annotationRecords';

export interface Point {
  x: number;
  y: number;
}

/** The picture's box on screen, in px. */
export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export type RectCorner = 'rect-top-left' | 'rect-top-right' | 'rect-bottom-left' | 'rect-bottom-right';
export type HandleName = 'arrow-start' | 'arrow-middle' | 'arrow-end' | RectCorner | 'text-size';

/** A pointer's place in percent of the box. */
export function toPercent(client: Point, box: Box): Point {
  return { x: ((client.x - box.left) / box.width) * 100, y: ((client.y - box.top) / box.height) * 100 };
}

const px = (percent: number, size: number) => (percent / 100) * size;

export const textSize = (mark: Pick<ScreenshotAnnotation, 'fontSize'>) => mark.fontSize || DEFAULT_FONT_SIZE;

function distanceToSegment(p: Point, a: Point, b: Point): number {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  const lengthSquared = dx * dx + dy * dy;
  const t = lengthSquared === 0 ? 0 : Math.max(0, Math.min(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared));
  return Math.hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

/** Whether a point (px within the box) is on the mark. */
export function hits(mark: ScreenshotAnnotation, point: Point, box: Pick<Box, 'width' | 'height'>): boolean {
  const x = px(mark.x, box.width);
  const y = px(mark.y, box.height);
  switch (mark.type) {
    case 'arrow':
      return distanceToSegment(point, { x, y }, { x: px(mark.endX ?? mark.x, box.width), y: px(mark.endY ?? mark.y, box.height) }) < 15;
    case 'rectangle':
      return point.x >= x && point.x <= x + px(mark.width ?? 0, box.width) && point.y >= y && point.y <= y + px(mark.height ?? 0, box.height);
    case 'text': {
      const size = textSize(mark);
      const width = Math.max((mark.text ?? '').length * size * 0.6, 50);
      return point.x >= x - 10 && point.x <= x + width + 10 && point.y >= y - 10 && point.y <= y + 1.5 * size + 10;
    }
  }
}

/** The first mark in list order that the point is on. */
export function markAt(marks: ScreenshotAnnotation[], point: Point, box: Pick<Box, 'width' | 'height'>): ScreenshotAnnotation | undefined {
  return marks.find((mark) => hits(mark, point, box));
}

/** A rectangle spanning two points, whichever way it was dragged. */
export function spanRect(a: Point, b: Point) {
  return { x: Math.min(a.x, b.x), y: Math.min(a.y, b.y), width: Math.abs(b.x - a.x), height: Math.abs(b.y - a.y) };
}

/** Whether a drawn shape is big enough to keep: an arrow of length 1 or more, a rectangle 1 % or more each way. */
export function isKeptShape(mark: Pick<ScreenshotAnnotation, 'type' | 'x' | 'y' | 'endX' | 'endY' | 'width' | 'height'>): boolean {
  if (mark.type === 'arrow') return Math.hypot((mark.endX ?? mark.x) - mark.x, (mark.endY ?? mark.y) - mark.y) >= 1;
  if (mark.type === 'rectangle') return (mark.width ?? 0) >= 1 && (mark.height ?? 0) >= 1;
  return true;
}

const MIN_SPAN = 0.1;

/** A rectangle with one corner dragged to the pointer, kept inside the picture and at least 0.1 % each way. */
export function dragCorner(mark: ScreenshotAnnotation, corner: RectCorner, pointer: Point): AnnotationChanges {
  let left = mark.x;
  let top = mark.y;
  let right = mark.x + (mark.width ?? 0);
  let bottom = mark.y + (mark.height ?? 0);
  if (corner.endsWith('left')) left = Math.max(0, Math.min(pointer.x, right - MIN_SPAN));
  else right = Math.min(100, Math.max(pointer.x, left + MIN_SPAN));
  if (corner.startsWith('rect-top')) top = Math.max(0, Math.min(pointer.y, bottom - MIN_SPAN));
  else bottom = Math.min(100, Math.max(pointer.y, top + MIN_SPAN));
  return { x: left, y: top, width: right - left, height: bottom - top };
}

/** The text size after its handle moved from `startY` to `pointerY` (px), 8 to 72. */
export function resizedText(sizeAtPress: number, startY: number, pointerY: number, boxHeight: number, viewportHeight: number): number {
  const ratio = boxHeight / viewportHeight || 1;
  const d = (pointerY - startY) / ratio;
  return Math.min(MAX_FONT_SIZE, Math.max(MIN_FONT_SIZE, sizeAtPress + Math.round(d / 5)));
}

/** The two back corners of an arrow's head: `back` px from the tip at 30° either side of the line. */
export function arrowHead(from: Point, tip: Point, back: number): [Point, Point] {
  const angle = Math.atan2(tip.y - from.y, tip.x - from.x);
  const side = Math.PI / 6;
  return [
    { x: tip.x - back * Math.cos(angle - side), y: tip.y - back * Math.sin(angle - side) },
    { x: tip.x - back * Math.cos(angle + side), y: tip.y - back * Math.sin(angle + side) },
  ];
}

/** A mark moved so that its origin is at the point; an arrow's end moves with it. */
export function movedTo(mark: ScreenshotAnnotation, origin: Point): AnnotationChanges {
  if (mark.type !== 'arrow') return { x: origin.x, y: origin.y };
  const dx = origin.x - mark.x;
  const dy = origin.y - mark.y;
  return { x: origin.x, y: origin.y, endX: (mark.endX ?? mark.x) + dx, endY: (mark.endY ?? mark.y) + dy };
}
