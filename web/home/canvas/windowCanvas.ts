import { useEffect, type RefObject } from 'react';

/** Draws one frame; `time` is the current time in ms. */
export type FrameDraw = (time: number) => void;

/** Calls `draw` on every animation frame until the returned function stops it. */
export function startFrameLoop(draw: FrameDraw, now: () => number = Date.now): () => void {
  let frame = 0;
  const tick = () => {
    draw(now());
    frame = requestAnimationFrame(tick);
  };
  frame = requestAnimationFrame(tick);
  return () => cancelAnimationFrame(frame);
}

/**
 * Starts a frame loop once what it draws with is ready, unless it was ended
 * first; a failure to get ready leaves the canvas clear.
 */
export function startWhenReady<T>(ready: Promise<T>, start: (value: T) => () => void): () => void {
  let ended = false;
  let stop = () => {};
  ready.then(
    (value) => {
      if (!ended) stop = start(value);
    },
    () => {},
  );
  return () => {
    ended = true;
    stop();
  };
}

/** What a canvas runs while it is open; the returned function ends it. */
export type CanvasScene = (canvas: HTMLCanvasElement, context: CanvasRenderingContext2D) => () => void;

function fitToWindow(canvas: HTMLCanvasElement): void {
  // Setting the size clears the canvas; the scene's own state stays as it is.
  canvas.width = window.innerWidth;
  canvas.height = window.innerHeight;
}

/**
 * Keeps a canvas at the window's inner size while it is open and runs its
 * scene; closing removes the resize listener and ends the scene.
 */
export function useWindowCanvas(ref: RefObject<HTMLCanvasElement | null>, scene: CanvasScene): void {
  useEffect(() => {
    const canvas = ref.current;
    const context = canvas?.getContext('2d');
    if (!canvas || !context) return;
    fitToWindow(canvas);
    const onResize = () => fitToWindow(canvas);
    window.addEventListener('resize', onResize);
    const stop = scene(canvas, context);
    return () => {
      window.removeEventListener('resize', onResize);
      stop();
    };
  }, [ref, scene]);
}
