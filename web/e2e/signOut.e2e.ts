import { beforeEach, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { DEMO, pageUrl, signIn, waitForPath } from './harness/app';
import { chromiumPages, supportCalls } from './harness/browser';
import { standin } from './harness/standinControl';

const openPage = chromiumPages();
const SECOND = { email: 'second.learner@brambleworth.test', name: 'Second Learner', signUp: true };

beforeEach(async () => {
  await standin.reset();
});

/** The options the header's space search offers for a text. */
async function searchOptions(page: Page, text: string): Promise<string[]> {
  const field = page.getByRole('combobox', { name: 'Search or create space' });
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
  // Two sign-ins, one of them a sign-up through onboarding, and two searches: on a busy machine twice its sibling's time.
  it('leaves the next account in the same window nothing of the first', { timeout: 60_000 }, async () => {
    const { page } = await openPage();
    await page.goto(pageUrl('/login'));
    await page.waitForFunction(() => 'ChatCove' in window);
    await signIn(page, DEMO);
    await waitForPath(page, '/');
    await expect.poll(() => searchOptions(page, 'Web')).toContain('Web Craft');
    await page.keyboard.press('Escape');

    await signOut(page);
    expect((await supportCalls(page)).map((c) => c.method).slice(-2)).toEqual(['logActivity', 'resetSession']);
    expect((await supportCalls(page)).at(-2)?.args).toEqual({ eventName: 'logout' });
    expect(await page.evaluate(() => localStorage.getItem('brambleworth.standin.refresh-token'))).toBeNull();
    const loggedOut = (await standin.requests()).filter((r) => r.url === '/__standin/auth/logout');
    expect(loggedOut).toHaveLength(1);

    await signIn(page, SECOND);
    await waitForPath(page, '/onboarding');
    await page.goto(pageUrl('/'));
    await page.getByRole('button', { name: 'Account settings' }).waitFor();
    expect(await page.getByRole('button', { name: 'Account settings' }).textContent()).toBe('S');
    const options = await searchOptions(page, 'Web');
    expect(options).not.toContain('Web Craft');
    expect(options.join(' ')).not.toMatch(/Machine Learning|Web Craft/);
  });

  it('sends a signed-out guarded page to the sign-in page', async () => {
    const { page } = await openPage();
    await page.goto(pageUrl('/login'));
    await signIn(page, DEMO);
    await waitForPath(page, '/');
    await page.goto(pageUrl('/spaces'));
    await page.getByRole('button', { name: 'Account settings' }).waitFor();
    await signOut(page);
    await page.goto(pageUrl('/spaces'));
    await waitForPath(page, '/login');
  });
});
