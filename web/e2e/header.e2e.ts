import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Page, Request } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { DEMO, currentPath, expectToast, pageUrl, screenName, waitForPath } from './harness/app';
import { pauseClock } from './harness/browser';
import { searchField, searchReady } from './harness/spaceSearch';
import { newWorld, openApp, type AppOptions, type World } from './harness/world';

const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const SEARCH = '/api/v1/spaces/search';
/** A screen whose header is the only one to ask for the searchable spaces (the home page's board asks too). */
const HEADER_ONLY = '/agents';

const optionLabels = (page: Page) => page.getByRole('option').allTextContents();
const isSearchListRequest = (request: Request) => request.method() === 'GET' && request.url().includes('viewMode=search');

async function searchRequests(world: World): Promise<unknown[]> {
  return (await world.requests()).filter((r) => r.method === 'POST' && r.url === SEARCH).map((r) => JSON.parse(r.body));
}

async function searchListRequests(world: World): Promise<number> {
  return (await world.requests()).filter((r) => r.method === 'GET' && r.url.includes('viewMode=search')).length;
}

/** Waits until the page has drawn a frame and run the tasks queued before it. */
async function pageCaughtUp(page: Page): Promise<void> {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
}

/** Opens the demo learner's header on a screen where it alone asks for the searchable spaces, once it holds them. */
async function openHeader(world?: World, options: AppOptions = {}) {
  const opened = await (world ?? (await newWorld())).open({ ...options, as: DEMO, path: HEADER_ONLY });
  await searchReady(opened.page);
  return opened;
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
    const { page } = await openApp({ as: DEMO, path });
    const nav = page.getByRole('navigation', { name: 'Main' });
    await nav.waitFor();
    const activeLabels = await nav.locator('.nav-item.active').evaluateAll((items) => items.map((i) => i.getAttribute('aria-label')));
    expect(activeLabels).toEqual(active ? [active] : []);
  });

  it('moves between screens from the navigation group and mounts the header anew on each', async () => {
    const { page } = await openApp({ as: DEMO, path: '/' });
    await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Spaces' }).click();
    await waitForPath(page, '/spaces');
    expect(await screenName(page)).toBe('SpacesGallery');
    await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Focus' }).click();
    await waitForPath(page, '/focus');
    expect(await page.locator('.nav-item.active').getAttribute('aria-label')).toBe('Focus');
  });

  it('signs out from the account menu and lands on the sign-in page', async () => {
    const { page } = await openApp({ as: DEMO, path: '/' });
    await page.getByRole('button', { name: 'Account settings' }).click();
    await page.getByRole('menuitem', { name: 'Logout' }).click();
    await waitForPath(page, '/login');
    expect(await page.locator('.app-header').count()).toBe(0);
  });
});

describe('space search', () => {
  it('asks the service nothing for two characters, and for the text once a third is typed', async () => {
    const world = await newWorld();
    const { page } = await openHeader(world, { clock: true });
    await pauseClock(page, 1000);
    await searchField(page).click();
    await page.keyboard.type('we');
    // Past the search's wait, had it started one.
    await page.clock.runFor(2000);
    expect(await optionLabels(page)).toEqual(['Web Craft']);
    await page.keyboard.type('b');
    await page.clock.runFor(500);
    // The third character's search is the next request that must come: none came before it for two.
    await expect.poll(() => searchRequests(world)).toHaveLength(1);
    expect(await searchRequests(world)).toEqual([{ userId: 'user-demo', query: 'web', limit: 10 }]);
    await expect.poll(() => optionLabels(page)).toEqual(['Web Craft']);
  });

  it('drops a slow answer for an older text once a newer one has been typed', async () => {
    const world = await newWorld();
    await world.script({ method: 'POST', path: SEARCH, times: 1, body: { data: [{ id: 'new-hit', title: 'Newer answer' }] } });
    const { page } = await openHeader(world);
    let releaseOlder = () => {};
    const olderHeld = new Promise<void>((resolve) => (releaseOlder = resolve));
    const held: Request[] = [];
    await page.route(`**${SEARCH}`, async (route) => {
      if ((route.request().postDataJSON() as { query: string }).query === 'qqq') {
        held.push(route.request());
        await olderHeld;
      }
      await route.fallback();
    });
    await searchField(page).fill('qqq');
    await expect.poll(() => held.length).toBe(1);
    await searchField(page).fill('qqqq');
    await expect.poll(() => optionLabels(page)).toEqual(['Newer answer']);
    expect(await page.locator('.space-search-box-spinner').count()).toBe(0);

    // The older request's answer arrives now and changes nothing.
    await world.script({ method: 'POST', path: SEARCH, times: 1, body: { data: [{ id: 'old-hit', title: 'Older answer' }] } });
    const olderAnswered = page.waitForEvent('requestfinished', (request) => request === held[0]);
    releaseOlder();
    await olderAnswered;
    await pageCaughtUp(page);
    expect(await optionLabels(page)).toEqual(['Newer answer']);
    expect(await page.locator('.space-search-box-spinner').count()).toBe(0);
    // The older request reached the service last, as it was held.
    expect(await searchRequests(world)).toEqual([
      { userId: 'user-demo', query: 'qqqq', limit: 10 },
      { userId: 'user-demo', query: 'qqq', limit: 10 },
    ]);
  });

  it('shows a space found both here and by the service once, in its local place', async () => {
    const world = await newWorld();
    await world.script({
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
    const { page } = await openHeader(world);
    await searchField(page).fill('web');
    await expect.poll(() => searchRequests(world)).toHaveLength(1);
    await expect.poll(() => optionLabels(page)).toEqual(['Web Craft', 'Webbed feet']);
    await page.getByRole('option', { name: 'Webbed feet' }).click();
    await waitForPath(page, '/open-space/hit-b');
    expect(await searchField(page).inputValue()).toBe('');
  });

  it('offers to create a space for a text nothing matches, creates it and opens its page', async () => {
    const { page, world } = await openHeader();
    await searchField(page).fill('Chess openings');
    // The create option shows until the search starts and again once it has found nothing.
    await expect.poll(() => searchRequests(world)).toHaveLength(1);
    await expect.poll(() => optionLabels(page)).toEqual(['Create New Space: "Chess openings "']);
    await page.getByRole('option', { name: 'Create New Space: "Chess openings "' }).click();
    await expectToast(page, 'Created space "Chess openings"');
    await page.waitForURL((url) => url.pathname === '/create-space' && url.searchParams.has('spaceId'));
    const spaceId = new URL(page.url()).searchParams.get('spaceId');
    expect(spaceId).toBeTruthy();
    expect(await searchField(page).inputValue()).toBe('');

    const created = (await world.requests()).find((r) => r.method === 'POST' && r.url === '/api/v1/spaces');
    expect(JSON.parse(created!.body)).toEqual({ userId: 'user-demo', title: 'Chess openings', description: '', resources: [] });

    // The new space is now one of the header's own.
    await searchField(page).fill('chess');
    await page.getByRole('option', { name: 'Chess openings' }).click();
    await waitForPath(page, `/open-space/${spaceId}`);
  });

  it('offers nothing for a text that is blank once trimmed, and keeps the typed name when the creation fails', async () => {
    const world = await newWorld();
    const { page } = await openHeader(world, { clock: true });
    await pauseClock(page, 1000);
    await searchField(page).fill('   ');
    // Past the search's wait, had it started one.
    await page.clock.runFor(2000);
    expect(await page.getByRole('option').count()).toBe(0);

    await world.script({ method: 'POST', path: '/api/v1/spaces', status: 500, body: { error: 'Could not save the space' } });
    await searchField(page).fill('Chess openings');
    await page.clock.runFor(500);
    // The search for the name is the next that must come: none came for the blank text.
    await expect.poll(() => searchRequests(world)).toEqual([{ userId: 'user-demo', query: 'Chess openings', limit: 10 }]);
    await page.getByRole('option', { name: 'Create New Space: "Chess openings "' }).click();
    await expectToast(page, 'Could not save the space');
    expect(await searchField(page).inputValue()).toBe('Chess openings');
    expect(currentPath(page)).toBe(HEADER_ONLY);
  });

  it('wraps the toast of a space with a very long name within the window', async () => {
    const { page } = await openHeader();
    const title = 'x'.repeat(5000);
    await searchField(page).fill(title);
    await page.getByRole('option', { name: /^Create New Space/ }).click();
    const toast = page.getByRole('status').filter({ hasText: 'Created space' });
    await toast.waitFor();
    const { x, width } = (await toast.boundingBox())!;
    expect(x).toBeGreaterThanOrEqual(0);
    expect(x + width).toBeLessThanOrEqual(1280);
  });

  it('makes one search-list request per screen for a user without spaces', async () => {
    const world = await newWorld();
    const empty = { email: 'empty.learner@brambleworth.test', name: 'Empty Learner' };
    await world.signUp(empty);
    const { page } = await world.open({ as: empty });
    const answered: Request[] = [];
    page.on('requestfinished', (request) => {
      if (isSearchListRequest(request)) answered.push(request);
    });
    await page.goto(pageUrl(HEADER_ONLY));
    await page.locator('.app-header').waitFor();
    // Each screen's request is the next that must come: a second one on the screen before would be counted first.
    await expect.poll(() => answered.length).toBe(1);
    await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Focus' }).click();
    await waitForPath(page, '/focus');
    await expect.poll(() => answered.length).toBe(2);
    await page.goBack();
    await waitForPath(page, HEADER_ONLY);
    await expect.poll(() => answered.length).toBe(3);
    expect(await searchListRequests(world)).toBe(3);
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
    const { page } = await openApp({ as: DEMO, path: '/' });
    await page.setViewportSize({ width, height: 800 });
    for (const piece of ['.app-header-logo-image', '.space-search-box', '.app-header-nav', '.account-avatar-image', '.add-menu']) {
      await page.locator(piece).first().waitFor();
    }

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
      // The drawer slides in from the left edge.
      await expect.poll(async () => (await drawer.boundingBox())?.x).toBe(0);
      expect((await drawer.boundingBox())!.width).toBe(280);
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
