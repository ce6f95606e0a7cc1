// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { curvePath, plotPoints, sparklineGeometry } from './sparklineGeometry';

describe('sparkline geometry', () => {
  it('draws nothing for an empty series', () => {
    expect(sparklineGeometry([], 100, 40)).toBeNull();
  });

  it('lays a series of zeros along the bottom of the plot', () => {
    const ys = plotPoints([0, 0, 0], 100, 40).map((p) => p.y);
    expect(ys).toEqual([36, 36, 36]);
  });

  it('puts a single value at x 4 with one dot and no arrow', () => {
    const geometry = sparklineGeometry([5], 120, 40)!;
    expect(geometry.points).toEqual([{ x: 4, y: 4 }]);
    expect(geometry.arrow).toBeNull();
  });

  it('spreads the points over the width less the padding', () => {
    expect(plotPoints([1, 2, 3], 120, 40).map((p) => p.x)).toEqual([4, 60, 116]);
  });

  it.each([
    ['rising', [1, 3], 'up', '#10b981'],
    ['equal', [2, 2], 'down', '#ef4444'],
    ['falling', [3, 1], 'down', '#ef4444'],
  ])('a %s last step gives the %s chevron', (_name, data, direction, color) => {
    const geometry = sparklineGeometry(data as number[], 100, 40)!;
    const last = geometry.points[1];
    expect(geometry.arrow).toMatchObject({ direction, color });
    const tip = direction === 'up' ? last.y - 12 : last.y + 12;
    expect(geometry.arrow!.path).toContain(`L ${last.x} ${tip}`);
  });

  it('takes 0 into the range, so an all-negative series hangs below a top line at 0', () => {
    const [a, b] = plotPoints([-2, -4], 100, 40);
    expect(plotPoints([0], 100, 40)[0].y).toBe(36);
    expect(a.y).toBe(20);
    expect(b.y).toBe(36);
    // With 0 in the series it sits on the top line.
    expect(plotPoints([0, -4], 100, 40)[0].y).toBe(4);
  });

  it('gives every point a level tangent and closes the area on the bottom line', () => {
    const points = [
      { x: 4, y: 30 },
      { x: 52, y: 10 },
    ];
    expect(curvePath(points)).toBe('M 4 30 C 20 30, 36 10, 52 10');
    expect(sparklineGeometry([1, 3], 56, 40)!.areaPath).toMatch(/L 52 36 L 4 36 Z$/);
  });
});
