import { expect } from 'vitest';
import type { Page } from 'playwright-core';
import { inject } from 'vitest';

export const DEMO = { email: 'demo@brambleworth.test', name: 'Demo Learner' };
/** The sample learner with a large library: 150 spaces of her own, 7 shared with her, 2 goals. */
export const LIBRARY = { email: 'rowan@brambleworth.test', name: 'Rowan Archer' };

export function pageUrl(path: string): string {
  return `${inject('pageOrigin')}${path}`;
}

/** The path (and query) the page shows now. */
export function currentPath(page: Page): string {
  const url = new URL(page.url());
  return `${url.pathname}${url.search}`;
}

export async function waitForPath(page: Page, path: string): Promise<void> {
  await page.waitForURL((url) => `${url.pathname}${url.search}` === path, { timeout: 10_000 });
}

/** Fills the stand-in sign-in form and continues. */
export async function signIn(page: Page, { email, name, signUp = false }: { email: string; name: string; signUp?: boolean }) {
  const form = page.getByRole('form', { name: 'Sign in' });
  await form.getByLabel('Email').fill(email);
  await form.getByLabel('Name').fill(name);
  await form.getByLabel('Create an account if none exists').setChecked(signUp);
  await form.getByRole('button', { name: 'Continue' }).click();
}

/** Opens the sign-in page, signs in and waits for the landing page. */
export async function signInAs(page: Page, account: { email: string; name: string; signUp?: boolean }, landing = '/') {
  await page.goto(pageUrl('/login'));
  await signIn(page, account);
  await waitForPath(page, landing);
}

export async function screenName(page: Page): Promise<string | null> {
  const placeholder = page.locator('[data-screen]');
  await placeholder.first().waitFor({ timeout: 10_000 });
  return placeholder.first().getAttribute('data-screen');
}

export async function expectToast(page: Page, text: string): Promise<void> {
  const toast = page.getByRole('status').filter({ hasText: text });
  await toast.first().waitFor({ timeout: 10_000 });
  expect(await toast.count()).toBeGreaterThan(0);
}

/**
 * Waits until every toast has gone, with the mouse moved off them first: the
 * toaster holds its toasts for as long as the mouse is over one, and a toast
 * takes the clicks meant for what lies under it at the top right.
 */
export async function toastsGone(page: Page): Promise<void> {
  await page.mouse.move(0, (page.viewportSize()?.height ?? 1) - 1);
  // A wait of the page's, not a poll of the test's: the set-up of a file waits for toasts too.
  await page.locator('[data-rht-toaster] [role="status"]').first().waitFor({ state: 'detached', timeout: 10_000 });
}

/**
 * Waits until an opened resource's analysis run has shown its last toast and
 * every toast has gone: the run's five toasts stack at the top right over
 * the action bar and the view tabs, and hold while the mouse is on one, so
 * a click there meanwhile waits on a toast that never goes.
 */
export async function runToastsGone(page: Page): Promise<void> {
  await expectToast(page, 'Question analysis loaded!');
  await toastsGone(page);
}
