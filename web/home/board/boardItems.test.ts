// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { RecentResource } from '../../foundation/records';
import { boardItems, newestFirst } from './boardItems';
import { learningProgress, relativeTime, wholeMinutes } from './rowFigures';

const item = (id: string, createdAt?: unknown): RecentResource => ({ id, link: '', createdAt } as RecentResource);

describe('board items', () => {
  it('lists newest first and puts missing or unreadable dates last, in the order they came', () => {
    const items = [item('a', '2026-01-01T00:00:00Z'), item('none'), item('b', '2026-03-01T00:00:00Z'), item('bad', 'garbage'), item('c', '2026-02-01T00:00:00Z'), item('num', 5)];
    expect(newestFirst(items).map((i) => i.id)).toEqual(['b', 'c', 'a', 'none', 'bad', 'num']);
  });

  it('takes the shuffled list while one is held, and ten at most', () => {
    const recent = [item('r', '2026-01-01T00:00:00Z')];
    const shuffled = Array.from({ length: 12 }, (_, i) => item(`s${i}`, `2026-01-${String(i + 1).padStart(2, '0')}T00:00:00Z`));
    const rows = boardItems(recent, shuffled);
    expect(rows.map((r) => r.id)).toEqual(['s11', 's10', 's9', 's8', 's7', 's6', 's5', 's4', 's3', 's2']);
    expect(boardItems(recent, null).map((r) => r.id)).toEqual(['r']);
    expect(boardItems(recent, [])).toEqual([]);
  });
});

describe('row figures', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date('2026-03-10T12:00:00Z'));
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it.each([
    [undefined, 0],
    [59, 0],
    [60, 1],
    [125, 2],
    [-30, 0],
    ['300', 0],
    [Number.NaN, 0],
  ])('a duration of %s seconds is %i whole minutes', (duration, minutes) => {
    expect(wholeMinutes(duration)).toBe(minutes);
  });

  it.each([
    ['2026-03-07T12:00:00Z', '3 days ago'],
    [undefined, null],
    ['garbage', null],
    [1234, null],
  ])('a createdAt of %s reads %s', (createdAt, text) => {
    expect(relativeTime(createdAt)).toBe(text);
  });

  it.each([
    [{ Learned: 2, New: 3 }, { learned: 2, total: 5 }],
    [{ Learned: 0, New: 0 }, { learned: 0, total: 0 }],
    [{ New: 4 }, { learned: 0, total: 4 }],
    [{ Learned: 1, New: 1, InProgress: 2 }, { learned: 1, total: 4 }],
    [{ Learned: 'x', New: 2 } as never, { learned: 0, total: 2 }],
    [undefined, { learned: 0, total: 0 }],
  ])('counts %j as %j', (counts, progress) => {
    expect(learningProgress(counts)).toEqual(progress);
  });
});
