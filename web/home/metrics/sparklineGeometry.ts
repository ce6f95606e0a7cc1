// The shapes of one sparkline, worked out apart from drawing: point positions,
// the curve, the area under it and the trend arrow at the last point.

/** Space kept free on every side of the plot, in px. */
export const PLOT_PADDING = 4;

export interface PlotPoint {
  x: number;
  y: number;
}

export type TrendDirection = 'up' | 'down';

export interface TrendArrow {
  direction: TrendDirection;
  /** Three points of the chevron, as an SVG path. */
  path: string;
  color: string;
}

export interface SparklineGeometry {
  points: PlotPoint[];
  linePath: string;
  areaPath: string;
  arrow: TrendArrow | null;
}

export const ARROW_COLORS: Record<TrendDirection, string> = { up: '#10b981', down: '#ef4444' };

/** Positions of the values inside the plot; the vertical range always takes in 0. */
export function plotPoints(data: readonly number[], width: number, height: number): PlotPoint[] {
  const plotWidth = width - 2 * PLOT_PADDING;
  const plotHeight = height - 2 * PLOT_PADDING;
  const low = Math.min(0, ...data);
  const high = Math.max(0, ...data);
  const range = high - low || 1;
  const steps = data.length - 1 || 1;
  return data.map((value, i) => ({
    x: PLOT_PADDING + (i / steps) * plotWidth,
    y: PLOT_PADDING + plotHeight - ((value - low) / range) * plotHeight,
  }));
}

/** From the first point through each next one on a cubic curve whose tangent is level at every point. */
export function curvePath(points: readonly PlotPoint[]): string {
  if (points.length === 0) return '';
  const [first, ...rest] = points;
  let path = `M ${first.x} ${first.y}`;
  let previous = first;
  for (const point of rest) {
    const dx = point.x - previous.x;
    path += ` C ${previous.x + dx / 3} ${previous.y}, ${previous.x + (2 * dx) / 3} ${point.y}, ${point.x} ${point.y}`;
    previous = point;
  }
  return path;
}

/** The curve, then straight down to the plot's bottom line, back along it and closed. */
export function areaPath(points: readonly PlotPoint[], height: number): string {
  if (points.length === 0) return '';
  const bottom = height - PLOT_PADDING;
  const first = points[0];
  const last = points[points.length - 1];
  return `${curvePath(points)} L ${last.x} ${bottom} L ${first.x} ${bottom} Z`;
}

/** Up when the last value beats the one before it; down otherwise, equal values included. */
export function trendArrow(data: readonly number[], last: PlotPoint): TrendArrow | null {
  if (data.length < 2) return null;
  const { x, y } = last;
  if (data[data.length - 1] > data[data.length - 2]) {
    return { direction: 'up', path: `M ${x - 3} ${y - 8} L ${x} ${y - 12} L ${x + 3} ${y - 8}`, color: ARROW_COLORS.up };
  }
  return { direction: 'down', path: `M ${x - 3} ${y + 8} L ${x} ${y + 12} L ${x + 3} ${y + 8}`, color: ARROW_COLORS.down };
}

export function sparklineGeometry(data: readonly number[], width: number, height: number): SparklineGeometry | null {
  if (data.length === 0) return null;
  const points = plotPoints(data, width, height);
  return {
    points,
    linePath: curvePath(points),
    areaPath: areaPath(points, height),
    arrow: trendArrow(data, points[points.length - 1]),
  };
}
