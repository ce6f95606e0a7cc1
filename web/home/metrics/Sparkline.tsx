import { useId } from 'react';
import { sparklineGeometry } from './sparklineGeometry';

export interface SparklineProps {
  data: readonly number[];
  width?: number;
  height?: number;
  /** The line, the last dot and every dot's outline. */
  color?: string;
  /** The gradient under the line. */
  fillColor?: string;
  strokeWidth?: number;
  showDots?: boolean;
  animate?: boolean;
}

/** One series as a small SVG chart: a smooth line over a fading area, dots and an arrow for the last move. */
export function Sparkline({
  data,
  width = 100,
  height = 40,
  color = 'rgba(26, 26, 46, 0.6)',
  fillColor = 'rgba(26, 26, 46, 0.1)',
  strokeWidth = 2,
  showDots = true,
  animate = true,
}: SparklineProps) {
  // Each chart needs a gradient of its own: with a shared id every area on the
  // page would paint with whichever gradient came first.
  const gradientId = `sparkline-gradient-${useId().replace(/[^a-zA-Z0-9_-]/g, '')}`;
  const geometry = sparklineGeometry(data, width, height);
  if (!geometry) return null;
  const { points, linePath, areaPath, arrow } = geometry;
  const lastIndex = points.length - 1;
  const size = { width, height, viewBox: `0 0 ${width} ${height}` };
  return (
    <span className={animate ? 'sparkline sparkline--animated' : 'sparkline'} style={{ width, height }} aria-hidden="true">
      <svg className="sparkline-chart" {...size}>
        <defs>
          <linearGradient id={gradientId} x1="0" y1="0" x2="0" y2="1">
            <stop offset="0%" stopColor={fillColor} stopOpacity={0.5} />
            <stop offset="100%" stopColor={fillColor} stopOpacity={0.05} />
          </linearGradient>
        </defs>
        <path className="sparkline-area" d={areaPath} fill={`url(#${gradientId})`} />
        <path
          className="sparkline-line"
          d={linePath}
          fill="none"
          stroke={color}
          strokeWidth={strokeWidth}
          strokeLinecap="round"
          strokeLinejoin="round"
        />
        {showDots &&
          points.map((point, i) => (
            <circle
              key={i}
              className="sparkline-dot"
              cx={point.x}
              cy={point.y}
              r={i === lastIndex ? 3 : 2}
              fill={i === lastIndex ? color : '#fff'}
              stroke={color}
              strokeWidth={1}
              style={animate ? { animationDelay: `${i * 50}ms` } : undefined}
            />
          ))}
      </svg>
      {arrow && (
        // A layer of its own over the chart: its endless pulse then runs in
        // the compositor, where moving a shape inside the chart would lay
        // the chart out again on every frame.
        <svg className={`sparkline-arrow sparkline-arrow--${arrow.direction}`} {...size}>
          <path
            d={arrow.path}
            fill="none"
            stroke={arrow.color}
            strokeWidth={1.5}
            strokeOpacity={0.8}
            strokeLinecap="round"
            strokeLinejoin="round"
          />
        </svg>
      )}
    </span>
  );
}
