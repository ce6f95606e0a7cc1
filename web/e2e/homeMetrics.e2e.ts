import type { Page } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { DEMO, pageUrl, signInAs } from './harness/app';
import { chromiumPages } from './harness/browser';
import { standin } from './harness/standinControl';

const openPage = chromiumPages();

let page: Page;

beforeAll(async () => {
  await standin.reset();
  ({ page } = await openPage({ forWholeFile: true }));
  await signInAs(page, DEMO);
});

beforeEach(async () => {
  await standin.clearScripts();
  await standin.clearMetrics();
  await standin.clearRequests();
});

function metrics(saved: number, trendLength: number) {
  return {
    today: { date: '2026-03-01', resourcesSaved: 3, insightsLearned: 1, efficiency: 1 },
    summary: { totalResourcesSaved: saved, totalInsightsLearned: 21, averageEfficiency: 1.25, bestEfficiency: 4 },
    trend: Array.from({ length: trendLength }, (_, i) => ({ resourcesSaved: i % 3, insightsLearned: (i * 7) % 5, efficiency: (i % 4) / 2 })),
  };
}

const box = () => page.getByRole('button', { name: /^Period:/ });
const cardText = (label: string) => page.getByRole('article', { name: label }).textContent();
const metricsCalls = async () => (await standin.serviceCalls()).filter((c) => c.startsWith('GET /resources/metrics'));

async function openHome() {
  await page.goto(pageUrl('/'));
  await page.locator('.metric-card').first().waitFor();
  await expect.poll(() => box().getAttribute('aria-busy')).toBe('false');
}

async function choose(label: string) {
  await box().click();
  await page.getByRole('menuitemradio', { name: label }).click();
}

describe('the metrics panel', () => {
  it('shows the figures with their periods, and three charts each filled by a gradient of its own', async () => {
    await standin.scriptMetrics(7, { body: metrics(12, 7) });
    await openHome();
    expect(await cardText('Today')).toBe('Today3today');
    expect(await cardText('Saved')).toBe('Saved12last 7 days');
    expect(await cardText('Learned')).toBe('Learned21last 7 days');
    expect(await cardText('Efficiency')).toBe('Efficiency1.25x7 days avg');
    const charts = await page.locator('.sparkline').evaluateAll((svgs) =>
      svgs.map((svg) => ({ gradient: svg.querySelector('linearGradient')?.id, fill: svg.querySelector('.sparkline-area')?.getAttribute('fill') })),
    );
    expect(charts).toHaveLength(3);
    expect(new Set(charts.map((c) => c.gradient)).size).toBe(3);
    for (const chart of charts) expect(chart.fill).toBe(`url(#${chart.gradient})`);
  });

  it('asks for 365 days for "1 year" and draws twelve points', async () => {
    await standin.scriptMetrics(365, { body: metrics(400, 365) });
    await openHome();
    await choose('1 year');
    await expect.poll(() => cardText('Saved')).toBe('Saved400last 1 year');
    expect((await metricsCalls()).at(-1)).toMatch(/&duration=365$/);
    expect(await page.locator('.sparkline').first().locator('.sparkline-dot').count()).toBe(12);
  });

  it('after a failed load keeps the figures, says nothing and turns the box back to their period', async () => {
    await standin.scriptMetrics(7, { body: metrics(12, 7) });
    await standin.scriptMetrics(30, { status: 500, body: { error: 'Metrics are down' } });
    await openHome();
    const failed = page.waitForResponse((r) => r.url().includes('duration=30'));
    await choose('30 days');
    await failed;
    await expect.poll(() => box().getAttribute('aria-label')).toBe('Period: 7 days');
    expect(await cardText('Saved')).toBe('Saved12last 7 days');
    expect(await page.getByRole('status').count()).toBe(0);
    expect((await metricsCalls()).filter((c) => c.includes('duration=30'))).toHaveLength(1);
  });

  it('shows the four figures and no chart for an empty trend', async () => {
    await standin.scriptMetrics(7, { body: metrics(0, 0) });
    await openHome();
    expect(await page.locator('.metric-card').count()).toBe(4);
    expect(await page.locator('.learning-metrics-panel .sparkline').count()).toBe(0);
  });
});

describe('the day it asks for', () => {
  it('is the UTC date: the previous day just after midnight in Tokyo', async () => {
    const { page: tokyo } = await openPage({ timezoneId: 'Asia/Tokyo' });
    await tokyo.clock.install({ time: new Date('2026-03-02T00:30:00+09:00') });
    await signInAs(tokyo, DEMO);
    await tokyo.locator('.metric-card').first().waitFor();
    expect(await tokyo.evaluate(() => new Date().getDate())).toBe(2);
    await expect.poll(async () => (await metricsCalls()).length).toBeGreaterThanOrEqual(2);
    for (const call of await metricsCalls()) expect(call).toContain('selectedDate=2026-03-01&');
  });
});
