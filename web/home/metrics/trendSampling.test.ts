// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { periodByLabel, type MetricPeriodLabel } from './metricPeriods';
import { trendPoints, trendSeries } from './trendSampling';

const indexes = (n: number) => Array.from({ length: n }, (_, i) => i);

describe('trend sampling', () => {
  it.each<[number, MetricPeriodLabel, number[]]>([
    [30, '30 days', [0, 9, 19, 29]],
    [2, '30 days', [0, 0, 0, 1]],
    [0, '90 days', []],
    [1, '1 year', [0]],
    [10, '7 days', [3, 4, 5, 6, 7, 8, 9]],
    [3, '7 days', [0, 1, 2]],
    [60, '60 days', [0, 8, 16, 25, 33, 42, 50, 59]],
  ])('%i entries for "%s" take %j', (n, label, expected) => {
    expect(trendPoints(indexes(n), periodByLabel(label))).toEqual(expected);
  });

  it('lands on the entries the exact division gives, where floating point falls one short', () => {
    const points = trendPoints(indexes(56), periodByLabel('90 days'));
    expect(points).toHaveLength(12);
    expect(points).toContain(15);
    expect(points).toContain(30);
    expect(trendPoints(indexes(100), periodByLabel('90 days'))).toEqual(expect.arrayContaining([27, 54]));
  });

  it('spreads a year over 12 points from the first entry to the last', () => {
    const points = trendPoints(indexes(365), periodByLabel('1 year'));
    expect(points).toHaveLength(12);
    expect(points[0]).toBe(0);
    expect(points[11]).toBe(364);
    expect([...points].sort((a, b) => a - b)).toEqual(points);
  });

  it('splits the sampled entries into the three series', () => {
    const trend = [
      { resourcesSaved: 1, insightsLearned: 2, efficiency: 0.5 },
      { resourcesSaved: 3, insightsLearned: 4, efficiency: 1.25 },
    ];
    expect(trendSeries(trend, periodByLabel('7 days'))).toEqual({ saved: [1, 3], learned: [2, 4], efficiency: [0.5, 1.25] });
  });
});
