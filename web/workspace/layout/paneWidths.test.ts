import { describe, expect, it } from 'vitest';
import { isPreviewExpanded, leftWidthAt, previewWidth, rightWidthAt } from './paneWidths';

describe('pane widths', () => {
  it.each([
    [true, 1400, 840],
    [true, 2000, 960],
    [true, 1601, 960],
    [true, 1001, 601],
    [false, 1400, 400],
    [false, 2000, 400],
  ])('expand %s in a window %i wide gives %i', (expand, windowWidth, width) => {
    expect(previewWidth(expand, windowWidth)).toBe(width);
  });

  it.each([
    [450, false],
    [451, true],
    [400, false],
    [960, true],
  ])('a left width of %i counts as expanded: %s', (width, expanded) => {
    expect(isPreviewExpanded(width)).toBe(expanded);
  });

  it('keeps a dragged pane at least 200 wide', () => {
    expect([leftWidthAt(150), leftWidthAt(200), leftWidthAt(612)]).toEqual([200, 200, 612]);
    expect([rightWidthAt(1300, 1400), rightWidthAt(900, 1400), rightWidthAt(1500, 1400)]).toEqual([200, 500, 200]);
  });
});
