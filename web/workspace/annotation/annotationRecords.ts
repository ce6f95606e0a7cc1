// The marks drawn over a snapshot. Positions are in percent of the displayed
// picture, so the marks stay in place at any size the dialog shows it.

export type AnnotationTool = 'none' | 'arrow' | 'rectangle' | 'text';

export const ANNOTATION_COLORS = ['#ff0000', '#00ff00', '#0000ff', '#ffff00'] as const;

export const DEFAULT_COLOR = ANNOTATION_COLORS[0];
export const DEFAULT_STROKE_WIDTH = 3;
export const DEFAULT_FONT_SIZE = 16;
export const MIN_FONT_SIZE = 8;
export const MAX_FONT_SIZE = 72;

export interface ScreenshotAnnotation {
  /** "screenshot-annotation-", the time in milliseconds, "-" and 9 random base-36 characters. */
  id: string;
  type: Exclude<AnnotationTool, 'none'>;
  /** Arrow start, rectangle top-left corner or text anchor. */
  x: number;
  y: number;
  endX?: number;
  endY?: number;
  /** A rectangle's size, both positive. */
  width?: number;
  height?: number;
  text?: string;
  /** On-screen text size in px, 8 to 72. */
  fontSize?: number;
  color: string;
  strokeWidth: number;
  /** ISO 8601: when the mark was completed. */
  createdAt: string;
  resourceId: string;
}

/** A mark as the layer hands it over, before the preview names and dates it. */
export type AnnotationDraft = Omit<ScreenshotAnnotation, 'id' | 'createdAt' | 'resourceId'>;

export type AnnotationChanges = Partial<Omit<ScreenshotAnnotation, 'id' | 'type'>>;

export function annotationId(now = Date.now()): string {
  return `screenshot-annotation-${now}-${Math.random().toString(36).slice(2, 11).padEnd(9, '0')}`;
}
