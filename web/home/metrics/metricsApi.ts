import { apiClient, createServiceThunk } from '../../foundation/api';
import type { LearningMetrics } from './learningMetrics';

export interface GetMetricsArgs {
  /** Days; 7 when missing or 0. */
  duration?: number;
  /** YYYY-MM-DD (see todayUtcDate). */
  userLocalDate: string;
}

const DEFAULT_DURATION = 7;

/** The user's figures for a period ending on the given day; the body itself, without an envelope. */
export const getMetrics = createServiceThunk('userMetrics/getMetrics', async ({ duration, userLocalDate }: GetMetricsArgs) => {
  const params = { selectedDate: userLocalDate, duration: duration || DEFAULT_DURATION };
  return (await apiClient.get<LearningMetrics>('/resources/metrics', { params })).data;
});
