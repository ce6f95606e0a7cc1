/** The periods the panel offers, in menu order; the first is where it starts. */
export const METRIC_PERIODS = [
  { label: '7 days', days: 7, points: { last: 7 } },
  { label: '30 days', days: 30, points: { sampled: 4 } },
  { label: '60 days', days: 60, points: { sampled: 8 } },
  { label: '90 days', days: 90, points: { sampled: 12 } },
  { label: '1 year', days: 365, points: { sampled: 12 } },
] as const;

export type MetricPeriod = (typeof METRIC_PERIODS)[number];
export type MetricPeriodLabel = MetricPeriod['label'];

export const START_PERIOD: MetricPeriod = METRIC_PERIODS[0];

export function periodByLabel(label: MetricPeriodLabel): MetricPeriod {
  return METRIC_PERIODS.find((period) => period.label === label) ?? START_PERIOD;
}
