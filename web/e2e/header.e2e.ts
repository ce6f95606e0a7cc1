import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { DEMO, currentPath, expectToast, pageUrl, screenName, signInAs, waitForPath } from './harness/app';
import { chromiumPages, pauseClock } from './harness/browser';
import { standin } from './harness/standinControl';

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const SEARCH = '/api/v1/spaces/search';

beforeEach(async () => {
  await standin.reset();
});

const searchField = (page: Page) => page.getByRole('combobox', { name: 'Search or create space' });
const optionLabels = (page: Page) => page.getByRole('option').allTextContents();
const realPause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function searchRequests(): Promise<unknown[]> {
  return (await standin.requests()).filter((r) => r.method === 'POST' && r.url === SEARCH).map((r) => JSON.parse(r.body));
}

async function searchListRequests(): Promise<number> {
  return (await standin.requests()).filter((r) => r.method === 'GET' && r.url.includes('viewMode=search')).length;
}

/** Counts the page's search-list answers that have fully arrived, from now on. */
function searchListAnswers(page: Page): () => number {
  let answers = 0;
  page.on('requestfinished', (request) => {
    if (request.method() === 'GET' && request.url().includes('viewMode=search')) answers += 1;
  });
  return () => answers;
}

/**
 * Signs the demo learner in and waits until the header holds the searchable
 * spaces. The home page's board asks for the same list as the header does,
 * and each answer that lands starts the search's wait anew and drops its
 * hits, so both answers must have arrived before a test types: the board's
 * first load ending says nothing of the header's own request.
 */
async function signedInHeader(options: { clock?: boolean } = {}) {
  const opened = await openPage(options);
  const answers = searchListAnswers(opened.page);
  await signInAs(opened.page, DEMO);
  await opened.page.locator('.app-header').waitFor();
  await opened.page.getByRole('heading', { name: /Learning Metrics/ }).waitFor();
  await expect.poll(answers).toBe(2);
  expect(await searchListRequests()).toBe(2);
  return opened;
}

/** Stops the page's clock, so the search's timer runs only when the test says. */
async function stopClock(page: Page) {
  // Let the search list's answer land and settle before time stops.
  await realPause(300);
  await pauseClock(page, 1000);
}

describe('navigation', () => {
  it.each([
    ['/', 'Learning'],
    ['/focus', 'Focus'],
    ['/spaces', 'Spaces'],
    ['/open-space/space-web', null],
    ['/settings/general', null],
    ['/help', null],
  ])('on %s the active entry is %s', async (path, active) => {
    const { page } = await openPage();
    await signInAs(page, DEMO);
    await page.goto(pageUrl(path));
    const nav = page.getByRole('navigation', { name: 'Main' });
    await nav.waitFor();
    const activeLabels = await nav.locator('.nav-item.active').evaluateAll((items) => items.map((i) => i.getAttribute('aria-label')));
    expect(activeLabels).toEqual(active ? [active] : []);
  });

  it('moves between screens from the navigation group and mounts the header anew on each', async () => {
    const { page } = await signedInHeader();
    await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Spaces' }).click();
    await waitForPath(page, '/spaces');
    expect(await screenName(page)).toBe('SpacesGallery');
    await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Focus' }).click();
    await waitForPath(page, '/focus');
    expect(await page.locator('.nav-item.active').getAttribute('aria-label')).toBe('Focus');
  });

  it('signs out from the account menu and lands on the sign-in page', async () => {
    const { page } = await signedInHeader();
    await page.getByRole('button', { name: 'Account settings' }).click();
    await page.getByRole('menuitem', { name: 'Logout' }).click();
    await waitForPath(page, '/login');
    expect(await page.locator('.app-header').count()).toBe(0);
  });
});

describe('space search', () => {
  it('sends nothing for two characters, and one search 500 ms after the third', async () => {
    const { page } = await signedInHeader({ clock: true });
    await stopClock(page);
    await searchField(page).click();
    await page.keyboard.type('we');
    await page.clock.runFor(2000);
    await realPause(300);
    expect(await searchRequests()).toEqual([]);
    expect(await optionLabels(page)).toEqual(['Web Craft']);

    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    for (const key of ['a', 'b', 'c']) {
      await page.keyboard.type(key);
      await page.clock.runFor(200);
    }
    await page.clock.runFor(299);
    await realPause(300);
    expect(await searchRequests()).toEqual([]);
    await page.clock.runFor(1);
    await expect.poll(searchRequests).toHaveLength(1);
    await page.clock.runFor(2000);
    await realPause(300);
    expect(await searchRequests()).toEqual([{ userId: 'user-demo', query: 'abc', limit: 10 }]);
  });

  it('drops a slow answer for an older text once a newer one has been typed', async () => {
    await standin.script([
      { method: 'POST', path: SEARCH, times: 1, body: { data: [{ id: 'new-hit', title: 'Newer answer' }] } },
      { method: 'POST', path: SEARCH, times: 1, delayMs: 1500, body: { data: [{ id: 'old-hit', title: 'Older answer' }] } },
    ]);
    const { page } = await signedInHeader({ clock: true });
    await stopClock(page);
    await searchField(page).click();
    await page.keyboard.type('qqq');
    await page.clock.runFor(500);
    await expect.poll(searchRequests).toHaveLength(1);
    await page.keyboard.type('q');
    await page.clock.runFor(500);
    await expect.poll(() => optionLabels(page)).toEqual(['Newer answer']);
    expect(await page.locator('.space-search-box-spinner').count()).toBe(0);
    // The older request's answer arrives now and changes nothing.
    await realPause(1700);
    expect(await optionLabels(page)).toEqual(['Newer answer']);
    expect(await page.locator('.space-search-box-spinner').count()).toBe(0);
    expect(await searchRequests()).toEqual([
      { userId: 'user-demo', query: 'qqq', limit: 10 },
      { userId: 'user-demo', query: 'qqqq', limit: 10 },
    ]);
  });

  it('shows a space found both here and by the service once, in its local place', async () => {
    await standin.script({
      method: 'POST',
      path: SEARCH,
      body: {
        data: [
          { id: 'space-web', title: 'Web Craft as the service calls it' },
          { id: 'hit-b', title: 'Webbed feet', spaceType: 'space' },
          { id: 'space-web', title: 'Web Craft once more' },
        ],
      },
    });
    const { page } = await signedInHeader();
    await searchField(page).fill('web');
    await expect.poll(searchRequests).toHaveLength(1);
    await expect.poll(() => optionLabels(page)).toEqual(['Web Craft', 'Webbed feet']);
    await page.getByRole('option', { name: 'Webbed feet' }).click();
    await waitForPath(page, '/open-space/hit-b');
    expect(await searchField(page).inputValue()).toBe('');
  });

  it('offers to create a space for a text nothing matches, creates it and opens its page', async () => {
    const { page } = await signedInHeader();
    await searchField(page).fill('Chess openings');
    // The create option shows until the search starts and again once it has found nothing.
    await expect.poll(searchRequests).toHaveLength(1);
    await expect.poll(() => optionLabels(page)).toEqual(['Create New Space: "Chess openings "']);
    await page.getByRole('option', { name: 'Create New Space: "Chess openings "' }).click();
    await expectToast(page, 'Created space "Chess openings"');
    await page.waitForURL((url) => url.pathname === '/create-space' && url.searchParams.has('spaceId'));
    const spaceId = new URL(page.url()).searchParams.get('spaceId');
    expect(spaceId).toBeTruthy();
    expect(await searchField(page).inputValue()).toBe('');

    const created = (await standin.requests()).find((r) => r.method === 'POST' && r.url === '/api/v1/spaces');
    expect(JSON.parse(created!.body)).toEqual({ userId: 'user-demo', title: 'Chess openings', description: '', resources: [] });

    // The new space is now one of the header's own.
    await searchField(page).fill('chess');
    await page.getByRole('option', { name: 'Chess openings' }).click();
    await waitForPath(page, `/open-space/${spaceId}`);
  });

  it('offers nothing for a text that is blank once trimmed, and keeps the typed name when the creation fails', async () => {
    const { page } = await signedInHeader();
    await searchField(page).fill('   ');
    await realPause(800);
    expect(await page.getByRole('option').count()).toBe(0);
    expect(await searchRequests()).toEqual([]);

    await standin.script({ method: 'POST', path: '/api/v1/spaces', status: 500, body: { error: 'Could not save the space' } });
    await searchField(page).fill('Chess openings');
    await page.getByRole('option', { name: 'Create New Space: "Chess openings "' }).click();
    await expectToast(page, 'Could not save the space');
    expect(await searchField(page).inputValue()).toBe('Chess openings');
    expect(currentPath(page)).toBe('/');
  });

  it('wraps the toast of a space with a very long name within the window', async () => {
    const { page } = await signedInHeader();
    const title = 'x'.repeat(5000);
    await searchField(page).fill(title);
    await page.getByRole('option', { name: /^Create New Space/ }).click();
    const toast = page.getByRole('status').filter({ hasText: 'Created space' });
    await toast.waitFor();
    const { x, width } = (await toast.boundingBox())!;
    expect(x).toBeGreaterThanOrEqual(0);
    expect(x + width).toBeLessThanOrEqual(1280);
  });

  it('makes at most one search-list request per screen for a user without spaces', async () => {
    const { page } = await openPage();
    await signInAs(page, { email: 'empty.learner@brambleworth.test', name: 'Empty Learner', signUp: true }, '/onboarding');
    // Not the home page: its board asks for the same list itself.
    await page.goto(pageUrl('/agents'));
    await page.locator('.app-header').waitFor();
    await realPause(3000);
    expect(await searchListRequests()).toBe(1);
    await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Focus' }).click();
    await waitForPath(page, '/focus');
    await realPause(3000);
    expect(await searchListRequests()).toBe(2);
  });
});

interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

async function box(page: Page, selector: string): Promise<Box | null> {
  const target = page.locator(selector).first();
  if ((await target.count()) === 0 || !(await target.isVisible())) return null;
  return target.boundingBox();
}

const bottom = (b: Box) => b.y + b.height;

describe('layouts by window width', () => {
  it.each([1280, 1000, 700, 360])('lays the header out at %i px wide', async (width) => {
    const { page } = await openPage();
    await signInAs(page, DEMO);
    await page.setViewportSize({ width, height: 800 });
    await page.locator('.app-header').waitFor();
    await page.locator('[role="status"]').first().waitFor({ state: 'hidden', timeout: 10_000 }).catch(() => undefined);

    const header = (await box(page, '.app-header'))!;
    const logo = (await box(page, '.app-header-logo-image'))!;
    const field = (await box(page, '.space-search-box'))!;
    const nav = (await box(page, '.app-header-nav'))!;
    const avatar = (await box(page, '.account-avatar-image'))!;
    const addMenu = (await box(page, '.add-menu'))!;
    const label = await box(page, '.app-header-nav .nav-item-label');
    const menuButton = await box(page, '.app-header-menu-button');
    const promo = await box(page, '.app-header-promo');

    // Nothing of the header leaves the window.
    for (const piece of [logo, field, nav, avatar, addMenu]) {
      expect(piece.x).toBeGreaterThanOrEqual(0);
      expect(piece.x + piece.width).toBeLessThanOrEqual(width + 0.5);
    }

    if (width >= 900) {
      expect(header.height).toBeCloseTo(65, 0);
      for (const piece of [field, nav, avatar, addMenu, promo!]) expect(bottom(piece)).toBeLessThanOrEqual(bottom(logo) + 20);
      expect(menuButton).toBeNull();
      expect(logo.height).toBeCloseTo(30, 0);
      expect(field.x).toBeGreaterThan(logo.x);
      expect(nav.x).toBeGreaterThan(field.x + field.width - 1);
      expect(avatar.x).toBeGreaterThan(addMenu.x);
      if (width >= 1175) expect(label).not.toBeNull();
      else expect(label).toBeNull();
      expect(avatar.width).toBe(36);
    } else if (width >= 600) {
      expect(menuButton).not.toBeNull();
      expect(promo).toBeNull();
      expect(label).toBeNull();
      // First row: menu button, logo, field, avatar; second row: the icons and the add menu.
      for (const piece of [logo, field, avatar]) expect(piece.y).toBeLessThan(64);
      expect(nav.y).toBeGreaterThanOrEqual(64);
      expect(addMenu.y).toBeGreaterThanOrEqual(64);
      expect(field.width).toBeGreaterThanOrEqual(400);
      expect(avatar.width).toBe(36);
    } else {
      expect(menuButton).not.toBeNull();
      expect(label).toBeNull();
      const firstRow = (await box(page, '.app-header-row--main'))!;
      expect(firstRow.height).toBe(56);
      expect(logo.height).toBeCloseTo(width < 400 ? 22 : 26, 0);
      expect(avatar.width).toBe(30);
      // Three rows: logo and avatar, then the field across the window, then the icons and the add menu.
      expect(field.y).toBeGreaterThanOrEqual(bottom(firstRow));
      expect(field.width).toBeGreaterThan(width - 40);
      expect(nav.y).toBeGreaterThanOrEqual(bottom(field));
      expect(addMenu.y).toBeGreaterThanOrEqual(bottom(field));
      expect(await page.locator('.add-menu').textContent()).toContain('Add Links');
    }

    mkdirSync(shotsDir, { recursive: true });
    await page.screenshot({ path: join(shotsDir, `header-${width}.png`) });

    if (width < 900) {
      await page.getByRole('button', { name: 'Open menu' }).click();
      const drawer = page.locator('.header-drawer');
      await drawer.waitFor();
      await page.waitForTimeout(400);
      const drawerBox = (await drawer.boundingBox())!;
      expect(drawerBox.x).toBe(0);
      expect(drawerBox.width).toBe(280);
      const paint = await drawer.evaluate((el) => [getComputedStyle(el).backgroundColor, getComputedStyle(el).backgroundImage]);
      expect(paint).toEqual(['rgb(42, 36, 56)', 'none']);
      expect(await drawer.getByText('Help & resources').isVisible()).toBe(true);
      expect(await drawer.locator('.header-drawer-entry.active').textContent()).toBe('Learning');
      await page.screenshot({ path: join(shotsDir, `header-${width}-drawer.png`) });
      await drawer.getByRole('button', { name: 'Spaces' }).click();
      await waitForPath(page, '/spaces');
      await drawer.waitFor({ state: 'hidden' });
      expect(currentPath(page)).toBe('/spaces');
    }
  });
});
