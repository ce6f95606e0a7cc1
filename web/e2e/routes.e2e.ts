import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { DEMO, currentPath, pageUrl, waitForPath } from './harness/app';
import { openApp } from './harness/world';

/** The screens shown at the landing path, once as many as expected have loaded (screens load per route). */
async function screensAt(page: Page, path: string, landing: string, expected: number): Promise<string[]> {
  await page.goto(pageUrl(path));
  await waitForPath(page, landing);
  await page.locator('[data-screen], form[aria-label="Sign in"]').first().waitFor();
  await page.waitForFunction((count) => document.querySelectorAll('[data-screen]').length >= count, expected);
  return page.locator('[data-screen]').evaluateAll((nodes) => nodes.map((n) => n.getAttribute('data-screen') ?? ''));
}

describe('the route table without a sign-in', () => {
  it.each([
    ['/', '/login', []],
    ['/spaces', '/login', []],
    ['/onboarding', '/login', []],
    ['/settings', '/login', []],
    ['/no/such/page', '/login', []],
    ['/login', '/login', []],
    ['/spaces/s1/accept-invitation/inv-42', '/spaces/s1/accept-invitation/inv-42', ['AcceptInvitationPage']],
  ])('%s ends on %s showing %j', async (path, landing, screens) => {
    const { page } = await openApp();
    expect(await screensAt(page, path, landing, screens.length)).toEqual(screens);
  });
});

describe('the route table signed in', () => {
  it.each([
    ['/', '/', ['HomePage'], true],
    ['/focus', '/focus', ['FocusPage'], true],
    ['/spaces', '/spaces', ['SpacesGallery'], true],
    ['/resources', '/resources', ['ResourcesPage'], true],
    ['/no/such/page', '/', ['HomePage'], true],
    ['/login', '/login', [], false],
  ])('%s ends on %s showing %j (main layout: %s)', async (path, landing, screens, inMainLayout) => {
    const { page } = await openApp({ as: DEMO });
    expect(await screensAt(page, path, landing, screens.length)).toEqual(screens);
    expect(await page.locator('.main-layout > main.main-content').count()).toBe(inMainLayout ? 1 : 0);
  });

  it('loads the support widget once however many screens are visited', async () => {
    const { page } = await openApp({ as: DEMO, path: '/' });
    await page.locator('script#cc-widget-script').waitFor({ state: 'attached' });
    for (const path of ['/focus', '/spaces', '/agents']) {
      await page.evaluate((to) => {
        history.pushState({}, '', to);
        dispatchEvent(new PopStateEvent('popstate'));
      }, path);
      await waitForPath(page, path);
    }
    expect(currentPath(page)).toBe('/agents');
    expect(await page.locator('script#cc-widget-script').count()).toBe(1);
  });
});
