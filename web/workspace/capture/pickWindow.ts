import type { CapturableWindow } from '../../foundation/bridge';

export const PRODUCT_WINDOW_TITLE = 'Brambleworth';

/**
 * The product's own window among the capturable ones: the one titled with
 * the product name, else the first whose title holds it. Any other window
 * belongs to another application, and its picture must never be shown or
 * uploaded, so without either there is none.
 */
export function pickAppWindow(windows: CapturableWindow[]): CapturableWindow {
  const exact = windows.find((w) => w.title === PRODUCT_WINDOW_TITLE);
  const containing = exact ?? windows.find((w) => w.title.includes(PRODUCT_WINDOW_TITLE));
  if (!containing) throw new Error('No screenshotable windows found');
  return containing;
}
