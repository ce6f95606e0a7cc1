import { describe, expect, it } from 'vitest';
import { pendingTime } from '../gallery/pendingTime';
import { dragCorner, hits, isKeptShape, resizedText, spanRect } from './annotationGeometry';
import { EMPTY_HISTORY, markHistory, type HistoryAction, type MarkHistory } from './annotationHistory';
import type { ScreenshotAnnotation } from './annotationRecords';
import { burnInMarks } from './burnIn';

const mark = (id: string, more: Partial<ScreenshotAnnotation> = {}): ScreenshotAnnotation => ({
  id,
  type: 'rectangle',
  x: 10,
  y: 10,
  width: 20,
  height: 20,
  color: '#ff0000',
  strokeWidth: 3,
  createdAt: '2026-12-16T10:00:00.000Z',
  resourceId: 'r1',
  ...more,
});

const ids = (state: MarkHistory) => state.marks.map((m) => m.id).join(',');
const run = (...actions: HistoryAction[]) => actions.reduce(markHistory, EMPTY_HISTORY);
const a = mark('a');
const b = mark('b');

describe('undo and redo', () => {
  it.each<[string, HistoryAction[], string, number, number]>([
    ['add, add, undo', [{ type: 'add', mark: a }, { type: 'add', mark: b }, { type: 'undo' }], 'a', 1, 1],
    ['add, add, undo, redo', [{ type: 'add', mark: a }, { type: 'add', mark: b }, { type: 'undo' }, { type: 'redo' }], 'a,b', 2, 0],
    ['an add forgets what was undone', [{ type: 'add', mark: a }, { type: 'undo' }, { type: 'add', mark: b }], 'b', 1, 0],
    ['a delete after an undo keeps the redo list', [{ type: 'add', mark: a }, { type: 'add', mark: b }, { type: 'undo' }, { type: 'delete', id: 'a' }], '', 2, 1],
    ['undo with no history changes nothing', [{ type: 'undo' }], '', 0, 0],
    ['erase all cannot be undone', [{ type: 'add', mark: a }, { type: 'clear' }, { type: 'undo' }], '', 0, 0],
  ])('%s', (_case, actions, marks, history, redo) => {
    const state = run(...actions);
    expect([ids(state), state.history.length, state.redo.length]).toEqual([marks, history, redo]);
  });

  it('loses a move with the undo after it, and a redo after an edit brings the undone list back', () => {
    const moved = run({ type: 'add', mark: a }, { type: 'transform', id: 'a', changes: { x: 50 } });
    expect(moved.marks[0].x).toBe(50);
    expect(moved.history).toHaveLength(1);
    expect(ids(markHistory(moved, { type: 'undo' }))).toBe('');

    const edited = run({ type: 'add', mark: a }, { type: 'add', mark: b }, { type: 'undo' }, { type: 'update', id: 'a', changes: { color: '#00ff00' } });
    const redone = markHistory(edited, { type: 'redo' });
    expect(ids(redone)).toBe('a,b');
    expect(redone.marks[0].color).toBe('#ff0000');
  });
});

describe('hit tests and handles', () => {
  const box = { width: 1000, height: 500 };

  it.each<[string, ScreenshotAnnotation, { x: number; y: number }, boolean]>([
    ['an arrow within 15 px of its line', mark('r', { type: 'arrow', x: 10, y: 10, endX: 50, endY: 10 }), { x: 300, y: 64 }, true],
    ['an arrow 15 px off', mark('r', { type: 'arrow', x: 10, y: 10, endX: 50, endY: 10 }), { x: 300, y: 65 }, false],
    ['an arrow past its end', mark('r', { type: 'arrow', x: 10, y: 10, endX: 50, endY: 10 }), { x: 520, y: 50 }, false],
    ['a rectangle on its edge', mark('r'), { x: 300, y: 150 }, true],
    ['a rectangle just outside', mark('r'), { x: 301, y: 150 }, false],
    ['a short text over its minimum width', mark('t', { type: 'text', text: 'Hi', fontSize: 16 }), { x: 159, y: 50 }, true],
    ['a text below its box', mark('t', { type: 'text', text: 'Hi', fontSize: 16 }), { x: 110, y: 85 }, false],
  ])('%s', (_case, m, point, hit) => {
    expect(hits(m, point, box)).toBe(hit);
  });

  it('keeps a drawn rectangle the same whichever way it was dragged, and drops clicks', () => {
    expect(spanRect({ x: 60, y: 70 }, { x: 20, y: 30 })).toEqual(spanRect({ x: 20, y: 30 }, { x: 60, y: 70 }));
    expect(isKeptShape({ type: 'rectangle', x: 5, y: 5, width: 0.5, height: 20 })).toBe(false);
    expect(isKeptShape({ type: 'arrow', x: 5, y: 5, endX: 5.5, endY: 5.5 })).toBe(false);
    expect(isKeptShape({ type: 'arrow', x: 5, y: 5, endX: 6, endY: 5 })).toBe(true);
  });

  it('clamps a dragged corner inside the picture and short of the opposite corner', () => {
    const r = mark('r', { x: 10, y: 10, width: 20, height: 20 });
    expect(dragCorner(r, 'rect-top-left', { x: -5, y: -5 })).toEqual({ x: 0, y: 0, width: 30, height: 30 });
    expect(dragCorner(r, 'rect-bottom-right', { x: 150, y: 5 })).toMatchObject({ x: 10, y: 10, width: 90 });
    expect(dragCorner(r, 'rect-bottom-right', { x: 150, y: 5 }).height).toBeCloseTo(0.1);
    expect(dragCorner(r, 'rect-top-right', { x: 20, y: 40 })).toMatchObject({ x: 10, width: 10 });
    expect(dragCorner(r, 'rect-top-right', { x: 20, y: 40 }).y).toBeCloseTo(29.9);
  });

  it.each([
    [16, 0, 50, 26],
    [16, 0, 1000, 72],
    [16, 500, 0, 8],
  ])('a text of %i px dragged from %i to %i px is %i px', (size, from, to, result) => {
    expect(resizedText(size, from, to, 800, 800)).toBe(result);
  });
});

describe('burning the marks in', () => {
  function recorder() {
    const calls: { op: string; args: unknown[]; lineWidth: number; font: string; style: string }[] = [];
    const state = { lineWidth: 1, font: '', strokeStyle: '', fillStyle: '', lineCap: '', textAlign: '', textBaseline: '' };
    const context = new Proxy(state, {
      get(target, key: string) {
        if (key in target) return target[key as keyof typeof target];
        return (...args: unknown[]) => calls.push({ op: key, args, lineWidth: target.lineWidth, font: target.font, style: target.fillStyle });
      },
    });
    return { context: context as unknown as CanvasRenderingContext2D, calls };
  }

  it('draws a 3840 picture shown 960 wide with 12 px lines and 64 px text where the screen showed them', () => {
    const { context, calls } = recorder();
    burnInMarks(
      context,
      [
        mark('r', { x: 10, y: 10, width: 20, height: 20 }),
        mark('a', { type: 'arrow', x: 0, y: 50, endX: 50, endY: 50 }),
        mark('t', { type: 'text', x: 50, y: 50, text: 'Look', fontSize: 16, color: '#ffff00' }),
        mark('e', { type: 'text', x: 5, y: 5, text: '' }),
      ],
      3840,
      2160,
      960,
    );
    const rect = calls.find((c) => c.op === 'strokeRect')!;
    expect(rect.args).toEqual([384, 216, 768, 432]);
    expect(rect.lineWidth).toBe(12);
    expect(calls.find((c) => c.op === 'stroke')!.lineWidth).toBe(12);
    const head = calls.filter((c) => c.op === 'lineTo').slice(1, 3).map((c) => c.args as number[]);
    // 15 × 4 = 60 px back from the tip at ±30°.
    expect(head[0][0]).toBeCloseTo(1920 - 60 * Math.cos(Math.PI / 6));
    expect(Math.abs(head[0][1] - 1080)).toBeCloseTo(30);
    const texts = calls.filter((c) => c.op === 'fillText');
    expect(texts).toHaveLength(1);
    expect(texts[0].font).toBe('64px Arial, sans-serif');
    expect(texts[0].args).toEqual(['Look', 1920 + 32, 1080 + 16 + 51.2]);
  });

  it('takes the natural width as the shown one when the box had none', () => {
    const { context, calls } = recorder();
    burnInMarks(context, [mark('r')], 800, 600, 0);
    expect(calls.find((c) => c.op === 'strokeRect')!.lineWidth).toBe(3);
  });
});

describe('a mark time', () => {
  it.each([
    [0, '0:00'],
    [75.9, '1:15'],
    [600, '10:00'],
  ])('%d s reads %s', (seconds, text) => {
    expect(pendingTime(seconds)).toBe(text);
  });
});
