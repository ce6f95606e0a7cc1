import type { Db } from '../../db';

declare module '../../db' {
  interface Db {
    /** Answers a test has scripted for the metrics call, by duration in days; each stands for every account. */
    scriptedMetrics: Map<number, { status: number; body: unknown }>;
  }
}

export const metricsTables = (): Pick<Db, 'scriptedMetrics'> => ({ scriptedMetrics: new Map() });
