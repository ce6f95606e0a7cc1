import { act, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FloatingAgentsCanvas } from './FloatingAgentsCanvas';
import { SpaceCanvas } from './SpaceCanvas';

// jsdom has no 2D canvas, no image loading and no frames: each is replaced by
// a fake the test drives, so the lifecycle can be followed frame by frame.

const frames = new Map<number, FrameRequestCallback>();
let nextFrame = 1;
const pictures: FakeImage[] = [];
const draws: { width: number; height: number; avatars: number }[] = [];
/** Where each frame drew each avatar. */
const placed: { x: number; y: number }[][] = [];

class FakeImage {
  onload: (() => void) | null = null;
  onerror: (() => void) | null = null;
  src = '';
  constructor() {
    pictures.push(this);
  }
}

function fakeContext(canvas: HTMLCanvasElement) {
  let avatars = 0;
  return {
    canvas,
    clearRect: () => {
      if (canvas.className !== 'floating-agents-canvas') return;
      draws.push({ width: canvas.width, height: canvas.height, avatars: (avatars = 0) });
      placed.push([]);
    },
    drawImage: (_picture: unknown, x: number, y: number) => {
      if (canvas.className !== 'floating-agents-canvas') return;
      draws[draws.length - 1].avatars = ++avatars;
      placed[placed.length - 1].push({ x, y });
    },
    fillRect: () => {},
    beginPath: () => {},
    arc: () => {},
    fill: () => {},
    createRadialGradient: () => ({ addColorStop: () => {} }),
  };
}

function runFrame() {
  const pending = [...frames.entries()];
  frames.clear();
  act(() => pending.forEach(([, callback]) => callback(performance.now())));
}

function setWindowSize(width: number, height: number) {
  Object.assign(window, { innerWidth: width, innerHeight: height });
}

beforeEach(() => {
  frames.clear();
  pictures.length = 0;
  draws.length = 0;
  placed.length = 0;
  setWindowSize(1280, 800);
  vi.stubGlobal('Image', FakeImage);
  vi.stubGlobal('createImageBitmap', (source: unknown) => Promise.resolve({ source }));
  vi.stubGlobal('requestAnimationFrame', (callback: FrameRequestCallback) => {
    frames.set(nextFrame, callback);
    return nextFrame++;
  });
  vi.stubGlobal('cancelAnimationFrame', (id: number) => frames.delete(id));
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(function (this: HTMLCanvasElement) {
    return fakeContext(this) as never;
  });
});

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

async function loadPictures() {
  await act(async () => pictures.forEach((p) => p.onload?.()));
}

describe('FloatingAgentsCanvas', () => {
  it('loads the three pictures and starts only once all of them have loaded', async () => {
    render(<FloatingAgentsCanvas />);
    expect(pictures).toHaveLength(3);
    await act(async () => pictures.slice(0, 2).forEach((p) => p.onload?.()));
    expect(frames.size).toBe(0);
    await act(async () => pictures[2].onload?.());
    expect(frames.size).toBe(1);
    runFrame();
    expect(draws).toEqual([{ width: 1280, height: 800, avatars: 3 }]);
  });

  it('draws two avatars in a window 768 px wide at opening, and after widening still two, where they were', async () => {
    setWindowSize(768, 600);
    render(<FloatingAgentsCanvas />);
    await loadPictures();
    runFrame();
    act(() => {
      setWindowSize(1920, 1080);
      window.dispatchEvent(new Event('resize'));
    });
    runFrame();
    expect(draws).toEqual([
      { width: 768, height: 600, avatars: 2 },
      { width: 1920, height: 1080, avatars: 2 },
    ]);
    // One frame moves an avatar by at most 3 px and bobs it by a hair: the resize drew nothing anew.
    placed[1].forEach((point, i) => {
      expect(Math.abs(point.x - placed[0][i].x)).toBeLessThanOrEqual(3);
      expect(Math.abs(point.y - placed[0][i].y)).toBeLessThanOrEqual(3.1);
    });
  });

  it('never starts when closed before the pictures have loaded, and leaves no resize listener', async () => {
    const removed = vi.spyOn(window, 'removeEventListener');
    const { unmount } = render(<FloatingAgentsCanvas />);
    unmount();
    expect(removed).toHaveBeenCalledWith('resize', expect.any(Function));
    await loadPictures();
    expect(frames.size).toBe(0);
  });

  it('stops its frame loop when closed', async () => {
    const { unmount } = render(<FloatingAgentsCanvas />);
    await loadPictures();
    runFrame();
    expect(frames.size).toBe(1);
    unmount();
    expect(frames.size).toBe(0);
  });

  it('stays clear when a picture fails to load', async () => {
    render(<FloatingAgentsCanvas />);
    await act(async () => {
      pictures[0].onerror?.();
      pictures.slice(1).forEach((p) => p.onload?.());
    });
    expect(frames.size).toBe(0);
  });
});

describe('SpaceCanvas', () => {
  it('runs from opening, follows the window size and stops when closed', async () => {
    const { container, unmount } = render(<SpaceCanvas />);
    const canvas = container.querySelector('canvas')!;
    expect([canvas.width, canvas.height]).toEqual([1280, 800]);
    // Its glow picture is made first.
    await act(async () => {});
    runFrame();
    expect(frames.size).toBe(1);
    act(() => {
      setWindowSize(900, 500);
      window.dispatchEvent(new Event('resize'));
    });
    expect([canvas.width, canvas.height]).toEqual([900, 500]);
    unmount();
    expect(frames.size).toBe(0);
  });
});
