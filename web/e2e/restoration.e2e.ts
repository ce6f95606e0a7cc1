import { beforeEach, describe, expect, it } from 'vitest';
import { DEMO, currentPath, pageUrl, screenName, signInAs, waitForPath } from './harness/app';
import { chromiumPages } from './harness/browser';
import { standin } from './harness/standinControl';

const openPage = chromiumPages();
const REFRESH_TOKEN_KEY = 'brambleworth.standin.refresh-token';

beforeEach(async () => {
  await standin.reset();
});

/** The session calls to the stand-in sign-in, leaving out the sign-in page loading its flow. */
async function authCalls(): Promise<string[]> {
  return (await standin.requests())
    .filter((r) => r.url.startsWith('/__standin/auth/') && !r.url.startsWith('/__standin/auth/flow/'))
    .map((r) => r.url);
}

describe('restoring the sign-in on a guarded route', () => {
  it('without a stored refresh token calls nothing and replaces the entry with "/login"', async () => {
    const { page } = await openPage();
    await page.goto(pageUrl('/login'));
    const before = await page.evaluate(() => history.length);
    await page.goto(pageUrl('/spaces'));
    await waitForPath(page, '/login');
    await page.getByRole('form', { name: 'Sign in' }).waitFor();
    expect(await page.evaluate(() => history.length)).toBe(before + 1);
    expect(await authCalls()).toEqual([]);
    expect(await standin.serviceCalls()).toEqual([]);
  });

  it('with a live refresh token shows the screen after a reload and loads the profile', async () => {
    const { page } = await openPage();
    await signInAs(page, DEMO);
    expect(await screenName(page)).toBe('HomePage');
    await standin.clearRequests();
    await page.goto(pageUrl('/spaces'));
    expect(await screenName(page)).toBe('SpacesGallery');
    expect(currentPath(page)).toBe('/spaces');
    expect(await authCalls()).toEqual(['/__standin/auth/refresh']);
    // The profile is asked for by address (the service client escapes its "@").
    await expect
      .poll(() => standin.serviceCalls())
      .toContainEqual(expect.stringMatching(/^GET \/users\/email\/demo(@|%40)brambleworth\.test$/));
    // The gallery's own loads are still on their way; on a busy machine the
    // stand-in took them after the next test had cleared its log.
    await page.waitForLoadState('networkidle');
  });

  it('with a stale refresh token ends on "/login"', async () => {
    const { page } = await openPage();
    await page.goto(pageUrl('/login'));
    await page.evaluate(([key]) => localStorage.setItem(key, 'rt_no-longer-valid'), [REFRESH_TOKEN_KEY]);
    await page.goto(pageUrl('/focus'));
    await waitForPath(page, '/login');
    expect(await authCalls()).toEqual(['/__standin/auth/refresh']);
    expect(await standin.serviceCalls()).toEqual([]);
  });

  it('shows nothing of the screen while the refresh is still on its way', async () => {
    const { page } = await openPage();
    await signInAs(page, DEMO);
    let releaseRefresh = () => {};
    const refreshHeld = new Promise<void>((resolve) => (releaseRefresh = resolve));
    await page.route('**/__standin/auth/refresh', async (route) => {
      await refreshHeld;
      await route.continue();
    });
    await page.goto(pageUrl('/spaces'));
    await page.locator('.protected-route-restoring').waitFor({ state: 'attached', timeout: 5000 });
    expect(await page.locator('[data-screen]').count()).toBe(0);
    releaseRefresh();
    expect(await screenName(page)).toBe('SpacesGallery');
  });
});
