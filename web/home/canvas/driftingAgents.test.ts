// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { avatarDrawY, avatarSet, createAvatars, stepAvatar, type Avatar } from './driftingAgents';
import { seededRandom } from './random';

/** A source that always gives the middle of the range: the nudge is then 0. */
const still = () => 0.5;

function avatar(fields: Partial<Avatar<string>>): Avatar<string> {
  return { x: 100, y: 100, vx: 0, vy: 0, picture: 'p', size: 64, ...fields };
}

describe('drifting avatars', () => {
  it.each([
    [767, 2, 48],
    [768, 2, 48],
    [769, 3, 64],
    [1280, 3, 64],
  ])('a window %i px wide at opening gets %i avatars of %i px', (width, count, size) => {
    const avatars = createAvatars(['link', 'dive', 'guide'], width, width, 800, seededRandom(1));
    expect(avatars.map((a) => a.picture)).toEqual(['link', 'dive', 'guide'].slice(0, count));
    expect(avatars.every((a) => a.size === size)).toBe(true);
  });

  it('starts within the canvas and within the starting speed', () => {
    const avatars = createAvatars(['a', 'b'], 700, 700, 500, seededRandom(7));
    for (const a of avatars) {
      expect(a.x).toBeGreaterThanOrEqual(0);
      expect(a.x).toBeLessThan(700);
      expect(Math.abs(a.vx)).toBeLessThanOrEqual(0.75);
      expect(Math.abs(a.vy)).toBeLessThanOrEqual(0.75);
    }
  });

  it('keeps the set it opened with when the canvas widens', () => {
    const avatars = createAvatars(['a', 'b', 'c'], 768, 768, 600, seededRandom(3));
    const stepped = avatars.map((a) => stepAvatar(a, 1920, 1080, seededRandom(4)));
    expect(stepped).toHaveLength(2);
    expect(stepped.every((a) => a.size === 48)).toBe(true);
    expect(avatarSet(768)).toEqual({ count: 2, size: 48, startSpeed: 0.75 });
  });

  it.each([
    ['left wall', { x: 1, vx: -2 }, { x: 0, vx: 1.6 }],
    ['right wall', { x: 1215, vx: 2 }, { x: 1216, vx: -1.6 }],
  ])('off the %s it comes back with 80 %% of its speed, clamped into range', (_wall, start, expected) => {
    expect(stepAvatar(avatar(start), 1280, 800, still)).toMatchObject(expected);
  });

  it('bounces on the floor and the ceiling the same way', () => {
    expect(stepAvatar(avatar({ y: 735, vy: 2 }), 1280, 800, still)).toMatchObject({ y: 736, vy: -1.6 });
    expect(stepAvatar(avatar({ y: 0.5, vy: -1 }), 1280, 800, still)).toMatchObject({ y: 0, vy: 0.8 });
  });

  it('nudges the velocity by at most 0.05 on each axis', () => {
    const random = seededRandom(11);
    for (let i = 0; i < 200; i += 1) {
      const next = stepAvatar(avatar({ vx: 1, vy: -1 }), 1280, 800, random);
      expect(Math.abs(next.vx - 1)).toBeLessThanOrEqual(0.05);
      expect(Math.abs(next.vy + 1)).toBeLessThanOrEqual(0.05);
    }
  });

  it('never goes faster than 3 px per frame, and a faster one is slowed to exactly 3', () => {
    const capped = stepAvatar(avatar({ vx: 4, vy: 3 }), 1280, 800, still);
    expect(Math.hypot(capped.vx, capped.vy)).toBeCloseTo(3, 10);
    expect(capped.vx / capped.vy).toBeCloseTo(4 / 3, 10);
    const random = seededRandom(5);
    let drifting = avatar({ vx: 2.9, vy: 0.5 });
    let fastest = 0;
    for (let i = 0; i < 2000; i += 1) {
      drifting = stepAvatar(drifting, 1280, 800, random);
      fastest = Math.max(fastest, Math.hypot(drifting.vx, drifting.vy));
    }
    expect(fastest).toBeLessThanOrEqual(3 + 1e-9);
    expect(fastest).toBeGreaterThan(2.9);
  });

  it('bobs every avatar together by 5 px', () => {
    const a = avatar({ y: 100 });
    expect(avatarDrawY(a, 0)).toBe(100);
    expect(avatarDrawY(a, (Math.PI / 2) * 1000)).toBeCloseTo(105, 10);
  });
});
