/** A source of numbers in [0, 1), as Math.random gives them. */
export type RandomSource = () => number;

/** A seeded source (mulberry32), so the canvases' steps can be replayed in tests. */
export function seededRandom(seed: number): RandomSource {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** A number uniform in [low, high). */
export function between(random: RandomSource, low: number, high: number): number {
  return low + (high - low) * random();
}
