import { join } from 'node:path';
import type { Page, Route } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { inject } from 'vitest';
import { DEMO, currentPath, pageUrl, signInAs, waitForPath } from './harness/app';
import { chromiumPages } from './harness/browser';
import { standin } from './harness/standinControl';

// The settings frame and its sections against the stand-in, with one
// signed-in page for the file; each test loads its address afresh, so the
// billing slice starts empty as after a return from the provider.

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const PROFILE_PATH = '/api/v1/users/email/demo%40brambleworth.test';
const STATUS_PATH = '/api/v1/billing/subscription';
const TEAM = { name: 'Team', userLimit: 3, monthly_price: { amount: 60, priceId: 'price_team_monthly' } };

async function switchPlan(preset: 'hobby' | 'pro-monthly' | 'team-yearly' | 'none') {
  const answer = await fetch(`${inject('standinOrigin')}/__standin/billing/subscription`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ email: DEMO.email, preset }),
  });
  if (!answer.ok) throw new Error(`switching the plan answered ${answer.status}`);
}

const tabs = (page: Page) => page.getByRole('navigation', { name: 'Account settings' });
const field = (page: Page, group: string, label: string) =>
  page.getByRole('region', { name: group }).locator('.general-settings-field', { hasText: label }).locator('.general-settings-value');

async function activeTabs(page: Page): Promise<string[]> {
  return tabs(page).locator('[aria-current="page"]').allTextContents();
}

let page: Page;

beforeAll(async () => {
  ({ page } = await openPage({ forWholeFile: true }));
  await signInAs(page, DEMO);
});

beforeEach(async () => {
  await standin.clearScripts();
  await switchPlan('hobby');
});

describe('the settings frame', () => {
  it('lands "/settings" on "/settings/general" without keeping "/settings" in the history', async () => {
    await page.goto(pageUrl('/'));
    await page.goto(pageUrl('/settings'));
    await waitForPath(page, '/settings/general');
    await page.getByText('General Information').waitFor();
    expect(await activeTabs(page)).toEqual(['General']);
    await page.goBack();
    await waitForPath(page, '/');
  });

  it('shows the section each address names, marking its tab', async () => {
    await page.goto(pageUrl('/settings/general'));
    await tabs(page).getByRole('button', { name: 'Members' }).click();
    await waitForPath(page, '/settings/org-members');
    await page.getByRole('row').filter({ hasText: 'Sid Hollow' }).waitFor();
    expect(await page.locator('.settings-layout-content .org-members-page').count()).toBe(1);
    expect(await activeTabs(page)).toEqual(['Members']);

    await page.goto(pageUrl('/settings/members'));
    await page.getByText('Pending 0').waitFor();
    expect(await activeTabs(page)).toEqual([]);

    for (const [section, heading, items] of [
      ['reports', 'Reports', 0],
      ['api', 'API & Webhooks', 3],
    ] as const) {
      await page.goto(pageUrl(`/settings/${section}`));
      await page.getByRole('heading', { name: heading }).waitFor();
      expect(await page.locator('.coming-soon-section li').count()).toBe(items);
    }
    expect(await page.getByText('Configure your api settings and preferences.').count()).toBe(0);
    await page.screenshot({ path: join(shotsDir, 'settings-coming-soon.png') });
  });

  it('lies above the content as one row in a narrow window', async () => {
    await page.setViewportSize({ width: 700, height: 800 });
    try {
      await page.goto(pageUrl('/settings/general'));
      await page.getByText('General Information').waitFor();
      const sidebar = await page.getByRole('complementary', { name: 'Settings' }).boundingBox();
      const content = await page.locator('.settings-layout-content').boundingBox();
      expect(sidebar!.y + sidebar!.height).toBeLessThanOrEqual(content!.y);
      expect(await page.getByText('Account', { exact: true }).isVisible()).toBe(false);
      await page.screenshot({ path: join(shotsDir, 'settings-narrow.png') });
    } finally {
      await page.setViewportSize({ width: 1280, height: 800 });
    }
  });
});

describe('the general information', () => {
  it('shows the profile and the owned organisation with long dates', async () => {
    await page.goto(pageUrl('/settings/general'));
    await field(page, 'Organization', 'Name').getByText('Bramble Study Group').waitFor();
    expect(await field(page, 'User', 'Creation Date').textContent()).toBe('November 2, 2026');
    expect(await field(page, 'Organization', 'Website').textContent()).toBe('https://study.brambleworth.test');
    await page.screenshot({ path: join(shotsDir, 'settings-general.png') });
  });

  it('reads a plain date as that day, and leaves the organisation empty without one', async () => {
    await standin.script({
      method: 'GET',
      path: PROFILE_PATH,
      body: { id: 'user-demo', email: DEMO.email, name: DEMO.name, createdAt: '2026-03-05' },
    });
    await page.goto(pageUrl('/settings/general'));
    await field(page, 'User', 'Creation Date').getByText('March 5, 2026').waitFor();
    expect(await page.getByRole('region', { name: 'Organization' }).locator('.general-settings-value').allTextContents()).toEqual(['', '', '']);
  });
});

describe('the billing section', () => {
  async function openBilling() {
    await standin.clearRequests();
    await page.goto(pageUrl('/settings/billing'));
  }

  it('reads the status three times with the header\'s, the payments twice and the plans once, then rests', async () => {
    // The header's read waits until the section has asked too, so the section
    // starts without a plan name and the first answer brings one.
    let reads = 0;
    let sectionAsked!: () => void;
    const bothAsked = new Promise<void>((resolve) => (sectionAsked = resolve));
    const holdHeaderRead = async (route: Route) => {
      reads += 1;
      if (reads === 1) await bothAsked;
      else sectionAsked();
      await route.continue();
    };
    await page.route('**/api/v1/billing/subscription', holdHeaderRead);
    try {
      await openBilling();
      await page.getByRole('heading', { name: 'Hobby active' }).waitFor();
      await page.waitForLoadState('networkidle');
    } finally {
      await page.unroute('**/api/v1/billing/subscription', holdHeaderRead);
    }
    const billing = (await standin.serviceCalls()).filter((call) => call.includes('/billing/'));
    const count = (path: string) => billing.filter((call) => call.startsWith(`GET /billing/${path}`)).length;
    expect([count('subscription'), count('payments'), count('plans')]).toEqual([3, 2, 1]);
    expect(billing.filter((call) => call.startsWith('GET /billing/payments'))).toEqual([
      'GET /billing/payments?limit=10&offset=0',
      'GET /billing/payments?limit=10&offset=0',
    ]);
    expect(await page.getByText('$0/month').count()).toBe(1);
    await page.screenshot({ path: join(shotsDir, 'settings-billing.png') });
  });

  it('shows no portal button without an id, and one seat, a full bar and none available without seats or a limit', async () => {
    await standin.script({ method: 'GET', path: STATUS_PATH, body: { success: true, data: { subscription: { status: 'active', plan: { ...TEAM, userLimit: undefined } } } } });
    await openBilling();
    await page.getByText('Total User Seats (1)').waitFor();
    expect(await page.getByRole('button', { name: 'Manage Subscription' }).count()).toBe(0);
    expect(await page.locator('.billing-settings-seats-figures').textContent()).toBe('Active Users: 1Available Seats: 0');
    expect(await page.getByRole('meter', { name: 'Seats in use' }).getAttribute('aria-valuenow')).toBe('100');
  });

  it('keeps the bar within its band with extra seats, and opens the seats dialog of a yearly plan in its own cycle', async () => {
    await switchPlan('team-yearly');
    await openBilling();
    await page.getByText('Total User Seats (3)').waitFor();
    const band = await page.locator('.billing-settings-seats-bar').boundingBox();
    const fill = await page.locator('.billing-settings-seats-fill').boundingBox();
    expect(fill!.width).toBeCloseTo(band!.width, 0);
    await page.getByRole('button', { name: 'Update Seats' }).click();
    const dialog = page.getByRole('dialog', { name: 'Update Extra Seats' });
    await dialog.getByText('You current plan is Team: $600 / year, up to 3 total users.', { exact: false }).waitFor();
    await page.screenshot({ path: join(shotsDir, 'settings-seats-yearly.png') });
  });

  it('says there is no subscription yet, with the way to the plans', async () => {
    await switchPlan('none');
    await openBilling();
    await page.getByText('No subscription yet.').waitFor();
    await page.getByRole('button', { name: 'Update Plan' }).click();
    await waitForPath(page, '/upgrade');
  });

  it('shows a failed status read with "Retry", which brings the card', async () => {
    // Leave the previous page first, so none of its reads takes the scripted failures.
    await page.goto('about:blank');
    await standin.script({ method: 'GET', path: STATUS_PATH, times: 2, status: 500, body: { message: 'Billing is down' } });
    await openBilling();
    await page.getByText('Failed to load billing information: Request failed with status code 500').waitFor();
    await page.getByRole('button', { name: 'Retry' }).click();
    await page.getByRole('heading', { name: 'Hobby active' }).waitFor();
  });

  it('sends "Manage Subscription" to the stand-in provider\'s portal', async () => {
    await openBilling();
    await page.getByRole('button', { name: 'Manage Subscription' }).click();
    await page.waitForURL((url) => url.href.startsWith(`${inject('standinOrigin')}/__standin/provider/portal/`), { timeout: 10_000 });
    expect(currentPath(page)).toMatch(/^\/__standin\/provider\/portal\//);
  });
});
