import { between, type RandomSource } from './random';

export const STAR_COUNT = 200;
/** Painted over each frame, so earlier frames fade into trails. */
export const STARFIELD_TRAIL = 'rgba(26, 22, 37, 0.2)';

export interface Star {
  x: number;
  y: number;
  /** Radius of the solid dot, px; the glow reaches twice as far. */
  size: number;
  /** Direction of travel, radians. */
  angle: number;
  /** px per frame. */
  speed: number;
  brightness: number;
  /** Phase advance per frame. */
  twinkleSpeed: number;
  phase: number;
}

export function createStar(random: RandomSource, width: number, height: number): Star {
  return {
    x: random() * width,
    y: random() * height,
    size: 0.5 + 1.5 * random(),
    angle: between(random, 0, 2 * Math.PI),
    speed: 0.1 + 0.2 * random(),
    brightness: between(random, 0.5, 1),
    twinkleSpeed: between(random, 0.02, 0.07),
    phase: between(random, 0, 2 * Math.PI),
  };
}

export function createStars(random: RandomSource, width: number, height: number, count = STAR_COUNT): Star[] {
  return Array.from({ length: count }, () => createStar(random, width, height));
}

/** A star's opacity at its current phase. */
export function starAlpha(star: Star): number {
  return star.brightness * (0.7 + 0.3 * Math.sin(star.phase));
}

/** Past an edge by more than twice its size, a coordinate comes back the same distance beyond the opposite edge. */
function wrap(value: number, size: number, extent: number): number {
  const margin = 2 * size;
  if (value < -margin) return extent + margin;
  if (value > extent + margin) return -margin;
  return value;
}

/** One frame of a star: its twinkle advances and it moves by its speed along its angle. */
export function stepStar(star: Star, width: number, height: number): Star {
  const phase = star.phase + star.twinkleSpeed;
  const x = star.x + Math.cos(star.angle) * star.speed;
  const y = star.y + Math.sin(star.angle) * star.speed;
  return { ...star, phase, x: wrap(x, star.size, width), y: wrap(y, star.size, height) };
}
