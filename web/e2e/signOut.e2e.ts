import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { DEMO, pageUrl, signIn, waitForPath } from './harness/app';
import { supportCalls } from './harness/browser';
import { searchField } from './harness/spaceSearch';
import { openApp } from './harness/world';

const SECOND = { email: 'second.learner@brambleworth.test', name: 'Second Learner', signUp: true };

/** The options the header's space search offers for a text. */
async function searchOptions(page: Page, text: string): Promise<string[]> {
  const field = searchField(page);
  await field.click();
  await field.fill(text);
  const listbox = page.getByRole('listbox');
  await listbox.waitFor();
  return listbox.getByRole('option').allTextContents();
}

async function signOut(page: Page) {
  await page.getByRole('button', { name: 'Account settings' }).click();
  await page.getByRole('menuitem', { name: 'Logout' }).click();
  await waitForPath(page, '/login');
}

describe('sign-out', () => {
  it('leaves the next account in the same window nothing of the first', async () => {
    const { page, world } = await openApp({ as: DEMO, path: '/' });
    // The support widget must be there before the sign-out for its calls to count.
    await page.waitForFunction(() => 'ChatCove' in window);
    await expect.poll(() => searchOptions(page, 'Web')).toContain('Web Craft');
    await page.keyboard.press('Escape');

    await signOut(page);
    expect((await supportCalls(page)).map((c) => c.method).slice(-2)).toEqual(['logActivity', 'resetSession']);
    expect((await supportCalls(page)).at(-2)?.args).toEqual({ eventName: 'logout' });
    expect(await page.evaluate(() => localStorage.getItem('brambleworth.standin.refresh-token'))).toBeNull();
    const loggedOut = (await world.requests()).filter((r) => r.url === '/__standin/auth/logout');
    expect(loggedOut.map((r) => r.account)).toEqual([DEMO.email]);

    await signIn(page, SECOND);
    await waitForPath(page, '/onboarding');
    await page.goto(pageUrl('/'));
    await page.getByRole('button', { name: 'Account settings' }).waitFor();
    expect(await page.getByRole('button', { name: 'Account settings' }).textContent()).toBe('S');
    const options = await searchOptions(page, 'Web');
    expect(options).not.toContain('Web Craft');
    expect(options.join(' ')).not.toMatch(/Machine Learning|Web Craft/);
    const secondCalls = await world.serviceCalls({ account: SECOND.email });
    expect(secondCalls).toContain('POST /users');
    expect(secondCalls.filter((call) => call.includes('user-demo') || call.includes('demo%40'))).toEqual([]);
  });

  it('sends a signed-out guarded page to the sign-in page', async () => {
    const { page } = await openApp({ as: DEMO, path: '/spaces' });
    await page.getByRole('button', { name: 'Account settings' }).waitFor();
    await signOut(page);
    await page.goto(pageUrl('/spaces'));
    await waitForPath(page, '/login');
  });
});
