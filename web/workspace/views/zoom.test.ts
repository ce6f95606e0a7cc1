import { describe, expect, it } from 'vitest';
import { INITIAL_ZOOM, zoomIn, zoomOut } from './zoom';

const steps = (from: number, step: (zoom: number) => number, count: number) => {
  const seen: number[] = [];
  for (let zoom = from, i = 0; i < count; i += 1) seen.push((zoom = step(zoom)));
  return seen;
};

describe('map zoom', () => {
  it('zooms in from the level the map opens at, never past 2', () => {
    expect(INITIAL_ZOOM).toBe(1);
    expect(steps(INITIAL_ZOOM, zoomIn, 6)).toEqual([1.2, 1.4, 1.6, 1.8, 2, 2]);
  });

  it('zooms out in even steps down to 0.1', () => {
    expect(steps(INITIAL_ZOOM, zoomOut, 6)).toEqual([0.8, 0.6, 0.4, 0.2, 0.1, 0.1]);
    expect(zoomIn(0.1)).toBe(0.3);
  });
});
