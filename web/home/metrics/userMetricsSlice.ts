import { createSlice } from '@reduxjs/toolkit';
import { getMetrics } from './metricsApi';
import { readLearningMetrics, type MetricsSummary, type TodayMetrics, type TrendEntry } from './learningMetrics';

export interface UserMetricsState {
  today: TodayMetrics;
  summary: MetricsSummary;
  trend: TrendEntry[];
  isLoading: boolean;
  error: string | null;
}

const initialState: UserMetricsState = {
  today: { date: '', resourcesSaved: 0, insightsLearned: 0, efficiency: 0 },
  summary: { totalResourcesSaved: 0, totalInsightsLearned: 0, averageEfficiency: 0, bestEfficiency: 0 },
  trend: [],
  isLoading: false,
  error: null,
};

const userMetricsSlice = createSlice({
  name: 'userMetrics',
  initialState,
  reducers: {},
  extraReducers: (builder) => {
    builder
      .addCase(getMetrics.pending, (state) => {
        state.isLoading = true;
        state.error = null;
      })
      .addCase(getMetrics.fulfilled, (state, action) => {
        const { today, summary, trend } = readLearningMetrics(action.payload);
        state.isLoading = false;
        state.today = today;
        state.summary = summary;
        state.trend = trend;
      })
      // A failure keeps the figures: the panel goes on showing the last ones it had.
      .addCase(getMetrics.rejected, (state, action) => {
        state.isLoading = false;
        state.error = action.error.message || 'Failed to fetch metrics';
      });
  },
});

export const userMetricsReducer = userMetricsSlice.reducer;

interface WithUserMetrics {
  userMetrics: UserMetricsState;
}

export const selectTodayMetrics = (state: WithUserMetrics) => state.userMetrics.today;
export const selectMetricsSummary = (state: WithUserMetrics) => state.userMetrics.summary;
export const selectMetricsTrend = (state: WithUserMetrics) => state.userMetrics.trend;
