import { describe, expect, it } from 'vitest';
import { makeStore } from '../../app/store';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { getMetrics } from './metricsApi';
import { todayUtcDate } from './todayUtcDate';
import { userMetricsReducer } from './userMetricsSlice';

const { server, seen } = setUpServiceMocks();
const initial = userMetricsReducer(undefined, { type: 'init' });

const answer = {
  today: { date: '2026-03-01', resourcesSaved: 2, insightsLearned: 5, efficiency: 2.5 },
  summary: { totalResourcesSaved: 9, totalInsightsLearned: 14, averageEfficiency: 1.25, bestEfficiency: 3 },
  trend: [{ resourcesSaved: 1, insightsLearned: 2, efficiency: 2 }],
};

describe('getMetrics', () => {
  it.each([
    [{ duration: 365, userLocalDate: '2026-03-01' }, 'selectedDate=2026-03-01&duration=365'],
    [{ duration: 0, userLocalDate: '2026-03-01' }, 'selectedDate=2026-03-01&duration=7'],
    [{ userLocalDate: '2026-03-01' }, 'selectedDate=2026-03-01&duration=7'],
  ])('asks for %j as %s and returns the body itself', async (args, query) => {
    server.use(http.get(serviceUrl('/resources/metrics'), () => HttpResponse.json(answer)));
    const outcome = await makeStore().dispatch(getMetrics(args));
    expect(seen.map((r) => r.url)).toEqual([serviceUrl(`/resources/metrics?${query}`)]);
    expect(outcome.payload).toEqual(answer);
  });

  it('rejects with the transport error, which the slice keeps as its error text', async () => {
    server.use(http.get(serviceUrl('/resources/metrics'), () => HttpResponse.json({ error: 'down' }, { status: 500 })));
    const outcome = await makeStore().dispatch(getMetrics({ duration: 7, userLocalDate: '2026-03-01' }));
    expect(outcome.type).toBe('userMetrics/getMetrics/rejected');
    expect(userMetricsReducer(initial, outcome as never).error).toBe('Request failed with status code 500');
  });
});

describe('userMetrics slice', () => {
  const args = { duration: 7, userLocalDate: '2026-03-01' };

  it('starts from zeros, an empty trend and no error', () => {
    expect(initial).toEqual({
      today: { date: '', resourcesSaved: 0, insightsLearned: 0, efficiency: 0 },
      summary: { totalResourcesSaved: 0, totalInsightsLearned: 0, averageEfficiency: 0, bestEfficiency: 0 },
      trend: [],
      isLoading: false,
      error: null,
    });
  });

  it('takes the figures of an answer and clears the loading flag', () => {
    const pending = userMetricsReducer({ ...initial, error: 'old' }, getMetrics.pending('r', args));
    expect(pending).toMatchObject({ isLoading: true, error: null });
    const state = userMetricsReducer(pending, getMetrics.fulfilled(answer as never, 'r', args));
    expect(state).toEqual({ ...answer, isLoading: false, error: null });
  });

  it('counts missing or non-numeric members as 0 and a missing trend as empty', () => {
    const loose = { today: { resourcesSaved: '3', efficiency: null }, summary: { averageEfficiency: Number.NaN, totalResourcesSaved: 4 }, trend: [{ resourcesSaved: 2 }, null] };
    const state = userMetricsReducer(initial, getMetrics.fulfilled(loose as never, 'r', args));
    expect(state.today).toEqual({ date: '', resourcesSaved: 0, insightsLearned: 0, efficiency: 0 });
    expect(state.summary).toEqual({ totalResourcesSaved: 4, totalInsightsLearned: 0, averageEfficiency: 0, bestEfficiency: 0 });
    expect(state.trend).toEqual([
      { resourcesSaved: 2, insightsLearned: 0, efficiency: 0 },
      { resourcesSaved: 0, insightsLearned: 0, efficiency: 0 },
    ]);
    expect(userMetricsReducer(initial, getMetrics.fulfilled({} as never, 'r', args)).trend).toEqual([]);
  });

  it('keeps the figures after a failure and falls back to its own sentence', () => {
    const loaded = userMetricsReducer(initial, getMetrics.fulfilled(answer as never, 'r', args));
    const failed = userMetricsReducer(loaded, getMetrics.rejected(new Error(''), 'r', args));
    expect(failed).toEqual({ ...loaded, error: 'Failed to fetch metrics' });
  });
});

describe('todayUtcDate', () => {
  it.each([
    ['2026-03-02T00:30:00+09:00', '2026-03-01'],
    ['2026-03-01T23:30:00-05:00', '2026-03-02'],
    ['2026-03-01T12:00:00Z', '2026-03-01'],
  ])('at %s sends %s', (time, date) => {
    expect(todayUtcDate(new Date(time))).toBe(date);
  });
});
