import { describe, expect, it } from 'vitest';
import { DEMO, currentPath, pageUrl, screenName, signInAs, waitForPath } from './harness/app';
import type { LoggedRequest } from '../standin/control';
import { newWorld, openApp } from './harness/world';

const REFRESH_TOKEN_KEY = 'brambleworth.standin.refresh-token';

/** The session calls to the stand-in sign-in, leaving out the sign-in page loading its flow. */
function authCalls(requests: LoggedRequest[]): string[] {
  return requests.filter((r) => r.url.startsWith('/__standin/auth/') && !r.url.startsWith('/__standin/auth/flow/')).map((r) => r.url);
}

describe('restoring the sign-in on a guarded route', () => {
  it('without a stored refresh token calls nothing and replaces the entry with "/login"', async () => {
    const { page, world } = await openApp({ path: '/login' });
    const before = await page.evaluate(() => history.length);
    await page.goto(pageUrl('/spaces'));
    await waitForPath(page, '/login');
    await page.getByRole('form', { name: 'Sign in' }).waitFor();
    expect(await page.evaluate(() => history.length)).toBe(before + 1);
    expect(authCalls(await world.requests())).toEqual([]);
    expect(await world.serviceCalls()).toEqual([]);
  });

  it('with the refresh token the sign-in page stored shows the screen after a reload and loads the profile', async () => {
    const { page, world } = await (await newWorld()).open();
    await signInAs(page, DEMO);
    expect(await screenName(page)).toBe('HomePage');
    const beforeReload = (await world.requests()).length;
    await page.goto(pageUrl('/spaces'));
    expect(await screenName(page)).toBe('SpacesGallery');
    expect(currentPath(page)).toBe('/spaces');
    const sinceReload = async () => (await world.requests()).slice(beforeReload);
    expect(authCalls(await sinceReload())).toEqual(['/__standin/auth/refresh']);
    // The profile is asked for by address (the service client escapes its "@").
    await expect
      .poll(async () => (await sinceReload()).map((r) => `${r.method} ${r.url}`))
      .toContainEqual(expect.stringMatching(/^GET \/api\/v1\/users\/email\/demo(@|%40)brambleworth\.test$/));
  });

  it('with a stale refresh token ends on "/login"', async () => {
    const { page, world } = await openApp({ path: '/login' });
    await page.evaluate(([key]) => localStorage.setItem(key, 'rt_no-longer-valid'), [REFRESH_TOKEN_KEY]);
    await page.goto(pageUrl('/focus'));
    await waitForPath(page, '/login');
    expect(authCalls(await world.requests())).toEqual(['/__standin/auth/refresh']);
    expect(await world.serviceCalls()).toEqual([]);
  });

  it('shows nothing of the screen while the refresh is still on its way', async () => {
    const { page } = await openApp({ as: DEMO });
    let releaseRefresh = () => {};
    const refreshHeld = new Promise<void>((resolve) => (releaseRefresh = resolve));
    await page.route('**/__standin/auth/refresh', async (route) => {
      await refreshHeld;
      // On to the context's routes, which put the request in the test's world.
      await route.fallback();
    });
    await page.goto(pageUrl('/spaces'));
    await page.locator('.protected-route-restoring').waitFor({ state: 'attached', timeout: 5000 });
    expect(await page.locator('[data-screen]').count()).toBe(0);
    releaseRefresh();
    expect(await screenName(page)).toBe('SpacesGallery');
  });
});
