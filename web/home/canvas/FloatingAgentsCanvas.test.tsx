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
/** Where each frame drew each avatar, and what it cleared first. */
const placed: { x: number; y: number; side: number }[][] = [];
const cleared: { x: number; y: number; width: number; height: number }[][] = [];
let frameCount = 0;

class FakeImage {
  onload: (() => void) | null = null;
  onerror: (() => void) | null = null;
  src = '';
  constructor() {
    pictures.push(this);
  }
}

function fakeContext(canvas: HTMLCanvasElement) {
  const isAgents = () => canvas.className === 'floating-agents-canvas';
  // The records of the frame running now, made on its first call.
  const thisFrame = () => {
    while (draws.length < frameCount) {
      draws.push({ width: canvas.width, height: canvas.height, avatars: 0 });
      placed.push([]);
      cleared.push([]);
    }
    return draws.length - 1;
  };
  return {
    canvas,
    clearRect: (x: number, y: number, width: number, height: number) => {
      if (isAgents()) cleared[thisFrame()].push({ x, y, width, height });
    },
    drawImage: (_picture: unknown, x: number, y: number, side: number) => {
      if (!isAgents()) return;
      const frame = thisFrame();
      draws[frame].avatars += 1;
      placed[frame].push({ x, y, side });
    },
    fillRect: () => {},
    beginPath: () => {},
    arc: () => {},
    fill: () => {},
    createRadialGradient: () => ({ addColorStop: () => {} }),
  };
}

function runFrame() {
  frameCount += 1;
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
  cleared.length = 0;
  frameCount = 0;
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

  it('clears, each frame, every pixel the frame before drew an avatar on, and not the whole window', async () => {
    render(<FloatingAgentsCanvas />);
    await loadPictures();
    for (let i = 0; i < 3; i += 1) runFrame();
    expect(cleared[0]).toEqual([]);
    for (const frame of [1, 2]) {
      expect(cleared[frame]).toHaveLength(3);
      placed[frame - 1].forEach((drawn, i) => {
        const clear = cleared[frame][i];
        expect(clear.x).toBeLessThanOrEqual(drawn.x);
        expect(clear.y).toBeLessThanOrEqual(drawn.y);
        expect(clear.x + clear.width).toBeGreaterThanOrEqual(drawn.x + drawn.side);
        expect(clear.y + clear.height).toBeGreaterThanOrEqual(drawn.y + drawn.side);
        expect(clear.width).toBeLessThanOrEqual(drawn.side + 2);
      });
    }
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
