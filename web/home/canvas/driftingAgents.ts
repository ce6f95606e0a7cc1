import { between, type RandomSource } from './random';

/** Windows at most this wide at opening get the small set of avatars. */
export const SMALL_WINDOW_WIDTH = 768;
export const MAX_SPEED = 3;
/** Share of the speed kept along an axis after hitting a wall. */
export const BOUNCE = 0.8;
export const NUDGE = 0.05;
/** Vertical bob, px either way, with a period of 2π s. */
export const BOB = 5;

export interface Avatar<Picture = unknown> {
  x: number;
  y: number;
  vx: number;
  vy: number;
  picture: Picture;
  size: number;
}

export interface AvatarSet {
  /** How many of the pictures are used, from the first. */
  count: number;
  size: number;
  /** The starting speed along each axis lies within ± this, px per frame. */
  startSpeed: number;
}

/** Decided once, from the window's width at opening: widening later adds no avatar. */
export function avatarSet(windowWidth: number): AvatarSet {
  return windowWidth <= SMALL_WINDOW_WIDTH ? { count: 2, size: 48, startSpeed: 0.75 } : { count: 3, size: 64, startSpeed: 1 };
}

export function createAvatars<Picture>(pictures: readonly Picture[], windowWidth: number, width: number, height: number, random: RandomSource): Avatar<Picture>[] {
  const { count, size, startSpeed } = avatarSet(windowWidth);
  return pictures.slice(0, count).map((picture) => ({
    x: random() * width,
    y: random() * height,
    vx: between(random, -startSpeed, startSpeed),
    vy: between(random, -startSpeed, startSpeed),
    picture,
    size,
  }));
}

/** One axis: move, and off either wall turn back with 80 % of the speed, clamped into range. */
function bounceAxis(position: number, velocity: number, limit: number): [number, number] {
  const next = position + velocity;
  if (next < 0) return [0, velocity * -BOUNCE];
  if (next > limit) return [Math.max(0, limit), velocity * -BOUNCE];
  return [next, velocity];
}

/** One frame of an avatar: move and bounce, a small random nudge, then the speed capped at 3 px per frame. */
export function stepAvatar<Picture>(avatar: Avatar<Picture>, width: number, height: number, random: RandomSource): Avatar<Picture> {
  const [x, bouncedVx] = bounceAxis(avatar.x, avatar.vx, width - avatar.size);
  const [y, bouncedVy] = bounceAxis(avatar.y, avatar.vy, height - avatar.size);
  let vx = bouncedVx + between(random, -NUDGE, NUDGE);
  let vy = bouncedVy + between(random, -NUDGE, NUDGE);
  const speed = Math.hypot(vx, vy);
  if (speed > MAX_SPEED) {
    vx *= MAX_SPEED / speed;
    vy *= MAX_SPEED / speed;
  }
  return { ...avatar, x, y, vx, vy };
}

/** Where an avatar is drawn at time t (ms): all of them bob together. */
export function avatarDrawY(avatar: Avatar<unknown>, timeMs: number): number {
  return avatar.y + BOB * Math.sin(timeMs / 1000);
}

/** A square of whole pixels, where a picture was drawn. */
export interface AvatarRect {
  x: number;
  y: number;
  side: number;
}

/**
 * The whole pixels a picture of this side drawn at (x, y) touches: drawn at a
 * fractional place, it covers part of one pixel more than its side.
 */
export function coveringRect(x: number, y: number, side: number): AvatarRect {
  return { x: Math.floor(x), y: Math.floor(y), side: Math.ceil(side) + 1 };
}
