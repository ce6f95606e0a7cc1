// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { standinForTests } from '../../testStandin';
import type { learningMetrics } from './figures';

type Metrics = ReturnType<typeof learningMetrics>;

const running = standinForTests();

async function metrics(email: string, query: string) {
  const token = running.standin.state.accounts.sessionFor(email);
  const answer = await fetch(`${running.standin.origin}/api/v1/resources/metrics?${query}`, { headers: { Authorization: `Bearer ${token}` } });
  return { status: answer.status, body: (await answer.json()) as Metrics };
}

describe('the stand-in metrics', () => {
  it('reports one trend entry per day, today last, with totals that add up from the trend', async () => {
    const { status, body } = await metrics('demo@brambleworth.test', 'selectedDate=2026-03-01&duration=30');
    expect(status).toBe(200);
    expect(body.trend).toHaveLength(30);
    expect(body.today.date).toBe('2026-03-01');
    expect(body.today.resourcesSaved).toBe(body.trend[29].resourcesSaved);
    const saved = body.trend.reduce((sum, day) => sum + day.resourcesSaved, 0);
    expect(body.summary.totalResourcesSaved).toBe(saved);
    expect(saved).toBeGreaterThan(0);
    expect((await metrics('demo@brambleworth.test', 'selectedDate=2026-03-01&duration=30')).body).toEqual(body);
  });

  it('gives an account without resources zeros', async () => {
    const { body } = await metrics('fresh@brambleworth.test', 'selectedDate=2026-03-01&duration=7');
    expect(body.summary).toEqual({ totalResourcesSaved: 0, totalInsightsLearned: 0, averageEfficiency: 0, bestEfficiency: 0 });
    expect(body.trend).toHaveLength(7);
  });

  it.each(['selectedDate=2026-03-01', 'selectedDate=yesterday&duration=7', 'selectedDate=2026-03-01&duration=0'])('refuses %s', async (query) => {
    expect((await metrics('demo@brambleworth.test', query)).status).toBe(400);
  });

  it('answers as scripted for one duration and as usual for the others', async () => {
    const scripted = { today: {}, summary: { averageEfficiency: 1.25 }, trend: [] };
    await fetch(`${running.standin.origin}/__standin/metrics`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ duration: 30, body: scripted }),
    });
    expect((await metrics('demo@brambleworth.test', 'selectedDate=2026-03-01&duration=30')).body).toEqual(scripted);
    expect((await metrics('demo@brambleworth.test', 'selectedDate=2026-03-01&duration=7')).body.trend).toHaveLength(7);
  });
});
