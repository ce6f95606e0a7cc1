import type { Route } from 'playwright-core';
import { describe, expect, inject, it } from 'vitest';
import { DEMO, currentPath, expectToast, pageUrl, screenName, signIn, waitForPath } from './harness/app';
import { supportCalls } from './harness/browser';
import { newWorld, type World } from './harness/world';

// Sign-in itself is under test here: each test signs in through the form, in a world of its own.

async function openLogin(world?: World) {
  const opened = await (world ?? (await newWorld())).open({ path: '/login' });
  await opened.page.getByRole('form', { name: 'Sign in' }).waitFor();
  // The support widget must be there before sign-in for its calls to count.
  await opened.page.waitForFunction(() => 'ChatCove' in globalThis);
  return opened;
}

function supportTrail(calls: { method: string; args: Record<string, unknown> }[]) {
  return calls
    .filter((call) => call.method === 'identify' || call.method === 'logActivity')
    .map((call) => (call.method === 'identify' ? `identify ${call.args.firstName}` : `${call.args.eventName}`));
}

describe('sign-in page', () => {
  it('signs a known account in and lands on the home page', async () => {
    const { page, errors, world } = await openLogin();
    await signIn(page, DEMO);
    await waitForPath(page, '/');
    await expectToast(page, 'Login successful!');
    expect(await screenName(page)).toBe('HomePage');
    const calls = await world.serviceCalls();
    expect(calls.slice(0, 1)).toEqual(['POST /users']);
    const serviceRequests = (await world.requests()).filter((r) => r.url.startsWith('/api/v1/'));
    expect(new Set(serviceRequests.map((r) => r.account))).toEqual(new Set([DEMO.email]));
    const ensure = (await world.requests()).find((r) => r.method === 'POST' && r.url === '/api/v1/users');
    expect(JSON.parse(ensure!.body)).toEqual({ email: DEMO.email, name: DEMO.name });
    expect(ensure!.headers.authorization).toMatch(/^Bearer st_/);
    expect(supportTrail(await supportCalls(page)).slice(0, 2)).toEqual(['identify Demo Learner', 'login']);
    expect(errors).toEqual([]);
  });

  it('sends a first sign-in to the onboarding chat, telling support of the sign-up first', async () => {
    const { page } = await openLogin();
    await signIn(page, { email: 'new.learner@brambleworth.test', name: 'New Learner', signUp: true });
    await waitForPath(page, '/onboarding');
    await expectToast(page, 'Login successful!');
    await page.getByRole('heading', { name: 'Welcome to Brambleworth! 🎉' }).waitFor();
    expect(await page.locator('.main-layout').count()).toBe(0);
    expect(supportTrail(await supportCalls(page)).slice(0, 3)).toEqual(['identify New Learner', 'signup', 'login']);
  });

  it("shows the sign-in service's own message for an unknown account", async () => {
    const { page, world } = await openLogin();
    await signIn(page, { email: 'nobody@brambleworth.test', name: 'Nobody' });
    await expectToast(page, 'No account for this e-mail address');
    expect(currentPath(page)).toBe('/login');
    expect(await world.serviceCalls()).toEqual([]);
  });

  it('refuses a sign-up without a name before calling the service, and leaves no session behind', async () => {
    const { page, world } = await openLogin();
    await signIn(page, { email: 'nameless@brambleworth.test', name: '', signUp: true });
    await expectToast(page, 'Authentication failed: Missing user information');
    expect(currentPath(page)).toBe('/login');
    await expect.poll(async () => (await world.requests()).some((r) => r.url === '/__standin/auth/logout')).toBe(true);
    await page.goto(pageUrl('/'));
    await waitForPath(page, '/login');
    await page.getByRole('form', { name: 'Sign in' }).waitFor();
    expect(await world.serviceCalls()).toEqual([]);
  });

  it("says the sign-in service can't be reached while the stand-in is down, and signs in once it is back", async () => {
    const { context, page } = await (await newWorld()).open();
    const standinAddresses = `${inject('standinOrigin')}/**`;
    const down = (route: Route) => route.abort('connectionrefused');
    await context.route(standinAddresses, down);
    await page.goto(pageUrl('/login'));
    const unreachable = page.getByRole('alert').filter({ hasText: "Can't reach the sign-in service. Check your connection and try again." });
    await unreachable.waitFor();
    expect(await page.getByRole('form', { name: 'Sign in' }).count()).toBe(0);

    await context.unroute(standinAddresses, down);
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.getByRole('form', { name: 'Sign in' }).waitFor();
    expect(await unreachable.count()).toBe(0);
    await signIn(page, DEMO);
    await waitForPath(page, '/');
  });

  it('stays on the sign-in page when the profile cannot be made', async () => {
    const world = await newWorld();
    await world.script({ method: 'POST', path: '/api/v1/users', status: 500, body: { error: 'database down' } });
    const { page } = await openLogin(world);
    await signIn(page, DEMO);
    await expectToast(page, 'Failed to fetch user profile. Please try again.');
    expect(currentPath(page)).toBe('/login');
    expect(await page.getByText('Login successful!').count()).toBe(0);
  });
});
