import { describe, expect, it } from 'vitest';
import { ShellRejection } from '../../foundation/bridge';
import { isMostlyEmpty, isMostlyWhite } from './blankCanvas';
import { captureErrorMessage } from './captureErrors';
import { pickAppWindow } from './pickWindow';
import { toRawPdfUrl } from './rawPdfUrl';
import { clampPdfPage, heightForAspect, pdfPageFor, previewAspect, SNAPSHOT_WIDTH, streamCropArea, windowCropArea } from './snapshotGeometry';
import { fileAddress } from './windowRoute';

const win = (id: number, title: string) => ({ id, title, name: title, appName: 'app' });

describe('the window a capture takes', () => {
  it.each([
    ['the exact title, though a containing one comes first', [win(1, 'Brambleworth helper'), win(2, 'Brambleworth')], 2],
    ['the first whose title holds the name', [win(1, 'Mail'), win(2, 'Notes — Brambleworth'), win(3, 'Brambleworth helper')], 2],
  ])('%s', (_case, windows, id) => {
    expect(pickAppWindow(windows).id).toBe(id);
  });

  it.each([
    ['none of them is the product', [win(1, 'Mail'), win(2, 'Passwords')]],
    ['no window at all', []],
  ])('refuses when %s', (_case, windows) => {
    expect(() => pickAppWindow(windows)).toThrow('No screenshotable windows found');
  });
});

describe('snapshot sizes', () => {
  it('crops the preview out of a window captured at twice the viewport and scales it to the snapshot width', () => {
    const rect = { left: 400, top: 100, width: 960, height: 600 };
    expect(windowCropArea({ width: 2560, height: 1600 }, { width: 1280, height: 800 }, rect)).toEqual({ x: 800, y: 200, width: 1920, height: 1200 });
    expect([SNAPSHOT_WIDTH, heightForAspect(SNAPSHOT_WIDTH, previewAspect(rect))]).toEqual([3840, 2400]);
  });

  it('gives a 400 × 300 preview 3840 × 2880', () => {
    expect(heightForAspect(SNAPSHOT_WIDTH, previewAspect({ width: 400, height: 300 }))).toBe(2880);
  });

  it('keeps areas and heights at a pixel or more for a preview of no size', () => {
    expect(windowCropArea({ width: 100, height: 100 }, { width: 0, height: 0 }, { left: -5, top: -5, width: 0, height: 0 })).toEqual({ x: 0, y: 0, width: 1, height: 1 });
    expect(streamCropArea({ width: 1920, height: 1080 }, { width: 1920, height: 1080 }, { left: 10, top: 10, width: 0, height: 0 }, false)).toMatchObject({ width: 1, height: 1 });
    expect(Number.isFinite(heightForAspect(SNAPSHOT_WIDTH, previewAspect({ width: 0, height: 0 })))).toBe(true);
  });

  it('reaches 12 px higher over a video in the stream', () => {
    const rect = { left: 100, top: 112, width: 800, height: 450 };
    expect(streamCropArea({ width: 2560, height: 1600 }, { width: 1280, height: 800 }, rect, true)).toEqual({ x: 200, y: 200, width: 1600, height: 924 });
    expect(streamCropArea({ width: 2560, height: 1600 }, { width: 1280, height: 800 }, rect, false)).toEqual({ x: 200, y: 224, width: 1600, height: 900 });
  });
});

describe('the PDF page a snapshot shows', () => {
  it.each([
    [{ page: 3 }, 3],
    [{ page: 0 }, 1],
    [{ line: 75, char: 0 }, 2],
    [{ line: 0, char: 4 }, 1],
    [null, 1],
  ])('%j → page %i', (location, page) => {
    expect(pdfPageFor(location)).toBe(page);
  });

  it.each([
    [40, 12, 12],
    [2.7, 12, 2],
    [0, 12, 1],
  ])('page %d of %d is page %d', (page, count, shown) => {
    expect(clampPdfPage(page, count)).toBe(shown);
  });

  it.each([
    ['https://github.com/acme/papers/blob/main/docs/Tides.PDF', 'https://raw.githubusercontent.com/acme/papers/main/docs/Tides.PDF'],
    ['  https://example.org/paper.pdf  ', 'https://example.org/paper.pdf'],
    ['https://raw.githubusercontent.com/acme/papers/main/notes', 'https://raw.githubusercontent.com/acme/papers/main/notes'],
    ['https://github.com/acme/papers/tree/main/paper.pdf', 'https://github.com/acme/papers/tree/main/paper.pdf'],
    ['https://example.org/paper', 'https://example.org/paper.pdf'],
    ['   ', '   '],
  ])('reads %s from %s', (link, address) => {
    expect(toRawPdfUrl(link)).toBe(address);
  });
});

/** A canvas whose centre reads as `pixels` (RGBA tuples, repeated to fill the patch). */
function fakeCanvas(width: number, height: number, fill: (i: number) => [number, number, number, number]) {
  return {
    width,
    height,
    getContext: () => ({
      getImageData: (_x: number, _y: number, w: number, h: number) => {
        const data = new Uint8ClampedArray(w * h * 4);
        for (let i = 0; i < w * h; i++) data.set(fill(i), i * 4);
        return { data, width: w, height: h };
      },
    }),
  } as unknown as HTMLCanvasElement;
}

describe('blank snapshots', () => {
  const WHITE: [number, number, number, number] = [255, 255, 255, 255];
  const GREY: [number, number, number, number] = [128, 128, 128, 255];
  // The patch is 80 × 80 = 6400 pixels: 90 % is 5760.
  it.each([
    ['90 % white', (i: number) => (i < 5760 ? WHITE : GREY), true, false],
    ['89 % white', (i: number) => (i < 5696 ? WHITE : GREY), false, false],
    ['transparent', () => [0, 0, 0, 0] as [number, number, number, number], false, true],
    ['dark', () => [7, 7, 7, 255] as [number, number, number, number], false, true],
    ['a picture', () => GREY, false, false],
  ])('%s', (_case, fill, white, empty) => {
    const canvas = fakeCanvas(3840, 2160, fill);
    expect([isMostlyWhite(canvas), isMostlyEmpty(canvas)]).toEqual([white, empty]);
  });

  it('takes a canvas it cannot read as not blank: 3 pixels wide, no context, tainted', () => {
    const tainted = {
      width: 100,
      height: 100,
      getContext: () => ({
        getImageData: () => {
          throw new DOMException('tainted', 'SecurityError');
        },
      }),
    } as unknown as HTMLCanvasElement;
    for (const canvas of [fakeCanvas(3, 3, () => [0, 0, 0, 0]), { width: 100, height: 100, getContext: () => null } as unknown as HTMLCanvasElement, tainted]) {
      expect([isMostlyWhite(canvas), isMostlyEmpty(canvas)]).toEqual([false, false]);
    }
  });
});

describe('what a failed capture says', () => {
  it.each([
    [new DOMException('denied', 'NotAllowedError'), 'Please allow screen capture permission to take a screenshot'],
    [new DOMException('none', 'NotFoundError'), 'Screen capture not supported in this browser'],
    [new Error('Window screenshot capture returned empty frame'), 'Failed to capture screenshot: Window screenshot capture returned empty frame'],
    [new ShellRejection('Window not found'), 'An unexpected error occurred while capturing'],
    ['Command screenshots:capture_window not allowed by ACL', 'An unexpected error occurred while capturing'],
  ])('%s', (failure, toast) => {
    expect(captureErrorMessage(failure)).toBe(toast);
  });
});

describe('the capture file as an address', () => {
  it.each([
    ['/home/ada/.local/share/app/captures/window-7.png', 'file:///home/ada/.local/share/app/captures/window-7.png'],
    ['/tmp/my captures/window 7.png', 'file:///tmp/my%20captures/window%207.png'],
    ['C:\\Users\\ada\\window-7.png', 'file:///C:/Users/ada/window-7.png'],
  ])('%s', (path, address) => {
    expect(fileAddress(path)).toBe(address);
  });
});
