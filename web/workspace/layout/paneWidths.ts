// The workspace's pane widths, in CSS pixels.

/** From this window width up the panes sit in a row; below it they stack. */
export const ROW_LAYOUT_MIN_WIDTH = 900;
export const DEFAULT_LEFT_WIDTH = 400;
export const DEFAULT_RIGHT_WIDTH = 320;
/** Neither dragged pane gets narrower than this. */
export const MIN_DRAGGED_WIDTH = 200;
/** The preview counts as widened above this left width. */
export const EXPANDED_ABOVE = 450;
const EXPANDED_MAX = 960;
const EXPANDED_SHARE = 0.6;

/** The left pane's width with its divider dragged to the pointer's x. */
export function leftWidthAt(pointerX: number): number {
  return Math.max(MIN_DRAGGED_WIDTH, pointerX);
}

/** The right pane's width with its divider dragged to the pointer's x, in a window this wide. */
export function rightWidthAt(pointerX: number, windowWidth: number): number {
  return Math.max(MIN_DRAGGED_WIDTH, windowWidth - pointerX);
}

export function isPreviewExpanded(leftWidth: number): boolean {
  return leftWidth > EXPANDED_ABOVE;
}

/** The left width the preview asks for when it widens or narrows, in a window this wide. */
export function previewWidth(expand: boolean, windowWidth: number): number {
  return expand ? Math.min(EXPANDED_MAX, Math.round(EXPANDED_SHARE * windowWidth)) : DEFAULT_LEFT_WIDTH;
}
