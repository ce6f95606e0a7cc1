import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { LIBRARY, pageUrl, signInAs, waitForPath } from './harness/app';
import { chromiumPages, pauseClock } from './harness/browser';
import { standin } from './harness/standinControl';

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const API = '/api/v1';

beforeAll(async () => {
  mkdirSync(shotsDir, { recursive: true });
});

beforeEach(async () => {
  await standin.clearScripts();
  await standin.clearRequests();
});

async function acceptances() {
  return (await standin.requests())
    .filter((r) => r.method === 'POST' && r.url.endsWith('/accept-invitation'))
    .map((r) => [r.url, JSON.parse(r.body)]);
}

describe('accepting an invitation without a sign-in', () => {
  let page: Page;
  beforeAll(async () => {
    ({ page } = await openPage({ clock: true, forWholeFile: true }));
  });
  afterEach(async () => {
    await page.unrouteAll();
    await page.clock.resume();
  });

  it.each([
    ['a user id', 'space-lib-shared-6', 'user-rowan', { userId: 'user-rowan' }],
    ['an e-mail address', 'space-lib-shared-7', 'rowan@brambleworth.test', { userEmail: 'rowan@brambleworth.test' }],
  ])('accepts for %s and goes home 3 seconds later', async (_case, spaceId, identifier, body) => {
    // The answer is held until the page's time stands still, so the wait home is the page clock's alone.
    const path = `${API}/spaces/${spaceId}/accept-invitation`;
    let release!: () => void;
    const released = new Promise<void>((resolve) => (release = resolve));
    await page.route(`**${path}`, async (route) => {
      if (route.request().method() === 'POST') await released;
      await route.fallback();
    });
    const asked = page.waitForRequest((request) => request.method() === 'POST' && request.url().endsWith(path));
    await page.goto(pageUrl(`/spaces/${spaceId}/accept-invitation/${identifier}`));
    await asked;
    await pauseClock(page);
    release();
    // Busy until the answer is taken, and the wait home starts with it.
    await page.locator('main.accept-invitation[aria-busy="false"]').waitFor();
    expect(await acceptances()).toEqual([[path, body]]);
    await page.clock.runFor(2900);
    expect(new URL(page.url()).pathname).toBe(`/spaces/${spaceId}/accept-invitation/${identifier}`);
    expect(await page.getByRole('alert').count()).toBe(0);
    await page.clock.runFor(200);
    // Home is guarded, so a visitor without a sign-in goes on to the sign-in page.
    await waitForPath(page, '/login');
  });

  it('holds the refusal of an identity with no invitation until "Go to Home"', async () => {
    await page.goto(pageUrl('/spaces/space-lib-shared-6/accept-invitation/nobody@brambleworth.test'));
    const alert = page.getByRole('alert');
    await alert.waitFor();
    expect(await alert.getByRole('heading').textContent()).toBe('Error');
    expect(await alert.textContent()).toContain('There is no invitation to this space for this account');
    await page.clock.runFor(10_000);
    expect(new URL(page.url()).pathname).toBe('/spaces/space-lib-shared-6/accept-invitation/nobody@brambleworth.test');
    await page.screenshot({ path: join(shotsDir, 'invitation-refused.png') });
    await alert.getByRole('button', { name: 'Go to Home' }).click();
    await waitForPath(page, '/login');
  });

  it('keeps a space id from the address in one escaped path segment', async () => {
    await page.goto(pageUrl('/spaces/..%2Fuser-memory/accept-invitation/u1'));
    await page.getByRole('alert').waitFor();
    expect(await acceptances()).toEqual([[`${API}/spaces/..%2Fuser-memory/accept-invitation`, { userId: 'u1' }]]);
  });
});

describe('the resources page', () => {
  let page: Page;
  const rows = [
    { id: 'r1', title: 'Full row', link: 'https://a.example.org/x', spaceTitle: 'Rust ownership 1', highlights: ['Moves', 'Borrows'], mapCount: 2, cardCount: 3, insightCount: 4, contentType: 'webpage', duration: 30, metadata: { duration: 95 }, status: 'analyzed' },
    { id: 'r2', link: 'https://videos.example.org/watch?v=1', mapCount: 0, cardCount: 0, insightCount: 0, duration: 10, metadata: { length: '12:00' } },
    { id: 'r3', link: 'notes from the margin', mapCount: 1, cardCount: 1, insightCount: 1, duration: 20, status: 'pending' },
  ];
  const summaries = (totalPages: number) => ({ data: rows, pagination: { page: 1, limit: 50, total: rows.length, totalPages } });
  const resourcesPath = `${API}/user/user-rowan/resources`;

  beforeAll(async () => {
    ({ page } = await openPage({ forWholeFile: true }));
    await signInAs(page, LIBRARY);
  });

  const titleColumn = () => page.locator('.MuiDataGrid-row .resource-summary-name').allTextContents();

  it('draws every shape of row, with no page control for one page', async () => {
    await standin.script({ method: 'GET', path: resourcesPath, body: summaries(1) });
    await page.goto(pageUrl('/resources'));
    await page.locator('.highlights-datagrid').waitFor();
    expect(await titleColumn()).toEqual(['Full row', 'videos.example.org', 'notes from the margin']);
    const cells = (field: string) => page.locator(`.MuiDataGrid-row [data-field="${field}"]`).allTextContents();
    expect(await cells('status')).toEqual(['analyzed', 'Failed', 'pending']);
    expect(await cells('duration')).toEqual(['95', '12:00', '']);
    expect(await page.locator('.MuiDataGrid-row').first().locator('.resource-summary-space').textContent()).toBe('in Rust ownership 1');
    expect(await page.locator('.resource-summary-highlight').allTextContents()).toEqual(['• Moves', '• Borrows']);
    expect(await page.locator('.pagination-container').count()).toBe(0);
    await page.screenshot({ path: join(shotsDir, 'resources-page.png') });

    await page.getByRole('columnheader', { name: 'Duration' }).click();
    await expect.poll(titleColumn).toEqual(['videos.example.org', 'notes from the margin', 'Full row']);
  });

  it('pages through the service with the page control', async () => {
    await standin.script({ method: 'GET', path: resourcesPath, body: summaries(3) });
    await page.goto(pageUrl('/resources'));
    await page.locator('.pagination-container').waitFor();
    await page.getByRole('button', { name: 'Go to page 2' }).click();
    await expect
      .poll(async () => (await standin.serviceCalls()).filter((c) => c.startsWith('GET /user/')))
      .toEqual(['GET /user/user-rowan/resources?page=1&limit=50', 'GET /user/user-rowan/resources?page=2&limit=50']);
  });

  it('shows why the load failed in place of the table', async () => {
    await standin.script({ method: 'GET', path: resourcesPath, status: 500, body: { error: 'Index rebuilding' } });
    await page.goto(pageUrl('/resources'));
    await page.getByText('Request failed with status code 500').waitFor();
    expect(await page.locator('.highlights-datagrid').count()).toBe(0);
  });
});
