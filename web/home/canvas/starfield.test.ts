// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { seededRandom } from './random';
import { createStars, starAlpha, stepStar, type Star } from './starfield';

const star = (fields: Partial<Star>): Star => ({
  x: 50,
  y: 50,
  size: 1,
  angle: 0,
  speed: 0.2,
  brightness: 1,
  twinkleSpeed: 0.05,
  phase: 0,
  ...fields,
});

describe('starfield', () => {
  it('makes 200 stars within their ranges', () => {
    const stars = createStars(seededRandom(2), 1280, 800);
    expect(stars).toHaveLength(200);
    const range = (pick: (s: Star) => number) => [Math.min(...stars.map(pick)), Math.max(...stars.map(pick))];
    const within = ([low, high]: number[], min: number, max: number) => low >= min && high < max;
    expect(within(range((s) => s.x), 0, 1280)).toBe(true);
    expect(within(range((s) => s.y), 0, 800)).toBe(true);
    expect(within(range((s) => s.size), 0.5, 2)).toBe(true);
    expect(within(range((s) => s.speed), 0.1, 0.3)).toBe(true);
    expect(within(range((s) => s.brightness), 0.5, 1)).toBe(true);
    expect(within(range((s) => s.twinkleSpeed), 0.02, 0.07)).toBe(true);
    expect(within(range((s) => s.phase), 0, 2 * Math.PI)).toBe(true);
  });

  it('twinkles and moves along its angle each frame', () => {
    const next = stepStar(star({ angle: Math.PI / 2 }), 100, 100);
    expect(next.phase).toBeCloseTo(0.05, 10);
    expect(next.x).toBeCloseTo(50, 10);
    expect(next.y).toBeCloseTo(50.2, 10);
    expect(starAlpha(star({ brightness: 0.8, phase: Math.PI / 2 }))).toBeCloseTo(0.8, 10);
    expect(starAlpha(star({ brightness: 0.8, phase: 0 }))).toBeCloseTo(0.56, 10);
  });

  it.each([
    ['left', { x: -2.1, angle: Math.PI }, { x: 102 }],
    ['right', { x: 102.1, angle: 0 }, { x: -2 }],
    ['top', { y: -2.1, angle: -Math.PI / 2 }, { y: 102 }],
    ['bottom', { y: 102.1, angle: Math.PI / 2 }, { y: -2 }],
  ])('past the %s edge by more than twice its size it comes back beyond the opposite one', (_edge, start, expected) => {
    expect(stepStar(star(start), 100, 100)).toMatchObject(expected);
  });

  it('stays put in x and y until it is that far out', () => {
    expect(stepStar(star({ x: -1.5, angle: Math.PI, speed: 0.1 }), 100, 100).x).toBeCloseTo(-1.6, 10);
  });
});
