import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { DEMO, currentPath, signInAs, waitForPath } from './harness/app';
import { chromiumPages } from './harness/browser';
import { API, answerQueue, calls, focusPageOf, goal, goalsAnswer, queueOf } from './harness/focusPage';
import { standin } from './harness/standinControl';

// The Focus page's graph and space views; the goals and the list are in focus.e2e.ts.

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');

let page: Page;
const focus = focusPageOf(() => page);
const { rowTitles, selectedName } = focus;
const openFocus = focus.open;

beforeAll(async () => {
  await standin.reset();
  ({ page } = await openPage({ forWholeFile: true }));
  await signInAs(page, DEMO);
});

beforeEach(async () => {
  await standin.clearScripts();
  await standin.clearRequests();
});

describe('the graph', () => {
  const a = goal('g-a', 'Alpha', 3, true);
  const many = Array.from({ length: 13 }, (_, i) => ({ id: `res:${i}`, type: 'resource', title: `Node ${i}`, resourceId: i === 0 ? 'r' : `r${i}`, spaceId: 's', gapScore: 13 - i }));
  const graphQueue = queueOf('g-a', ['Listed'], {
    nodes: [{ id: 'goal:a', type: 'goal', label: 'Alpha' }, { id: 'gap:1', type: 'gap', lens: 'Basics' }, ...many],
    edges: many.map((node) => ({ source: 'gap:1', target: node.id })),
  });

  async function openGraph() {
    await standin.script([goalsAnswer([a]), answerQueue('g-a', graphQueue)]);
    await openFocus();
    await page.getByRole('button', { name: 'Graph', exact: true }).click();
    await page.locator('.react-flow__node-resourceNode').first().waitFor();
  }

  it('draws ten resources and switches to the list for the rest', async () => {
    await openGraph();
    expect(await page.locator('.react-flow__node').count()).toBe(12);
    await page.getByRole('button', { name: 'View +3 in list →' }).click();
    await expect.poll(rowTitles).toEqual(['Listed']);
    expect(currentPath(page)).toBe('/focus');
  });

  it('opens a resource in the page, or in a new page with Ctrl', async () => {
    await openGraph();
    const popup = page.context().waitForEvent('page');
    await page.locator('.react-flow__node-resourceNode').filter({ hasText: 'Node 1' }).click({ modifiers: ['Control'] });
    const opened = await popup;
    await opened.waitForURL((url) => url.pathname === '/open-space/s/r1');
    await opened.close();
    expect(currentPath(page)).toBe('/focus');
    await page.locator('.react-flow__node-resourceNode').filter({ hasText: 'Node 0' }).click();
    await waitForPath(page, '/open-space/s/r');
  });
});

describe('the goal\'s spaces', () => {
  const space = (id: string, title: string) => ({ id, title, description: '', ownerId: 'user-demo', resources: [], createdAt: '2026-11-01T00:00:00.000Z', updatedAt: '2026-12-01T00:00:00.000Z' });
  const spaces = Array.from({ length: 7 }, (_, i) => space(`sp-${i}`, `Pinned ${i}`));
  const model = { keywords: [{ term: 'zebra', weight: 5 }], signals: {} };
  const own = `${API}/spaces/user/user-demo?viewMode=all&limit=200`;
  const shared = `${API}/spaces/shared-with/user-demo?limit=200`;

  it('shows the first five pins, on target, from plain-array replies, and asks once per input', async () => {
    const a = goal('g-a', 'Alpha', 3, true, { model, pinnedSpaceIds: spaces.map((s) => s.id) });
    await standin.script([goalsAnswer([a]), answerQueue('g-a', queueOf('g-a', [])), { method: 'GET', path: own, body: spaces }, { method: 'GET', path: shared, body: { data: [] } }]);
    await openFocus();
    await page.getByRole('button', { name: 'Space', exact: true }).click();
    await expect.poll(() => page.locator('.goal-rank-banner-card').count()).toBe(5);
    // The cards' own chunk may still be on its way when their frames are in place.
    await expect.poll(() => page.locator('.goal-rank-banner-card').getByText('On target').count()).toBe(5);
    const titles = await page.locator('.goal-rank-banner-card').allTextContents();
    titles.forEach((text, i) => expect(text).toContain(`Pinned ${i}`));
    await page.screenshot({ path: join(shotsDir, 'focus-spaces.png') });
    expect(await page.locator('.goal-rank-banner-card button[aria-label*="menu" i]').count()).toBe(0);
    expect(await page.getByRole('link', { name: 'See more →' }).getAttribute('href')).toBe('/spaces?focus=g-a');
    await page.waitForTimeout(3000);
    expect(await calls((call) => [own, shared].some((path) => call === `GET ${path.slice(API.length)}`))).toHaveLength(2);
  });

  describe('when the inputs change under a load', () => {
    const a = goal('g-a', 'Alpha', 3, true, { model, pinnedSpaceIds: ['sp-a'] });
    const b = goal('g-b', 'Beta', 2, false, { model, pinnedSpaceIds: ['sp-b'] });
    const ownCalls = async () => (await standin.requests()).filter((r) => r.url === own);
    const cardTitles = () => page.locator('.goal-rank-banner-card').allTextContents();
    const spinner = () => page.getByText('Finding relevant spaces…');
    const switchScripts = [
      goalsAnswer([a, b]),
      answerQueue('g-a', queueOf('g-a', [])),
      answerQueue('g-b', queueOf('g-b', [])),
      { method: 'PATCH', path: `${API}/user-memory/g-b/activate`, body: { success: true, data: { ...b, isActive: true } } },
      { method: 'GET', path: shared, body: { data: [] } },
    ];

    async function openSpaces() {
      await openFocus();
      await page.getByRole('button', { name: 'Space', exact: true }).click();
    }

    it('drops an older answer that lands after the newer one', async () => {
      await standin.script([
        ...switchScripts,
        { method: 'GET', path: own, body: [space('sp-b', 'Fresh for Beta')] },
        { method: 'GET', path: own, body: [space('sp-a', 'Stale for Alpha')], delayMs: 1500, times: 1 },
      ]);
      await openSpaces();
      await expect.poll(async () => (await ownCalls()).length).toBe(1);
      await page.getByRole('button', { name: '🎯 Beta' }).click();
      await expect.poll(cardTitles).toEqual([expect.stringContaining('Fresh for Beta')]);
      expect(await spinner().count()).toBe(0);
      await expect.poll(async () => (await ownCalls()).every((r) => r.answeredAt !== undefined)).toBe(true);
      // Give the late answer a frame to land before reading the page again.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      expect(await cardTitles()).toEqual([expect.stringContaining('Fresh for Beta')]);
    });

    it('keeps the cards when a load fails', async () => {
      await standin.script([...switchScripts, { method: 'GET', path: own, body: [space('sp-a', 'Kept for Alpha'), space('sp-b', 'Pinned by Beta')] }]);
      await openSpaces();
      await expect.poll(async () => (await cardTitles())[0]).toContain('Kept for Alpha');
      const before = await cardTitles();
      await standin.script({ method: 'GET', path: own, status: 500, body: { error: 'down' }, times: 1 });
      await page.getByRole('button', { name: '🎯 Beta' }).click();
      await expect.poll(async () => (await ownCalls()).filter((r) => r.answeredAt !== undefined).length).toBe(2);
      await expect.poll(() => spinner().count()).toBe(0);
      expect(await cardTitles()).toEqual(before);
      expect(await selectedName()).toEqual(['🎯 Beta']);
    });
  });

  it('offers to create a space for a goal without a model', async () => {
    await standin.script([goalsAnswer([goal('g-a', 'Alpha', 3, true, { model: null })]), answerQueue('g-a', queueOf('g-a', []))]);
    await openFocus();
    await page.getByRole('button', { name: 'Space', exact: true }).click();
    await page.getByText('Not dedicated space for this goal yet.', { exact: false }).waitFor();
    await page.getByRole('button', { name: 'Create Space' }).focus();
    await page.keyboard.press('Enter');
    await waitForPath(page, '/create-space');
  });
});
