import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { LIBRARY, currentPath, expectToast, pageUrl, signInAs, waitForPath } from './harness/app';
import { chromiumPages } from './harness/browser';
import { standin } from './harness/standinControl';

// One signed-in page for the file: the tests run in order on the library
// learner's sample data, each on spaces the others leave alone.
const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const API = '/api/v1';
let page: Page;

beforeAll(async () => {
  ({ page } = await openPage({ forWholeFile: true }));
  await signInAs(page, LIBRARY);
  mkdirSync(shotsDir, { recursive: true });
});

beforeEach(async () => {
  await standin.clearScripts();
  await standin.clearRequests();
});

/** Opens the spaces page afresh (a new store) and waits until its cards are drawn. */
async function openSpaces(path = '/spaces') {
  await page.goto(pageUrl(path));
  await page.locator('.compact-space-card').first().waitFor();
}

const card = (title: string) => page.getByRole('article', { name: title, exact: true });
const sidebar = () => page.getByRole('navigation', { name: 'Filter spaces by focus, permission, time, and volume' });
const cardTitles = () => page.locator('.compact-space-card-title').allTextContents();

async function calls(filter: (call: string) => boolean) {
  return (await standin.serviceCalls()).filter(filter);
}

async function selectCards(titles: string[]) {
  await page.getByRole('button', { name: 'Select', exact: true }).click();
  for (const title of titles) await card(title).getByRole('checkbox', { name: 'Select' }).click();
}

describe('the spaces page', () => {
  it('pages the own spaces by their total and lists the shared ones beside them', async () => {
    await openSpaces();
    const header = page.locator('.spaces-gallery-header');
    await expect.poll(() => header.locator('.spaces-pager-range').textContent()).toBe('1–100 of 150');
    expect(await header.locator('.spaces-gallery-count').textContent()).toBe('150 spaces');
    expect(await page.locator('.compact-space-card').count()).toBe(107);
    await expect.poll(() => card('Choir warm-ups').count()).toBe(1);
    await page.screenshot({ path: join(shotsDir, 'spaces-page.png') });

    await header.getByRole('button', { name: 'Next page' }).click();
    await expect.poll(() => header.locator('.spaces-pager-range').textContent()).toBe('101–150 of 150');
    // The shared spaces are paged alike, and all 7 are on page 1.
    expect(await page.locator('.compact-space-card').count()).toBe(50);
    expect(await header.getByRole('button', { name: 'Next page' }).isDisabled()).toBe(true);
    expect(await calls((c) => c.startsWith('GET /spaces/user/user-rowan?'))).toContain('GET /spaces/user/user-rowan?page=2&limit=100&viewMode=all');
    await header.getByRole('button', { name: 'Previous page' }).click();
    await expect.poll(() => header.locator('.spaces-pager-range').textContent()).toBe('1–100 of 150');
  });

  it('shows the twenty newest spaces as a month timeline under the Recent focus', async () => {
    await openSpaces();
    await sidebar().getByRole('button', { name: 'Recent' }).click();
    await page.locator('.recent-timeline').waitFor();
    const months = await page.locator('.recent-timeline-header').evaluateAll((headers) =>
      headers.map((h) => [h.querySelector('.recent-timeline-label')?.textContent, h.querySelector('.recent-timeline-count')?.textContent]),
    );
    expect(months).toEqual([
      ['DEC. 2026', '6'],
      ['NOV. 2026', '14'],
    ]);
    expect(await page.locator('.spaces-list-title').textContent()).toBe('Focused on Recent');
    expect(await page.locator('.spaces-gallery-count').textContent()).toBe('20 spaces');
    expect(await page.locator('.spaces-pager').count()).toBe(0);
    await page.screenshot({ path: join(shotsDir, 'spaces-recent.png') });
    await sidebar().getByRole('button', { name: 'Recent' }).click();
    await expect.poll(() => page.locator('.spaces-list-title').textContent()).toBe('All');
  });

  it('takes a goal focus from the address and leaves the address without it', async () => {
    await page.goto(pageUrl('/spaces?focus=goal-lib-rust'));
    await waitForPath(page, '/spaces');
    await expect.poll(() => page.locator('.spaces-list-title').textContent()).toBe('Focused on Rust');
    expect(currentPath(page)).toBe('/spaces');
    await page.locator('.compact-space-card').first().waitFor();
    const titles = await cardTitles();
    expect(titles.length).toBeGreaterThan(10);
    expect(titles.every((title) => title.includes('Rust'))).toBe(true);
    expect(await page.locator('.relevance-badge').count()).toBe(0);
  });

  it('pins two spaces to a goal, reloads the goals and shows them first under it', async () => {
    await openSpaces();
    await selectCards(['Sourdough 1', 'Birdsong 2']);
    expect(await page.locator('.spaces-selection-bar-count').textContent()).toBe('2 spaces selected');
    const goalLists = (await calls((c) => c === 'GET /user-memory?memoryType=goal')).length;
    await page.getByRole('button', { name: 'Pin to focus' }).click();
    await page.getByRole('menuitem', { name: 'Pin to focus' }).click();
    await page.getByRole('menuitem', { name: 'Neural networks' }).click();
    await expectToast(page, 'Added 2 spaces to "Neural networks"');

    const pins = (await standin.requests()).filter((r) => r.method === 'POST' && r.url.endsWith('/focus-spaces/pin'));
    expect(pins.map((r) => [r.url, JSON.parse(r.body)])).toEqual([
      [`${API}/user-memory/goal-lib-nn/focus-spaces/pin`, { spaceIds: ['space-lib-8', 'space-lib-20'] }],
    ]);
    expect((await calls((c) => c === 'GET /user-memory?memoryType=goal')).length).toBe(goalLists + 1);
    expect(await page.locator('.spaces-selection-bar-count').textContent()).toBe('2 spaces selected');

    await page.getByRole('button', { name: 'Cancel' }).click();
    await sidebar().getByRole('button', { name: 'Neural networks' }).click();
    await expect.poll(async () => (await cardTitles()).slice(0, 3)).toEqual(['Kitchen garden 1', 'Sourdough 1', 'Birdsong 2']);
    expect(await cardTitles()).not.toContain('Neural networks 2');
  });

  it('deletes the selection one space at a time and stops at the first failure', async () => {
    await openSpaces();
    await standin.script([
      { method: 'DELETE', path: `${API}/spaces/space-lib-5`, delayMs: 400 },
      { method: 'DELETE', path: `${API}/spaces/space-lib-15`, status: 500, body: { error: 'Storage unavailable' } },
    ]);
    await selectCards(['Typography 1', 'Typography 2', 'Typography 3']);
    await page.locator('.spaces-selection-bar').getByRole('button', { name: 'Delete' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete spaces' });
    expect(await dialog.textContent()).toContain('Delete 3 selected spaces? This cannot be undone.');
    await dialog.getByRole('button', { name: 'Delete' }).click();
    // The open dialog hides the rest of the page from the accessibility tree, the toast included.
    await page.getByText('Failed to delete some spaces').waitFor();

    const deletions = (await standin.requests()).filter((r) => r.method === 'DELETE');
    expect(deletions.map((r) => r.url)).toEqual([`${API}/spaces/space-lib-5`, `${API}/spaces/space-lib-15`]);
    expect(Date.parse(deletions[1].at) - Date.parse(deletions[0].at)).toBeGreaterThanOrEqual(400);
    expect(await dialog.isVisible()).toBe(true);
    expect(await dialog.getByRole('button', { name: 'Delete' }).isEnabled()).toBe(true);
    expect(await page.locator('.spaces-selection-bar-count').textContent()).toBe('3 spaces selected');
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await dialog.waitFor({ state: 'hidden' });
    expect(await card('Typography 1').count()).toBe(0);
    expect(await card('Typography 2').getByRole('checkbox', { name: 'Deselect' }).count()).toBe(1);
    expect(await card('Typography 3').getByRole('checkbox', { name: 'Deselect' }).count()).toBe(1);
  });

  it('sends no rename for a title that is the same once trimmed, and renames otherwise', async () => {
    await openSpaces();
    const rename = async (typed: string) => {
      await card('Climbing technique 1').hover();
      await card('Climbing technique 1').getByRole('button', { name: 'Space actions' }).click();
      await page.getByRole('menuitem', { name: 'Rename' }).click();
      const field = page.getByRole('textbox', { name: 'Space title' });
      await field.fill(typed);
      await field.press('Enter');
    };
    await rename('  Climbing technique 1  ');
    await expect.poll(() => page.getByRole('textbox', { name: 'Space title' }).count()).toBe(0);
    expect(await calls((c) => c.startsWith('PUT '))).toEqual([]);

    await rename('Climbing footwork');
    await expectToast(page, 'Rename space title successfully!');
    expect(await calls((c) => c.startsWith('PUT '))).toEqual(['PUT /spaces/space-lib-6']);
    await expect.poll(() => card('Climbing footwork').count()).toBe(1);
  });

  it('draws a space without a date instead of failing', async () => {
    const dateless = { id: 'space-dateless', title: 'No date at all', resourceCount: 0, user: { id: 'user-rowan', email: LIBRARY.email } };
    await standin.script({
      method: 'GET',
      path: `${API}/spaces/user/user-rowan`,
      body: { data: [dateless, { ...dateless, id: 'space-bad-date', title: 'Unreadable date', updatedAt: 'soon' }], pagination: { page: 1, limit: 100, total: 2, totalPages: 1 } },
    });
    await openSpaces();
    expect(await card('No date at all').count()).toBe(1);
    expect(await card('No date at all').locator('.compact-space-card-date').count()).toBe(0);
    await sidebar().getByRole('button', { name: 'Recent' }).click();
    await page.locator('.recent-timeline').waitFor();
    const labels = await page.locator('.recent-timeline-label').allTextContents();
    expect(labels.at(-1)).toBe('—');
    expect(await page.getByText('Something went wrong').count()).toBe(0);
  });

  it('drops a space deleted from its card from the goal focus', async () => {
    await openSpaces('/spaces?focus=goal-lib-rust');
    await card('Rust ownership 1').hover();
    await card('Rust ownership 1').getByRole('button', { name: 'Space actions' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    await page.getByRole('dialog', { name: 'Confirm: Delete Space' }).getByRole('button', { name: 'Delete' }).click();
    await expectToast(page, 'Delete space successfully!');
    await expect.poll(() => card('Rust ownership 1').count()).toBe(0);

    await sidebar().getByRole('button', { name: 'Recent' }).click();
    await sidebar().getByRole('button', { name: 'Rust' }).click();
    await expect.poll(() => page.locator('.spaces-list-title').textContent()).toBe('Focused on Rust');
    await card('Rust ownership 2').waitFor();
    expect(await card('Rust ownership 1').count()).toBe(0);
  });
});
