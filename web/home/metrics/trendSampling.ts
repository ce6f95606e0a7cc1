import type { TrendEntry } from './learningMetrics';
import type { MetricPeriod } from './metricPeriods';

/**
 * The indexes of k points spread evenly over n entries, the first and the last
 * included; a trend shorter than k repeats entries. Worked in integers: the
 * floating form i ÷ (k − 1) × (n − 1) lands one entry short for some lengths
 * (k 12, n 56 gives 14 where 15 is meant).
 */
export function sampleIndexes(n: number, k: number): number[] {
  if (n <= 1) return Array.from({ length: n }, (_, i) => i);
  if (k <= 1) return [n - 1];
  return Array.from({ length: k }, (_, i) => Math.min(Math.floor((i * (n - 1)) / (k - 1)), n - 1));
}

/** The trend entries a period draws: the last seven, or the period's number of samples; 0 or 1 entries whole. */
export function trendPoints<T>(trend: readonly T[], period: MetricPeriod): T[] {
  if (trend.length <= 1) return [...trend];
  if ('last' in period.points) return trend.slice(-period.points.last);
  return sampleIndexes(trend.length, period.points.sampled).map((i) => trend[i]);
}

export interface TrendSeries {
  saved: number[];
  learned: number[];
  efficiency: number[];
}

export function trendSeries(trend: readonly TrendEntry[], period: MetricPeriod): TrendSeries {
  const points = trendPoints(trend, period);
  return {
    saved: points.map((p) => p.resourcesSaved),
    learned: points.map((p) => p.insightsLearned),
    efficiency: points.map((p) => p.efficiency),
  };
}
