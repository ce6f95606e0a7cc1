import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Locator, Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import { DEMO, expectToast, pageUrl, signInAs } from './harness/app';
import { chromiumPages, pauseClock } from './harness/browser';
import { standin } from './harness/standinControl';

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const sidebar = (page: Page) => page.getByRole('navigation', { name: 'Filter by type and playlists' });
const cards = (page: Page) => page.locator('.resource-card');

async function openLibrary(page: Page): Promise<void> {
  await page.goto(pageUrl('/open-space/space-library'));
  await cards(page).nth(10).waitFor();
}

/** How many columns the cards stand in: the distinct left edges of the first row's cards. */
async function columns(page: Page): Promise<number> {
  const boxes = await cards(page).evaluateAll((nodes) => nodes.slice(0, 8).map((n) => n.getBoundingClientRect()));
  const firstRow = boxes.filter((b) => Math.abs(b.top - boxes[0].top) < 1);
  return firstRow.length;
}

async function box(locator: Locator) {
  const found = await locator.boundingBox();
  if (!found) throw new Error('not drawn');
  return found;
}

let page: Page;

beforeAll(async () => {
  mkdirSync(shotsDir, { recursive: true });
  ({ page } = await openPage({ forWholeFile: true }));
  await signInAs(page, DEMO);
});

describe('the sixty-resource space', () => {
  it('filters by content type with the counts of each', async () => {
    await openLibrary(page);
    const counts = await sidebar(page)
      .locator('.resource-filter-sidebar-item')
      .evaluateAll((items) => items.slice(0, 5).map((i) => i.getAttribute('aria-label')));
    expect(counts).toEqual([
      'Filter by All resources, 60 items',
      'Filter by YouTube, 6 items',
      'Filter by PDFs, 6 items',
      'Filter by Articles, 37 items',
      'Filter by Social, 11 items',
    ]);
    await sidebar(page).getByRole('button', { name: 'Filter by PDFs, 6 items' }).click();
    await expect.poll(() => cards(page).count()).toBe(6);
    expect(await sidebar(page).getByRole('button', { name: 'Filter by PDFs, 6 items' }).getAttribute('aria-pressed')).toBe('true');
    expect(await page.locator('.resource-gallery-pager').count()).toBe(0);
    await sidebar(page).getByRole('button', { name: 'Filter by All resources, 60 items' }).click();
  });

  it('adds three selected resources to a playlist with one request', async () => {
    await page.getByRole('button', { name: 'Select', exact: true }).click();
    const chosen = cards(page);
    for (const i of [0, 1, 2]) await chosen.nth(i).locator('.resource-card-title').click();
    await standin.clearRequests();
    await page.getByRole('toolbar', { name: 'Selected resources' }).getByRole('button', { name: 'Playlists' }).click();
    expect(await page.getByRole('menuitem').allTextContents()).toEqual(['Add to Reading list (4)', 'Add to Watch later (3)']);
    await page.getByRole('menuitem', { name: 'Add to Reading list (4)' }).click();
    await expectToast(page, 'Added 3 item(s) to playlist');

    const posts = (await standin.requests()).filter((r) => r.method === 'POST');
    expect(posts.map((r) => r.url)).toEqual(['/api/v1/spaces/space-library/playlists/pl-library-reading/resources']);
    expect(JSON.parse(posts[0].body).resourceIds).toHaveLength(3);
    await sidebar(page).getByRole('button', { name: 'Filter by playlist Reading list, 7 items' }).waitFor();
    expect(await page.getByRole('button', { name: 'Cancel', exact: true }).count()).toBe(0);
  });

  it('pages fifty at a time', async () => {
    expect(await page.locator('.resource-gallery-pager-text').textContent()).toBe('1–50 of 60');
    await page.getByRole('button', { name: 'Next page' }).click();
    await page.locator('.resource-gallery-pager-text', { hasText: '51–60 of 60' }).waitFor();
    expect(await cards(page).count()).toBe(10);
    expect(await page.getByRole('button', { name: 'Next page' }).isDisabled()).toBe(true);
  });

  it.each([
    [1900, 'auto-fill columns of 420 px', (n: number) => n >= 3, true],
    [1500, 'three columns', (n: number) => n === 3, true],
    [1000, 'two columns', (n: number) => n === 2, true],
    [700, 'one column', (n: number) => n === 1, false],
  ])('at %i px wide the cards stand in %s', async (width, _label, fits, sidebarInFlow) => {
    await page.setViewportSize({ width, height: 900 });
    await openLibrary(page);
    expect(fits(await columns(page))).toBe(true);
    const first = await box(cards(page).first());
    if (width === 1900) expect(Math.round(first.width)).toBe(420);
    const panel = page.locator('.resource-gallery-sidebar-panel');
    if (sidebarInFlow) {
      const side = await box(panel);
      expect(Math.round(side.width)).toBe(240);
      expect(first.x).toBeGreaterThanOrEqual(side.x + side.width);
    } else {
      expect((await box(panel)).x + 300).toBeLessThanOrEqual(1);
      await page.getByRole('button', { name: 'menu', exact: true }).click();
      await expect.poll(async () => Math.round((await box(panel)).x)).toBe(0);
      expect(Math.round((await box(panel)).width)).toBe(300);
      await page.screenshot({ path: join(shotsDir, `gallery-${width}-drawer.png`) });
      await page.locator('.resource-gallery-sidebar-overlay').click({ position: { x: width - 20, y: 400 } });
      await expect.poll(async () => (await box(panel)).x + 300).toBeLessThanOrEqual(1);
    }
    await page.screenshot({ path: join(shotsDir, `gallery-${width}.png`) });
    await page.setViewportSize({ width: 1280, height: 800 });
  });
});

describe('a video card whose embed fails', () => {
  const videoCard = (p: Page) => p.locator('.resource-card', { hasText: 'How a neural network learns' });

  it('shows the thumbnail about 4 s after the first check found no player', async () => {
    const { page: timed } = await openPage({ clock: true });
    await signInAs(timed, DEMO);
    // Time stops before the video's card is drawn, so its checks are counted from its embed's placing.
    await timed.goto(pageUrl('/open-space/space-web'));
    await timed.getByRole('heading', { name: 'Web Craft', level: 1 }).waitFor();
    await pauseClock(timed);
    await timed.evaluate(() => {
      history.pushState({}, '', '/open-space/space-ml');
      dispatchEvent(new PopStateEvent('popstate'));
    });
    await videoCard(timed).locator('.resource-card-video').waitFor();
    const thumbnail = videoCard(timed).getByRole('img', { name: 'YouTube video thumbnail' });
    await timed.clock.runFor(5000);
    expect(await thumbnail.count()).toBe(0);
    await timed.clock.runFor(1500);
    await thumbnail.waitFor();
    expect(await thumbnail.getAttribute('src')).toMatch(/\/thumbnails\/vi\/Nn3Tq8VbQ2s\/maxresdefault\.jpg$/);
  });

  it('counts a player drawn 40 px high as failed at once, and falls back past missing sizes', async () => {
    await standin.script([
      { method: 'GET', path: '/thumbnails/vi/Nn3Tq8VbQ2s/maxresdefault.jpg', status: 404, body: { error: 'Not found' } },
      { method: 'GET', path: '/thumbnails/vi/Nn3Tq8VbQ2s/sddefault.jpg', status: 404, body: { error: 'Not found' } },
    ]);
    const { page: timed } = await openPage({ clock: true });
    await signInAs(timed, DEMO);
    await timed.goto(pageUrl('/open-space/space-ml'));
    await videoCard(timed).locator('.resource-card-video').waitFor();
    await pauseClock(timed);
    await videoCard(timed)
      .locator('.resource-card-video')
      .evaluate((container) => {
        const iframe = document.createElement('iframe');
        iframe.style.cssText = 'width: 560px; height: 40px; display: block';
        container.append(iframe);
      });
    const thumbnail = videoCard(timed).getByRole('img', { name: 'YouTube video thumbnail' });
    await thumbnail.waitFor();
    await expect.poll(() => thumbnail.getAttribute('src')).toMatch(/\/hqdefault\.jpg$/);
    await expect.poll(() => thumbnail.evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth > 0)).toBe(true);
  });
});
