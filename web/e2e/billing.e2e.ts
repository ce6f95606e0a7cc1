import { join } from 'node:path';
import type { Page, Route } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { inject } from 'vitest';
import { DEMO, currentPath, expectToast, pageUrl, signInAs, waitForPath } from './harness/app';
import { chromiumPages, supportCalls } from './harness/browser';
import { standin } from './harness/standinControl';

// The pricing page, the plan changes and the header's billing dialogs, with
// one signed-in page for the file; each test loads the page afresh, so the
// billing slice starts empty as after a return from the provider.

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const PROVIDER_CHECKOUT = `${inject('standinOrigin')}/__standin/provider/checkout/`;
const CHECKOUT = '/api/v1/billing/checkout';

type Preset = 'hobby' | 'pro-monthly' | 'team-yearly' | 'cancelled' | 'none';

async function switchPlan(preset: Preset) {
  const answer = await fetch(`${inject('standinOrigin')}/__standin/billing/subscription`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ email: DEMO.email, preset }),
  });
  if (!answer.ok) throw new Error(`switching the plan answered ${answer.status}`);
}

/** The billing requests the page made, with their bodies. */
async function billingCalls(): Promise<{ call: string; body: unknown }[]> {
  return (await standin.requests())
    .filter((r) => r.url.startsWith('/api/v1/billing/'))
    .map((r) => ({ call: `${r.method} ${r.url.slice('/api/v1/billing/'.length)}`, body: r.body ? JSON.parse(r.body) : undefined }));
}

async function supportEvents(page: Page): Promise<string[]> {
  return (await supportCalls(page)).filter((c) => c.method === 'logActivity').map((c) => String(c.args.eventName));
}

/** The events after the page's first status read, whose "subscription_created" depends on the widget starting first. */
async function changeEvents(page: Page): Promise<string[]> {
  return (await supportEvents(page)).filter((name) => name !== 'subscription_created');
}

const card = (page: Page, name: string) => page.getByRole('article', { name });
const cardButton = (page: Page, name: string) => card(page, name).getByRole('button');
const toasts = (page: Page, text: string) => page.getByRole('status').filter({ hasText: text });

/**
 * Opens a billing address in a fresh page load and waits until the plans are
 * listed, the status has answered and the support widget runs.
 */
async function openBilling(page: Page, path: string, currentCard?: { name: string; label: string }) {
  await standin.clearRequests();
  await page.goto(pageUrl(path));
  await page.waitForFunction(() => 'ChatCove' in window);
  await card(page, 'Team').waitFor();
  if (currentCard) await cardButton(page, currentCard.name).filter({ hasText: currentCard.label }).waitFor();
}

let page: Page;

beforeAll(async () => {
  ({ page } = await openPage({ forWholeFile: true }));
  await signInAs(page, DEMO);
});

beforeEach(async () => {
  await switchPlan('hobby');
});

describe('the pricing page', () => {
  it('marks the current plan "Current" and disabled, a cancelled one "Re-activate" and enabled', async () => {
    await openBilling(page, '/upgrade', { name: 'Hobby', label: 'Current' });
    expect(await cardButton(page, 'Hobby').isDisabled()).toBe(true);
    expect(await cardButton(page, 'Pro').textContent()).toBe('Update');
    await page.screenshot({ path: join(shotsDir, 'pricing-hobby.png'), fullPage: false });

    await switchPlan('cancelled');
    await openBilling(page, '/upgrade', { name: 'Pro', label: 'Re-activate' });
    expect(await cardButton(page, 'Pro').isEnabled()).toBe(true);
  });

  it('shows a failed checkout with the service\'s text first, then its message, then the transport\'s', async () => {
    await standin.script([
      { method: 'POST', path: CHECKOUT, times: 1, status: 502, body: {} },
      { method: 'POST', path: CHECKOUT, times: 1, status: 400, body: { message: 'Price is not on sale' } },
      { method: 'POST', path: CHECKOUT, times: 1, status: 400, body: { error: 'Card declined', message: 'Bad request' } },
    ]);
    await openBilling(page, '/upgrade', { name: 'Hobby', label: 'Current' });
    for (const text of ['Card declined', 'Price is not on sale', 'Request failed with status code 502']) {
      await cardButton(page, 'Pro').click();
      await expectToast(page, text);
      await cardButton(page, 'Pro').filter({ hasText: 'Update' }).waitFor();
    }
    expect(await page.getByText('Failed to load pricing plans. Please try again.').isVisible()).toBe(true);
    expect(currentPath(page)).toBe('/upgrade');
  });

  it('logs "subscription_created" once for a load with a subscription, and not for one without', async () => {
    // The status answers wait for the support widget, so its events are not lost to its start.
    const holdUntilWidget = async (route: Route) => {
      await page.waitForFunction(() => 'ChatCove' in window);
      await route.continue();
    };
    await page.route('**/api/v1/billing/subscription', holdUntilWidget);
    try {
      await openBilling(page, '/upgrade', { name: 'Hobby', label: 'Current' });
      await expect.poll(async () => (await billingCalls()).filter((c) => c.call === 'GET subscription').length).toBe(2);
      expect(await supportEvents(page)).toEqual(['subscription_created']);

      await switchPlan('none');
      await openBilling(page, '/upgrade');
      await expect.poll(async () => (await billingCalls()).filter((c) => c.call === 'GET subscription').length).toBe(2);
      expect(await supportEvents(page)).toEqual([]);
    } finally {
      await page.unroute('**/api/v1/billing/subscription', holdUntilWidget);
    }
  });
});

describe('plan changes', () => {
  it('from Team, Pro asks first, sends the plan change and logs the downgrade once it went through', async () => {
    await switchPlan('team-yearly');
    await openBilling(page, '/upgrade', { name: 'Pro', label: 'Update' });
    await cardButton(page, 'Pro').click();
    const dialog = page.getByRole('dialog', { name: 'Update Subscription' });
    expect(await dialog.locator('p').textContent()).toBe(
      'Are you sure you want to update your subscription to the Pro plan? Changes will be applied immediately.',
    );
    await dialog.getByRole('button', { name: 'Update Plan' }).click();
    await expectToast(page, 'Subscription updated successfully');
    await expect.poll(() => changeEvents(page)).toEqual(['subscription_downgraded']);
    expect((await billingCalls()).find((c) => c.call === 'POST update')?.body).toEqual({
      basePriceId: 'price_pro_monthly',
      additionalPriceId: null,
      additionalUserCount: null,
      updateMode: 'UPDATE_BASE_PLAN',
    });
    await cardButton(page, 'Pro').filter({ hasText: 'Current' }).waitFor();
  });

  it('a refused change shows its one toast, reads the status once more and logs no downgrade', async () => {
    await switchPlan('team-yearly');
    await standin.script({ method: 'POST', path: '/api/v1/billing/update', times: 1, status: 400, body: { message: 'nope' } });
    await openBilling(page, '/upgrade', { name: 'Pro', label: 'Update' });
    await standin.clearRequests();
    await cardButton(page, 'Pro').click();
    await page.getByRole('button', { name: 'Update Plan' }).click();
    await expectToast(page, 'nope');
    await expect.poll(billingCalls).toEqual([
      { call: 'POST update', body: expect.objectContaining({ basePriceId: 'price_pro_monthly' }) },
      { call: 'GET subscription', body: undefined },
    ]);
    expect(await toasts(page, 'nope').count()).toBe(1);
    expect(await toasts(page, 'Subscription updated successfully').count()).toBe(0);
    expect(await changeEvents(page)).toEqual([]);
  });

  it('from Pro, Hobby cancels at the end of the period and Team goes through the seats dialog', async () => {
    await switchPlan('pro-monthly');
    await openBilling(page, '/upgrade', { name: 'Pro', label: 'Current' });
    await cardButton(page, 'Team').click();
    const seats = page.getByRole('dialog', { name: 'Update Extra Seats' });
    await seats.getByRole('button', { name: 'Add a seat' }).click();
    await page.screenshot({ path: join(shotsDir, 'pricing-seats-dialog.png') });
    await seats.getByRole('button', { name: 'Update Subscription' }).click();
    await seats.waitFor({ state: 'detached' });
    await cardButton(page, 'Team').filter({ hasText: 'Current' }).waitFor();
    const updates = (await billingCalls()).filter((c) => c.call === 'POST update');
    expect(updates).toEqual([
      {
        call: 'POST update',
        body: {
          basePriceId: 'price_team_monthly',
          additionalPriceId: 'price_team_seat_monthly',
          additionalUserCount: 1,
          updateMode: 'UPDATE_BASE_PLAN',
        },
      },
    ]);

    await cardButton(page, 'Hobby').click();
    await page.getByRole('dialog', { name: 'Cancel Subscription' }).getByRole('button', { name: 'Cancel Subscription' }).click();
    await cardButton(page, 'Team').filter({ hasText: 'Re-activate' }).waitFor();
    expect((await billingCalls()).find((c) => c.call === 'POST cancel')?.body).toEqual({ cancelAtPeriodEnd: true });
    await expect.poll(() => changeEvents(page)).toEqual(['subscription_upgraded', 'subscription_cancelled']);
  });
});

describe('the discount offer', () => {
  async function applyDiscountFromHeader() {
    await page.goto(pageUrl('/spaces'));
    await page.waitForFunction(() => 'ChatCove' in window);
    await standin.clearRequests();
    await page.locator('.app-header-promo').click();
    await page.getByRole('dialog', { name: /Special Discount/ }).getByRole('button', { name: 'Apply Discount' }).click();
  }

  it('from Hobby starts one checkout of Pro yearly with the code and lands on the provider\'s page, where paying moves the account to Pro', async () => {
    await applyDiscountFromHeader();
    await page.waitForURL((url) => url.href.startsWith(PROVIDER_CHECKOUT), { timeout: 10_000 });
    expect((await billingCalls()).filter((c) => c.call === 'POST checkout')).toEqual([
      { call: 'POST checkout', body: { priceId: 'price_pro_yearly', promoCode: 'BRAMBLEPRO40', additionalUserCount: 0 } },
    ]);
    await page.getByRole('button', { name: 'Pay' }).click();
    await page.getByRole('link', { name: 'Return to Brambleworth' }).click();
    await waitForPath(page, '/upgrade');
    await page.getByRole('button', { name: 'Monthly' }).waitFor();
    await page.getByRole('button', { name: /Yearly/ }).click();
    await cardButton(page, 'Pro').filter({ hasText: 'Current' }).waitFor();
  });

  it('from Team opens the update confirmation for Pro', async () => {
    await switchPlan('team-yearly');
    await applyDiscountFromHeader();
    await page.getByRole('dialog', { name: 'Update Subscription' }).waitFor();
    expect(currentPath(page)).toBe('/upgrade?discount=BRAMBLEPRO40');
    expect((await billingCalls()).filter((c) => c.call.startsWith('POST'))).toEqual([]);
  });

  it('from Pro says the plan is already held', async () => {
    await switchPlan('pro-monthly');
    await applyDiscountFromHeader();
    await expectToast(page, 'You are already subscribed to this plan');
  });

  it('copies the code when the clipboard allows it and says so when it does not', async () => {
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: pageUrl('') });
    await page.goto(pageUrl('/spaces'));
    await page.locator('.app-header-promo').click();
    await page.getByRole('button', { name: 'Copy discount code' }).click();
    // The open dialog hides the rest of the page, toasts included, from the accessibility tree.
    await page.getByText('Discount code copied!').waitFor();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('BRAMBLEPRO40');
    await page.getByRole('button', { name: 'Discount code copied' }).waitFor();

    await page.evaluate(() => {
      navigator.clipboard.writeText = () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'));
    });
    await page.getByRole('button', { name: 'Copy discount code' }).click({ timeout: 5_000 });
    await page.getByText("Couldn't copy the discount code").waitFor();
    expect(await page.getByRole('button', { name: 'Copy discount code' }).count()).toBe(1);
    await page.screenshot({ path: join(shotsDir, 'discount-dialog.png') });
  });
});

describe('leaving for the provider', () => {
  it('goes to the checkout once in a page\'s life, even when the window did not leave', async () => {
    // The provider's page answers 204: the browser stays on the application, as the shell's window does.
    const visits: string[] = [];
    const stay = async (route: Route) => {
      visits.push(route.request().url());
      await route.fulfill({ status: 204 });
    };
    await page.route(`${PROVIDER_CHECKOUT}*`, stay);
    try {
      await openBilling(page, '/upgrade', { name: 'Hobby', label: 'Current' });
      await cardButton(page, 'Pro').click();
      await expect.poll(() => visits.length).toBe(1);
      await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Spaces' }).click();
      await waitForPath(page, '/spaces');
      await page.getByRole('button', { name: 'Account settings' }).click();
      await page.getByRole('menuitem', { name: 'View Plans' }).click();
      await waitForPath(page, '/upgrade');
      await card(page, 'Pro').waitFor();
      await cardButton(page, 'Hobby').filter({ hasText: 'Current' }).waitFor();
      expect(visits).toHaveLength(1);
      expect(currentPath(page)).toBe('/upgrade');
    } finally {
      await page.unroute(`${PROVIDER_CHECKOUT}*`, stay);
    }
  });

  it.each([
    ['a script address', 'javascript:alert(document.domain)'],
    ['no address', undefined],
  ])('stays on the page with a failure toast for %s', async (_label, url) => {
    await standin.script({ method: 'POST', path: CHECKOUT, times: 1, body: { success: true, data: { url } } });
    await openBilling(page, '/upgrade', { name: 'Hobby', label: 'Current' });
    await cardButton(page, 'Pro').click();
    await expectToast(page, 'Failed to create checkout session');
    expect(currentPath(page)).toBe('/upgrade');
    expect(await page.evaluate(() => document.title)).not.toBe('alert');
  });
});

describe('the product demo', () => {
  it('plays the stand-in tour and books a call through the support chat', async () => {
    await page.goto(pageUrl('/spaces'));
    await page.waitForFunction(() => 'ChatCove' in window);
    await page.getByRole('button', { name: 'Product Demo' }).click();
    const frame = page.frameLocator('iframe[title="Product Demo"]');
    await frame.getByRole('heading', { name: 'Product tour' }).waitFor();
    await page.screenshot({ path: join(shotsDir, 'product-demo-dialog.png') });
    await page.getByRole('button', { name: 'Book a call' }).click();
    await page.getByRole('dialog', { name: 'Product Demo' }).waitFor({ state: 'detached' });
    await expect.poll(async () => (await supportCalls(page)).map((c) => c.method)).toContain('open');
    expect(await supportEvents(page)).toContain('book_call_clicked');
  });
});
