import { join } from 'node:path';
import type { Locator, Page } from 'playwright-core';
import { loadEnv } from 'vite';
import { beforeAll, describe, expect, inject, it } from 'vitest';
import type { ScriptedAnswer } from '../standin/control';
import { expectToast, pageUrl, signInAs } from './harness/app';
import { chromiumPages } from './harness/browser';
import { standin } from './harness/standinControl';

// The onboarding chat, with one page for the file signed in as Ivo, whose
// first sign-in opens it and whom the stand-in knows as a member of Acme.
// Other organisation states are scripted answers. The page clock stands
// still in each chat and moves only to skip the bot's typing waits.

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const guideUrl = loadEnv('standin', join(import.meta.dirname, '..'), 'VITE_').VITE_HELP_GUIDE_URLS.split(',')[0];
const PROVIDER_CHECKOUT = `${inject('standinOrigin')}/__standin/provider/checkout/`;
const IVO = { email: 'ivo@acme.test', name: 'Ivo Acreman' };
const ORG_PROFILE = '/api/v1/organization-profile/';
const MEMBERSHIP = '/api/v1/org/org-acme/member';
const INVITATIONS = '/api/v1/spaces/update/pendingInviatation';
const CHECKOUT = '/api/v1/billing/checkout';
const OFFER = '✨ Get 50% off on PRO plan for first year with code "BRAMBLEPRO40": ';

let page: Page;

beforeAll(async () => {
  await standin.reset();
  ({ page } = await openPage({ forWholeFile: true, clock: true }));
  await signInAs(page, IVO, '/onboarding');
});

const chat = () => page.getByRole('log', { name: 'Onboarding chat' });
const option = (text: string | RegExp) => chat().getByRole('button', { name: text });
const bubbleText = (text: string) => chat().locator('.onboarding-message-row-bubble').filter({ hasText: text });
const card = (name: string) => chat().getByRole('article', { name });
const cardNames = () => chat().getByRole('article').evaluateAll((cards) => cards.map((c) => c.getAttribute('aria-label')));
const input = () => chat().getByRole('textbox', { name: 'Your message' });

/** The bodies the page sent to one path, in order. */
async function bodiesTo(method: string, path: string): Promise<unknown[]> {
  return (await standin.requests()).filter((r) => r.method === method && r.url === path).map((r) => JSON.parse(r.body));
}

/**
 * Opens a fresh chat at a local time and stops the clock there once the
 * welcome is shown; scripts apply to this chat's calls.
 */
async function openChat(at: Date, scripts: ScriptedAnswer[] = []) {
  await page.clock.resume();
  // The chat shown before goes first: its own calls, still due on its timers,
  // would otherwise land in this chat's log.
  await page.goto('about:blank');
  await standin.clearScripts();
  await standin.clearRequests();
  if (scripts.length > 0) await standin.script(scripts);
  await page.goto(pageUrl('/onboarding'));
  await option('For Personal Use').waitFor();
  await page.clock.setSystemTime(at);
  // Well ahead of the set time, so a slow round trip cannot put the pause in the page's past.
  await page.clock.pauseAt(at.getTime() + 5000);
}

/** Moves the page clock on in steps until what is awaited shows, answers from the stand-in landing in between. */
async function advanceUntil(shown: Locator) {
  for (let round = 0; round < 20; round += 1) {
    // The longest typing wait first, then the moments for a reply in between.
    await page.clock.runFor(round === 0 ? 2000 : 500);
    try {
      await shown.first().waitFor({ timeout: 250 });
      return;
    } catch {
      // Not yet: a reply of the stand-in or the next typing wait is still due.
    }
  }
  await shown.first().waitFor({ timeout: 1000 });
}

async function answer(text: string | RegExp, then: Locator) {
  await option(text).click();
  await advanceUntil(then);
}

/** Resets the chat and opens the name input. */
async function resetToNameInput() {
  await page.getByRole('button', { name: 'Reset Chat' }).click();
  await advanceUntil(option(/For My Organization/));
  await answer(/For My Organization/, input());
  await bubbleText('Please provide your organization Name.').waitFor();
}

/** Types into the name input and sends it with Enter. */
async function sendName(name: string) {
  await input().fill(name);
  await input().press('Enter');
}

describe('the start', () => {
  it('opens after the first sign-in without the app header, offers joining Acme and accepts the invitations', async () => {
    await page.getByRole('heading', { name: 'Welcome to Brambleworth! 🎉' }).waitFor();
    expect(await page.locator('.app-header, .main-layout').count()).toBe(0);
    await openChat(new Date(2026, 5, 1, 12));
    expect(await chat().locator('.onboarding-message-row-option').allTextContents()).toEqual([
      'For Personal Use',
      'Join Organization: Acme',
    ]);
    expect(await chat().locator('strong').first().textContent()).toBe('brambleworth');
    await expect.poll(() => bodiesTo('PUT', INVITATIONS)).toEqual([{ email: IVO.email, status: 'accepted' }]);
    expect(await page.getByRole('button', { name: 'Reset Chat' }).isVisible()).toBe(true);
    await page.screenshot({ path: join(shotsDir, 'onboarding-welcome.png') });
  });

  it.each([
    ['the organisation lookup', 'GET', ORG_PROFILE],
    ['the invitation update', 'PUT', INVITATIONS],
  ])('offers setting up an organisation instead of joining when %s fails', async (_label, method, path) => {
    await openChat(new Date(2026, 5, 1, 12), [{ method, path, status: 500, body: { error: 'down' } }]);
    await option('For My Organization').waitFor();
    expect(await option(/Join Organization/).count()).toBe(0);
    expect(await bodiesTo('PUT', INVITATIONS)).toHaveLength(method === 'PUT' ? 1 : 0);
  });
});

describe('the personal plans', () => {
  it('in 2026 show the demo, the offer text, Hobby and Pro at full price, and check Pro out yearly without the code', async () => {
    await openChat(new Date(2026, 5, 1, 12));
    await answer('For Personal Use', bubbleText('Great choice! Let me show you a quick demo of Brambleworth'));
    expect(await chat().locator('.onboarding-message-row-bubble').filter({ hasText: 'For Personal Use' }).count()).toBe(1);
    expect(await option('For Personal Use').count()).toBe(0);
    const frame = chat().locator('iframe[title="Adding Links and Adding Playlist"]');
    expect(await frame.getAttribute('src')).toBe(guideUrl);
    await page.screenshot({ path: join(shotsDir, 'onboarding-demo.png') });

    await chat().getByRole('button', { name: 'Continue' }).click();
    await advanceUntil(card('Pro'));
    expect(await bubbleText('✨ Get 50% off').locator('p').textContent()).toBe(OFFER);
    expect(await cardNames()).toEqual(['Hobby', 'Pro']);
    expect(await chat().locator('.price-grid-struck').count()).toBe(0);
    expect(await card('Pro').locator('.pricing-card-price').textContent()).toBe('$200/year');

    await standin.clearRequests();
    await card('Pro').getByRole('button', { name: 'Get Started' }).click();
    await page.waitForURL((url) => url.href.startsWith(PROVIDER_CHECKOUT), { timeout: 10_000 });
    expect(await bodiesTo('POST', CHECKOUT)).toEqual([{ priceId: 'price_pro_yearly', promoCode: '', additionalUserCount: 0 }]);
  });

  it('in 2025 strike the yearly Pro price through for half with the tag, and send the code only for Pro yearly', async () => {
    await openChat(new Date(2025, 5, 1, 12), [{ method: 'POST', path: CHECKOUT, status: 500, body: { error: 'Checkout is down' } }]);
    await answer('For Personal Use', chat().getByRole('button', { name: 'Continue' }));
    await chat().getByRole('button', { name: 'Continue' }).click();
    await advanceUntil(card('Pro'));
    const price = card('Pro').locator('.pricing-card-price');
    expect(await price.locator('.price-grid-struck').textContent()).toBe('$200');
    expect(await price.locator('.price-grid-offer').textContent()).toBe('$100');
    expect(await price.locator('.price-grid-tag').textContent()).toBe('pro-yearly-launch');
    expect(await card('Pro').locator('.price-grid-original').textContent()).toBe('$25/person/year');
    await page.screenshot({ path: join(shotsDir, 'onboarding-personal-plans.png') });

    const choosePro = async () => {
      await card('Pro').getByRole('button', { name: 'Get Started' }).click();
      await expectToast(page, 'Checkout is down');
      await card('Pro').getByRole('button', { name: 'Get Started' }).waitFor();
    };
    await choosePro();
    await chat().getByRole('button', { name: 'Monthly' }).click();
    expect(await chat().locator('.price-grid-struck').count()).toBe(0);
    await choosePro();
    expect(await bodiesTo('POST', CHECKOUT)).toEqual([
      { priceId: 'price_pro_yearly', promoCode: 'BRAMBLEPRO40', additionalUserCount: 0 },
      { priceId: 'price_pro_monthly', promoCode: '', additionalUserCount: 0 },
    ]);
  });

  it('leave for home on Hobby without a call', async () => {
    await openChat(new Date(2026, 5, 1, 12));
    await answer('For Personal Use', chat().getByRole('button', { name: 'Continue' }));
    await chat().getByRole('button', { name: 'Continue' }).click();
    await advanceUntil(card('Hobby'));
    await standin.clearRequests();
    await card('Hobby').getByRole('button', { name: 'Get Started' }).click();
    await page.waitForURL((url) => url.pathname === '/', { timeout: 10_000 });
    expect((await standin.requests()).filter((r) => r.url.startsWith('/api/v1/billing/checkout'))).toEqual([]);
  });
});

describe('joining the organisation', () => {
  it('welcomes a member back with only the Team plan, checked out through the seats dialog', async () => {
    await openChat(new Date(2026, 5, 1, 12));
    await answer('Join Organization: Acme', card('Team'));
    await bubbleText('Welcome back to Acme! 🎉').waitFor();
    await bubbleText('🏢 Choose your organization plan:').waitFor();
    expect(await cardNames()).toEqual(['Team']);
    await page.screenshot({ path: join(shotsDir, 'onboarding-team-plan.png') });

    await card('Team').getByRole('button', { name: 'Get Started' }).click();
    const seats = page.getByRole('dialog', { name: 'Update Extra Seats' });
    await seats.getByRole('button', { name: 'Add a seat' }).click();
    await seats.getByRole('button', { name: 'Add a seat' }).click();
    await standin.clearRequests();
    await seats.getByRole('button', { name: 'Update Subscription' }).click();
    await page.waitForURL((url) => url.href.startsWith(PROVIDER_CHECKOUT), { timeout: 10_000 });
    expect(await bodiesTo('POST', CHECKOUT)).toEqual([{ priceId: 'price_team_yearly', additionalUserCount: 2 }]);
  });

  it.each([
    ['no membership', { status: 200, body: { success: true, data: null } }, "You're not a member of Acme yet. Let's set up your personal account first! 🚀"],
    ['a failed check', { status: 500, body: { error: 'down' } }, "Let's get started with your personal account! 🌟"],
  ])('goes on with the personal plans after %s', async (_label, reply, text) => {
    await openChat(new Date(2026, 5, 1, 12), [{ method: 'GET', path: MEMBERSHIP, ...reply }]);
    await answer('Join Organization: Acme', card('Pro'));
    await bubbleText(text).waitFor();
    await bubbleText(OFFER.trim()).waitFor();
    expect(await cardNames()).toEqual(['Hobby', 'Pro']);
  });

  it('shows an organisation name as text, bold only between its "**" pair', async () => {
    const alerts: string[] = [];
    const onDialog = (dialog: { message: () => string; dismiss: () => Promise<void> }) => {
      alerts.push(dialog.message());
      void dialog.dismiss();
    };
    page.on('dialog', onDialog);
    try {
      const orgName = '<img src=x onerror=alert(1)>**x**';
      await openChat(new Date(2026, 5, 1, 12), [
        { method: 'GET', path: ORG_PROFILE, body: { success: true, data: { id: 'org-acme', orgName } } },
      ]);
      await answer(`Join Organization: ${orgName}`, card('Team'));
      const welcomeBack = bubbleText('Welcome back to');
      expect(await welcomeBack.textContent()).toBe('Welcome back to <img src=x onerror=alert(1)>x! 🎉');
      expect(await welcomeBack.locator('strong').textContent()).toBe('x');
      expect(await page.locator('img[src="x"]').count()).toBe(0);
      expect(alerts).toEqual([]);
    } finally {
      page.off('dialog', onDialog);
    }
  });
});

describe('resetting and the organisation name', () => {
  it('resets to the set-up question with no join option though an organisation is known', async () => {
    await openChat(new Date(2026, 5, 1, 12));
    await page.getByRole('button', { name: 'Reset Chat' }).click();
    await advanceUntil(bubbleText('What is your account you would like to setup?'));
    expect(await chat().locator('.onboarding-message-row').count()).toBe(1);
    expect(await chat().locator('.onboarding-message-row-option').allTextContents()).toEqual([
      'For Personal Use',
      'For My Organization(Show Org Name, Show Org Link)',
    ]);
  });

  it('sends an empty name once however fast Enter is pressed twice, and shows the refusal', async () => {
    await openChat(new Date(2026, 5, 1, 12));
    await resetToNameInput();
    await input().evaluate((box) => {
      for (let i = 0; i < 2; i += 1) box.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
    });
    await bubbleText('orgName must not be empty').waitFor();
    expect(await bodiesTo('POST', '/api/v1/organization-profile')).toEqual([{ orgName: '' }]);
    await input().waitFor();
  });

  it('keeps a refused name in the input, then creates the organisation and shows the Team plan', async () => {
    await openChat(new Date(2026, 5, 1, 12), [
      { method: 'POST', path: '/api/v1/organization-profile', times: 1, status: 400, body: { error: 'Name taken' } },
    ]);
    await resetToNameInput();
    await sendName(" Ivo's Guild ");
    await bubbleText('Name taken').waitFor();
    expect(await input().inputValue()).toBe(" Ivo's Guild ");
    await page.screenshot({ path: join(shotsDir, 'onboarding-name-refused.png') });
    await input().press('Enter');
    await advanceUntil(card('Team'));
    expect(await cardNames()).toEqual(['Team']);
    expect(await bodiesTo('POST', '/api/v1/organization-profile')).toEqual([{ orgName: " Ivo's Guild " }, { orgName: " Ivo's Guild " }]);
    expect(await chat().locator('.onboarding-message-row--user').allTextContents()).toEqual([
      'For My Organization',
      " Ivo's Guild ",
      " Ivo's Guild ",
    ]);
  });
});
