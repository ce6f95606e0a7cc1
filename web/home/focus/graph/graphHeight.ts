/** The graph box's height in pixels for a window of the given inner height. */
export function focusGraphHeight(windowHeight: number): number {
  if (windowHeight >= 1000) return Math.min(720, windowHeight - 200);
  if (windowHeight >= 800) return Math.min(640, windowHeight - 220);
  return 520;
}
