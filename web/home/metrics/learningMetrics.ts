// The metrics answer as the service sends it, and the reading that turns any
// answer into figures the panel can draw: a member that is missing or not a
// number counts as 0, so no card or chart ever shows NaN.

export interface TodayMetrics {
  date: string;
  resourcesSaved: number;
  insightsLearned: number;
  efficiency: number;
}

export interface MetricsSummary {
  totalResourcesSaved: number;
  totalInsightsLearned: number;
  averageEfficiency: number;
  bestEfficiency: number;
}

/** One day of the trend; the service lists them in time order, the newest last. */
export interface TrendEntry {
  resourcesSaved: number;
  insightsLearned: number;
  efficiency: number;
}

export interface LearningMetrics {
  today: TodayMetrics;
  summary: MetricsSummary;
  trend: TrendEntry[];
}

type Loose = Record<string, unknown>;

function record(value: unknown): Loose {
  return value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Loose) : {};
}

/** A finite number, or 0 for anything else. */
export function metricNumber(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

export function readTrendEntry(value: unknown): TrendEntry {
  const entry = record(value);
  return {
    resourcesSaved: metricNumber(entry.resourcesSaved),
    insightsLearned: metricNumber(entry.insightsLearned),
    efficiency: metricNumber(entry.efficiency),
  };
}

export function readLearningMetrics(body: unknown): LearningMetrics {
  const answer = record(body);
  const today = record(answer.today);
  const summary = record(answer.summary);
  return {
    today: {
      date: typeof today.date === 'string' ? today.date : '',
      resourcesSaved: metricNumber(today.resourcesSaved),
      insightsLearned: metricNumber(today.insightsLearned),
      efficiency: metricNumber(today.efficiency),
    },
    summary: {
      totalResourcesSaved: metricNumber(summary.totalResourcesSaved),
      totalInsightsLearned: metricNumber(summary.totalInsightsLearned),
      averageEfficiency: metricNumber(summary.averageEfficiency),
      bestEfficiency: metricNumber(summary.bestEfficiency),
    },
    trend: Array.isArray(answer.trend) ? answer.trend.map(readTrendEntry) : [],
  };
}
