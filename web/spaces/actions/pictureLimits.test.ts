import { saveAs } from 'file-saver';
import toast from 'react-hot-toast';
import { downloadMapPdf, downloadMapPng } from './downloads';
import {
  mapCounts,
  MAX_CANVAS_AREA,
  MAX_CANVAS_SIDE,
  MAX_SOURCE_LENGTH,
  MapTooLargeError,
  pagePictureScale,
  pictureScale,
  PRINT_PIXELS_PER_MM,
  tooLargeToDraw,
} from './pictureLimits';
import { renderMermaidToPng } from './renderMermaid';
import type { ExportSource } from './textExports';

vi.mock('file-saver', () => ({ saveAs: vi.fn() }));
vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn(), loading: vi.fn(() => 'loading-1') }) }));
vi.mock('mermaid', () => ({ default: { initialize: vi.fn(), render: vi.fn() } }));

describe('the scale of the map picture', () => {
  it.each([
    ['a small diagram, at four times its size', 800, 600, 4],
    ['a wide diagram, at twice its size', 5000, 2000, 2],
    ['a long one, at twice its size while it fits', 1137, 20_000, 2 * (1600 / 1137)],
    ['a longer one, as long as a canvas may be', 1137, 40_000, MAX_CANVAS_SIDE / 40_001],
    ['a large square, within the canvas area', 12_000, 12_000, Math.sqrt(MAX_CANVAS_AREA) / 12_001],
  ])('draws %s', (_, width, height, scale) => {
    const drawn = pictureScale(width, height)!;
    expect(drawn).toBeCloseTo(scale, 6);
    expect(Math.round(width * drawn)).toBeLessThanOrEqual(MAX_CANVAS_SIDE);
    expect(Math.round(height * drawn)).toBeLessThanOrEqual(MAX_CANVAS_SIDE);
    expect(Math.round(width * drawn) * Math.round(height * drawn)).toBeLessThanOrEqual(MAX_CANVAS_AREA);
  });

  it.each([
    ['longer than a canvas at its own size', 1137, 107_326],
    ['larger in area than a canvas at its own size', 20_000, 20_000],
  ])('draws nothing of a diagram %s', (_, width, height) => {
    expect(pictureScale(width, height)).toBeNull();
  });
});

describe('the scale of the map document\'s picture', () => {
  const room = { width: 170, height: 212 };
  it.each([
    ['a map as wide as the page, across the text width', 1090, 1167, 'width', 170],
    ['a long map, down the room\'s height', 1137, 40_000, 'height', 212],
  ] as const)('draws %s at 300 pixels to the inch', (_, width, height, side, mm) => {
    const scale = pagePictureScale(width, height, room)!;
    expect(Math.round((side === 'width' ? width : height) * scale)).toBe(Math.round(mm * PRINT_PIXELS_PER_MM));
  });

  it('refuses the maps the saved picture refuses', () => {
    expect(pagePictureScale(1137, 107_326, room)).toBeNull();
  });
});

describe('a map too large for one picture', () => {
  const source: ExportSource = {
    resource: { title: 'Talk', link: '' },
    analysis: { analysis_id: 'a1', hierarchy: { branches: [{ name: 'x'.repeat(MAX_SOURCE_LENGTH), subbranches: [] }] } },
    questions: null,
  };

  it('is refused before the renderer sees it', async () => {
    const { default: mermaid } = await import('mermaid');
    await expect(renderMermaidToPng(`flowchart LR\n  b0["${'x'.repeat(MAX_SOURCE_LENGTH)}"]`)).rejects.toBeInstanceOf(MapTooLargeError);
    expect(mermaid.render).not.toHaveBeenCalled();
  });

  it.each([
    ['the PNG', downloadMapPng, 'Failed to download map: the map is too large to draw as one picture'],
    ['the map document', downloadMapPdf, 'Failed to download map PDF: the map is too large to draw as one picture'],
  ])('saves no file of %s and says why at once, before any layout', async (_, download, message) => {
    const { default: mermaid } = await import('mermaid');
    await download(source);
    expect(toast.error).toHaveBeenCalledWith(message);
    expect(toast.loading).not.toHaveBeenCalled();
    expect(mermaid.render).not.toHaveBeenCalled();
    expect(toast.success).not.toHaveBeenCalled();
    expect(saveAs).not.toHaveBeenCalled();
  });
});

const sized = (branches: number, subs: number, refs: number) =>
  Array.from({ length: branches }, () => ({ subbranches: Array.from({ length: subs }, () => ({ references: Array.from({ length: refs }, () => 'r') })) }));

describe('a map refused from its counts before any layout', () => {
  it.each([
    ['21 branches of 5 sub-branches with 4 references', sized(21, 5, 4), false],
    ['40 branches of 5 sub-branches with 4 references', sized(40, 5, 4), true],
    ['662 references, the longest column a canvas holds at the least', sized(1, 1, 662), false],
    ['663 references', sized(1, 1, 663), true],
    ['700 branches of nothing', sized(700, 0, 0), true],
    ['700 references spread over sub-branches', sized(1, 700, 1), true],
    ['no branches', sized(0, 0, 0), false],
  ])('%s: refused %s', (_, branches, refused) => {
    expect(tooLargeToDraw(mapCounts(branches))).toBe(refused);
  });

  it('counts sub-branches and references that are missing as none', () => {
    expect(mapCounts([{}, { subbranches: [{}, { references: ['a', 'b'] }] }])).toEqual({ branches: 2, subbranches: 2, references: 2 });
  });
});
