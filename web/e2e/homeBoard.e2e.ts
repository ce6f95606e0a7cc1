import type { Page } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { DEMO, currentPath, pageUrl, signInAs, waitForPath } from './harness/app';
import { chromiumPages } from './harness/browser';
import { standin } from './harness/standinControl';

const openPage = chromiumPages();
const RECENT = '/api/v1/resources/recent';
const RECENT_PLAIN = `${RECENT}?limit=10&shuffle=false`;
const RECENT_SHUFFLED = `${RECENT}?limit=10&shuffle=true`;

let page: Page;
let errors: string[];

beforeAll(async () => {
  await standin.reset();
  ({ page, errors } = await openPage({ forWholeFile: true }));
  await signInAs(page, DEMO);
});

beforeEach(async () => {
  await standin.clearScripts();
  await standin.clearRequests();
});

/** Opens the home page afresh (a new page load, so a new store) and waits for its first load to end. */
async function openHome() {
  await page.goto(pageUrl('/'));
  await page.locator('.learning-board:not(.learning-board--loading)').waitFor();
}

function resource(id: string, createdAt: string | undefined, extra: Record<string, unknown> = {}) {
  return { id, spaceId: 'space-ml', link: `https://blog.example.org/${id}`, resourceType: 'webpage', title: `Resource ${id}`, createdAt, ...extra };
}

const daysAgo = (days: number) => new Date(Date.now() - days * 86_400_000).toISOString();
const rows = () => page.locator('.resource-queue-row');
const rowTitles = () => page.locator('.resource-queue-row-title').allTextContents();
const picker = () => page.getByRole('heading', { name: 'Ready to Learn? Pick Your Favorites!' });

describe('the first load', () => {
  it('starts its three requests together and shows nothing until the slowest has answered', async () => {
    await standin.script([
      { method: 'GET', path: '/api/v1/spaces/user/user-demo', delayMs: 300 },
      { method: 'GET', path: RECENT, delayMs: 600 },
      { method: 'GET', path: '/api/v1/resources/metrics', delayMs: 1200, times: 1 },
    ]);
    // The page keeps its own timeline, so the order is read from the page's clock, not from how fast the answers reach the test.
    await page.addInitScript(() => {
      const timeline = { boardShown: 0 };
      (window as unknown as { __boardTimeline: typeof timeline }).__boardTimeline = timeline;
      new MutationObserver((_changes, observer) => {
        if (!document.querySelector('.learning-board:not(.learning-board--loading)')) return;
        timeline.boardShown = performance.now();
        observer.disconnect();
      }).observe(document, { subtree: true, childList: true, attributes: true });
    });
    await page.goto(pageUrl('/'));
    await page.getByRole('heading', { name: '🕐 What to learn next' }).waitFor();
    const { boardShown, requests } = await page.evaluate(() => ({
      boardShown: (window as unknown as { __boardTimeline: { boardShown: number } }).__boardTimeline.boardShown,
      requests: performance
        .getEntriesByType('resource')
        .filter((entry) => /viewMode=search|resources\/recent|resources\/metrics/.test(entry.name))
        .map((entry) => ({ url: entry.name, start: entry.startTime, end: (entry as PerformanceResourceTiming).responseEnd })),
    }));
    const board = [requests.findLast((r) => r.url.includes('viewMode=search'))!, ...['resources/recent', 'resources/metrics'].map((part) => requests.find((r) => r.url.includes(part))!)];
    const firstAnswer = Math.min(...board.map((r) => r.end));
    expect(Math.max(...board.map((r) => r.start))).toBeLessThan(firstAnswer);
    expect(boardShown).toBeGreaterThanOrEqual(Math.max(...board.map((r) => r.end)));
  });

  it.each([
    ['an empty recent list', { status: 200, body: [] }],
    ['a failed recent list', { status: 500, body: { error: 'Recent resources are down' } }],
  ])('shows the metrics and the starter picker after %s', async (_case, answer) => {
    await standin.script({ method: 'GET', path: RECENT, ...answer });
    await openHome();
    await picker().waitFor();
    expect(await page.getByRole('heading', { name: '🎯 Learning Metrics' }).count()).toBe(1);
    expect(await rows().count()).toBe(0);
  });

  it('asks for the week of metrics twice per visit, once for the board and once for the panel', async () => {
    await openHome();
    await page.locator('.metric-card').first().waitFor();
    await expect.poll(async () => (await standin.serviceCalls()).filter((c) => c.startsWith('GET /resources/metrics')).length).toBe(2);
    const metrics = (await standin.serviceCalls()).filter((c) => c.startsWith('GET /resources/metrics'));
    expect(metrics.every((c) => c.endsWith('&duration=7'))).toBe(true);
  });
});

describe('the rows', () => {
  it('show rank, kind, title, age, minutes and progress, with unreadable dates last and the app still up', async () => {
    await standin.script({
      method: 'GET',
      path: RECENT,
      body: [
        resource('none', undefined, { learningCounts: { Learned: 0, New: 0 } }),
        resource('garbage', 'garbage', { duration: 125 }),
        resource('fresh', daysAgo(1), { learningCounts: { Learned: 2, New: 3 } }),
        resource('minute', daysAgo(3), { duration: 59, learningCounts: { Learned: 1, New: 2 } }),
        resource('video', daysAgo(2), { duration: 125, link: 'https://www.youtube.com/watch?v=abc', resourceType: 'youtube' }),
        resource('untyped', daysAgo(4), { resourceType: undefined }),
      ],
    });
    await openHome();
    const texts = await rows().evaluateAll((all) =>
      all.map((row) => ({
        rank: row.querySelector('.resource-queue-row-rank')?.textContent,
        kind: row.querySelector('.resource-queue-row-kind')?.getAttribute('aria-label') ?? null,
        title: row.querySelector('.resource-queue-row-title')?.textContent,
        age: row.querySelector('.resource-queue-row-date')?.textContent,
        minutes: row.querySelector('.resource-queue-row-minutes')?.textContent,
        progress: row.querySelector('.resource-queue-row-progress')?.textContent,
        bar: (row.querySelector('.resource-queue-row-bar-fill') as HTMLElement | null)?.style.width ?? null,
      })),
    );
    expect(texts).toEqual([
      { rank: '#1', kind: 'webpage', title: 'Resource fresh', age: '1 day ago', minutes: '0 mins', progress: '2/5 learned', bar: '40%' },
      { rank: '#2', kind: 'youtube', title: 'Resource video', age: '2 days ago', minutes: '2 mins', progress: 'No learning progress yet', bar: null },
      { rank: '#3', kind: 'webpage', title: 'Resource minute', age: '3 days ago', minutes: '0 mins', progress: '1/3 learned', bar: '33.3333%' },
      { rank: '#4', kind: null, title: 'Resource untyped', age: '4 days ago', minutes: '0 mins', progress: 'No learning progress yet', bar: null },
      { rank: '#5', kind: 'webpage', title: 'Resource none', age: '', minutes: '0 mins', progress: 'No learning progress yet', bar: null },
      { rank: '#6', kind: 'webpage', title: 'Resource garbage', age: '', minutes: '2 mins', progress: 'No learning progress yet', bar: null },
    ]);
    expect(errors).toEqual([]);
  });

  it('opens the workspace of the row clicked', async () => {
    await standin.script({ method: 'GET', path: RECENT, body: [resource('r1', daysAgo(1), { spaceId: 's1' })] });
    await openHome();
    await rows().first().click();
    await waitForPath(page, '/open-space/s1/r1');
  });
});

describe('Recent and Shuffle', () => {
  const recentList = [resource('old', daysAgo(5)), resource('new', daysAgo(1))];

  it('lists a shuffled answer of twelve as ten rows, newest first, while "Shuffling..." locks the button', async () => {
    const twelve = [7, 2, 11, 4, 0, 9, 5, 1, 10, 3, 8, 6].map((age) => resource(`s${age}`, daysAgo(age + 1)));
    await standin.script([
      { method: 'GET', path: RECENT_PLAIN, body: recentList },
      { method: 'GET', path: RECENT_SHUFFLED, body: twelve, delayMs: 500 },
    ]);
    await openHome();
    await page.getByRole('button', { name: 'Shuffle' }).click();
    const busy = page.getByRole('button', { name: 'Shuffling...' });
    await busy.waitFor();
    expect(await busy.isDisabled()).toBe(true);
    await page.getByRole('button', { name: 'Shuffle' }).waitFor();
    expect(await rowTitles()).toEqual(['s0', 's1', 's2', 's3', 's4', 's5', 's6', 's7', 's8', 's9'].map((id) => `Resource ${id}`));
  });

  it('turns into the starter picker after an empty shuffle', async () => {
    await standin.script([
      { method: 'GET', path: RECENT_PLAIN, body: recentList },
      { method: 'GET', path: RECENT_SHUFFLED, body: [] },
    ]);
    await openHome();
    await page.getByRole('button', { name: 'Shuffle' }).click();
    await picker().waitFor();
  });

  it('keeps the rows when Recent fails', async () => {
    await standin.script({ method: 'GET', path: RECENT_PLAIN, body: recentList, times: 1 });
    await openHome();
    await standin.script({ method: 'GET', path: RECENT_PLAIN, status: 500, body: { error: 'down' } });
    const failed = page.waitForResponse((r) => r.url().includes('/resources/recent') && r.status() === 500);
    await page.getByRole('button', { name: 'Recent' }).click();
    await failed;
    await expect.poll(() => page.getByRole('button', { name: 'Recent' }).isEnabled()).toBe(true);
    expect(await rowTitles()).toEqual(['Resource new', 'Resource old']);
  });

  it('shows the shuffled list when a slower Recent answers after Shuffle', async () => {
    await standin.script({ method: 'GET', path: RECENT_PLAIN, body: recentList, times: 1 });
    await openHome();
    await standin.script([
      { method: 'GET', path: RECENT_PLAIN, body: [resource('late', daysAgo(1))], delayMs: 700 },
      { method: 'GET', path: RECENT_SHUFFLED, body: [resource('shuffled', daysAgo(2))], delayMs: 100 },
    ]);
    const bothAnswered = Promise.all([
      page.waitForResponse((r) => r.url().endsWith('shuffle=false')),
      page.waitForResponse((r) => r.url().endsWith('shuffle=true')),
    ]);
    await page.getByRole('button', { name: 'Recent' }).click();
    await page.getByRole('button', { name: 'Shuffle' }).click();
    await bothAnswered;
    await expect.poll(() => page.getByRole('button', { name: 'Recent' }).isEnabled()).toBe(true);
    expect(await rowTitles()).toEqual(['Resource shuffled']);
  });
});

describe('the starter picker', () => {
  async function openPicker() {
    await standin.script({ method: 'GET', path: RECENT, body: [] });
    await openHome();
    await picker().waitFor();
  }
  const card = (title: string) => page.getByRole('article', { name: title });
  const createButton = () => page.getByRole('button', { name: /^Create Space with|^Creating/ });

  it('keeps picker and selection after a failed creation and gives the button back', async () => {
    await openPicker();
    await card('The 2024 State of AI Report').click();
    expect(await createButton().textContent()).toBe('Create Space with 1 item');
    await standin.script({ method: 'POST', path: '/api/v1/spaces', status: 500, body: { error: 'No room' }, delayMs: 300 });
    await createButton().click();
    await page.getByRole('button', { name: 'Creating...' }).waitFor();
    await page.getByRole('button', { name: 'Create Space with 1 item' }).waitFor();
    expect(currentPath(page)).toBe('/');
    expect(await card('The 2024 State of AI Report').getByRole('button', { name: 'Remove from selection' }).getAttribute('aria-pressed')).toBe('true');
    expect(await page.getByRole('status').count()).toBe(0);
  });
});

describe('an account without resources', () => {
  // A page of its own, signed in as that account: twice the usual time.
  it('builds "🚀 Examples" from the picked suggestions, in table order, with one request for a double click', { timeout: 60_000 }, async () => {
    const { page: fresh } = await openPage();
    await signInAs(fresh, { email: 'fresh@brambleworth.test', name: 'Fresh Starter' });
    await fresh.getByRole('heading', { name: 'Ready to Learn? Pick Your Favorites!' }).waitFor();
    for (const title of ['A Lifetime of Lessons: An Evening of Life Advice (4K)', 'The 2024 State of AI Report', 'Attention Is All You Need - Transformer Paper']) {
      await fresh.getByRole('article', { name: title }).click();
    }
    const create = fresh.getByRole('button', { name: 'Create Space with 3 items' });
    await create.dblclick();
    await fresh.waitForURL((url) => url.pathname.startsWith('/open-space/'));

    const posts = (await standin.requests()).filter((r) => r.method === 'POST' && r.url === '/api/v1/spaces');
    expect(posts).toHaveLength(1);
    const body = JSON.parse(posts[0].body);
    expect(body).toMatchObject({ userId: 'user-fresh', title: '🚀 Examples', description: 'Curated resources to kickstart my learning' });
    expect(body.resources.map((r: { title: string }) => r.title)).toEqual([
      'The 2024 State of AI Report',
      'Attention Is All You Need - Transformer Paper',
      'A Lifetime of Lessons: An Evening of Life Advice (4K)',
    ]);
    expect(body.resources.every((r: { url: string }) => r.url.startsWith('https://'))).toBe(true);
  });
});
