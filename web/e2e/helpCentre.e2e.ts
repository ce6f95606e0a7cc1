import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { loadEnv } from 'vite';
import { beforeAll, describe, expect, it } from 'vitest';
import { DEMO, currentPath, pageUrl, signInAs, waitForPath } from './harness/app';
import { chromiumPages } from './harness/browser';
import { standin } from './harness/standinControl';

// The help centre and the agents page, with one signed-in page for the file.

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const guideUrls = loadEnv('standin', join(import.meta.dirname, '..'), 'VITE_').VITE_HELP_GUIDE_URLS.split(',');

let page: Page;

beforeAll(async () => {
  await standin.reset();
  ({ page } = await openPage({ forWholeFile: true }));
  await signInAs(page, DEMO);
});

const cards = (p: Page) => p.locator('.help-content-card');
const title = (p: Page) => p.locator('.help-center-title');
const sidebar = (p: Page) => p.getByRole('complementary', { name: 'Help sections' });

async function openHelp(path: string, heading: string) {
  await page.goto(pageUrl(path));
  await title(page).filter({ hasText: heading }).waitFor();
}

describe('the help centre', () => {
  it('shows the first section without a query, with the sections and their counts in the sidebar', async () => {
    await openHelp('/help', 'Get Started');
    expect(await cards(page).evaluateAll((nodes) => nodes.map((n) => n.getAttribute('aria-label')))).toEqual([
      'Open guide: Adding Links and Adding Playlist',
      'Open guide: Managing Spaces',
      'Open guide: Learning Studio',
    ]);
    expect(await cards(page).first().getAttribute('class')).toBe('help-content-card help-content-card--get-started');
    expect(await cards(page).first().textContent()).toContain('Feb 14, 2026');
    const sections = sidebar(page).getByRole('button');
    expect(await sections.allTextContents()).toEqual(['Get Started3', 'Release Update2', 'Learning Guides6']);
    expect(await sidebar(page).locator('.active').textContent()).toBe('Get Started3');
    await page.screenshot({ path: join(shotsDir, 'help-centre.png') });
  });

  it.each([
    ['release', 'Release Update', 2],
    ['zzz', 'Get Started', 3],
    ['', 'Get Started', 3],
  ])('for the section %j shows %s with %i cards', async (query, heading, count) => {
    await openHelp(`/help?section=${query}`, heading);
    expect(await cards(page).count()).toBe(count);
  });

  it('sets only the section in the address from the sidebar', async () => {
    await openHelp('/help?section=release&from=menu', 'Release Update');
    await sidebar(page).getByRole('button', { name: /Learning Guides/ }).click();
    await waitForPath(page, '/help?section=learning-guides');
    await title(page).filter({ hasText: 'Learning Guides' }).waitFor();
    expect(await cards(page).count()).toBe(6);
    expect(await cards(page).first().getAttribute('class')).toContain('help-content-card--learning-guides');
  });

  it('opens a guide in a frame of its exact address, and goes back to the list', async () => {
    await openHelp('/help?section=release', 'Release Update');
    await page.getByRole('button', { name: 'Open guide: 2.14.2026 Release Update' }).click();
    const frame = page.locator('iframe.help-center-frame');
    await frame.waitFor();
    expect(await frame.getAttribute('src')).toBe(guideUrls[5]);
    expect(await frame.getAttribute('title')).toBe('2.14.2026 Release Update');
    expect(await title(page).textContent()).toBe('2.14.2026 Release Update');
    await page.frameLocator('iframe.help-center-frame').getByRole('heading', { name: 'Guide' }).waitFor();
    expect(currentPath(page)).toBe('/help?section=release');

    await page.getByRole('button', { name: 'Back to list' }).click();
    expect(await cards(page).count()).toBe(2);
    expect(await frame.count()).toBe(0);
  });

  it("leaves a chosen guide when the header's help menu opens another section", async () => {
    await openHelp('/help', 'Get Started');
    await page.getByRole('button', { name: 'Open guide: Managing Spaces' }).click();
    await page.locator('iframe.help-center-frame').waitFor();
    await page.getByRole('button', { name: 'Help', exact: true }).click();
    await page.getByRole('menuitem', { name: 'Learning Guides' }).click();
    await waitForPath(page, '/help?section=learning-guides');
    await title(page).filter({ hasText: 'Learning Guides' }).waitFor();
    expect(await cards(page).count()).toBe(6);
  });

  it('on a narrow window opens with the sections panel, which the dimming layer closes and the filter button reopens', async () => {
    await page.setViewportSize({ width: 700, height: 800 });
    try {
      await openHelp('/help', 'Get Started');
      const panelLeft = async () => (await sidebar(page).boundingBox())?.x;
      await expect.poll(panelLeft).toBe(0);
      await page.screenshot({ path: join(shotsDir, 'help-centre-narrow.png') });
      await page.locator('.help-center-backdrop').click({ position: { x: 600, y: 300 } });
      await expect.poll(panelLeft).toBe(-280);
      expect(await page.locator('.help-center-backdrop').count()).toBe(0);

      await page.getByRole('button', { name: 'Toggle help sections' }).click();
      await expect.poll(panelLeft).toBe(0);
      await sidebar(page).getByRole('button', { name: /Release Update/ }).click();
      await waitForPath(page, '/help?section=release');
      await expect.poll(panelLeft).toBe(-280);
    } finally {
      await page.setViewportSize({ width: 1280, height: 800 });
    }
  });
});

describe('the agents page', () => {
  const cardButton = (name: string) => page.getByRole('article', { name }).getByRole('button');

  it('introduces the three agents', async () => {
    await page.goto(pageUrl('/agents'));
    await page.getByRole('heading', { name: '✨ Your AI Squad' }).waitFor();
    expect(await page.getByRole('article').evaluateAll((nodes) => nodes.map((n) => n.getAttribute('aria-label')))).toEqual([
      'Pebbleton',
      'Mossrun',
      'Tarnwick',
    ]);
    expect(await page.getByRole('article').getByRole('img').evaluateAll((imgs) => imgs.map((i) => i.getAttribute('alt')))).toEqual([
      'Pebbleton Agent',
      'Mossrun Agent',
      'Tarnwick Agent',
    ]);
    expect(await page.getByRole('article', { name: 'Mossrun' }).locator('li').allTextContents()).toEqual([
      '• Your personal content curator',
      '• Find anything in seconds',
      '• Makes browsing fun',
    ]);
    await page.screenshot({ path: join(shotsDir, 'agents.png') });
  });

  it.each([
    ['Pebbleton', 'Try Pebbleton', '/create-space'],
    ['Mossrun', 'Coming Soon', '/'],
    ['Tarnwick', 'Coming Soon', '/'],
  ])("%s's button %j lands on %s", async (name, label, landing) => {
    await page.goto(pageUrl('/agents'));
    expect(await cardButton(name).textContent()).toBe(label);
    await cardButton(name).click();
    await waitForPath(page, landing);
  });
});
