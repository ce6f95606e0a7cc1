import { beforeEach, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { DEMO, pageUrl, signInAs } from './harness/app';
import { chromiumPages, pauseClock } from './harness/browser';
import { standin } from './harness/standinControl';

const openPage = chromiumPages();
const bugDialog = (page: Page) => page.getByRole('dialog', { name: 'Report a Bug' });

beforeEach(async () => {
  await standin.reset();
});

async function openLogin(options: Parameters<typeof openPage>[0] = {}) {
  const opened = await openPage(options);
  await opened.page.goto(pageUrl('/login'));
  await opened.page.getByRole('form', { name: 'Sign in' }).waitFor();
  return opened;
}

describe('page start-up', () => {
  it('starts with no uncaught error when every outside host is unreachable', async () => {
    const { context, page, errors } = await openPage();
    const pageOrigin = new URL(pageUrl('/')).origin;
    const refused: string[] = [];
    await context.route('**/*', (route) => {
      const url = new URL(route.request().url());
      const isOwn = url.origin === pageOrigin || (url.port === '8787' && url.pathname.startsWith('/__standin/auth/'));
      if (isOwn) return route.continue();
      refused.push(url.pathname);
      return route.abort('addressunreachable');
    });
    await page.goto(pageUrl('/login'));
    await page.getByRole('form', { name: 'Sign in' }).waitFor();
    // The payment script, the web font and the support widget's loader were all asked for.
    expect(refused).toEqual(
      expect.arrayContaining(['/__standin/payments.js', '/__standin/fonts.css', '/__standin/support/loader.js']),
    );
    expect(errors).toEqual([]);
  });

  it('has the page basics: language, title, viewport, referrer policy and the root element', async () => {
    const { page } = await openLogin();
    expect(await page.title()).toBe('Brambleworth');
    expect(await page.locator('html').getAttribute('lang')).toBe('en');
    expect(await page.locator('meta[name="viewport"]').getAttribute('content')).toBe('width=device-width, initial-scale=1.0');
    expect(await page.locator('meta[name="referrer"]').getAttribute('content')).toBe('strict-origin-when-cross-origin');
    expect(await page.locator('body').evaluate((body) => getComputedStyle(body).backgroundColor)).toBe('rgb(26, 22, 37)');
    expect(await page.locator('#root').count()).toBe(1);
  });
});

describe('support widget', () => {
  it('draws nothing of its own at 768 px and below, where buttons get their 44 px', async () => {
    const { page } = await openPage();
    await page.setViewportSize({ width: 768, height: 800 });
    await page.goto(pageUrl('/login'));
    await page.locator('.cc-widget-container').waitFor({ state: 'attached' });
    const drawn = await page.evaluate(() =>
      Array.from(document.querySelectorAll('.cc-widget-container, .cc-widget-container *, [class*="cc-chat-bubble"]'))
        .filter((element) => {
          const style = getComputedStyle(element);
          const { width, height } = element.getBoundingClientRect();
          return style.display !== 'none' && style.visibility !== 'hidden' && Number(style.opacity) > 0 && width * height > 1;
        })
        .map((element) => element.className),
    );
    expect(drawn).toEqual([]);
  });
});

describe('bug report', () => {
  it('opens on Control+B on the sign-in page, not on Control+Shift+B', async () => {
    const { page } = await openLogin();
    await page.keyboard.press('Control+Shift+B');
    expect(await bugDialog(page).count()).toBe(0);
    await page.keyboard.press('Control+b');
    await bugDialog(page).waitFor();
  });

  it('says the report failed when the page server answers with the start page', async () => {
    const { page } = await openLogin();
    await page.keyboard.press('Control+b');
    await bugDialog(page).getByPlaceholder('Describe the bug...').fill('Nothing happens on Continue');
    await bugDialog(page).getByRole('button', { name: 'Submit' }).click();
    await page.getByRole('status').filter({ hasText: 'Failed to submit bug report' }).waitFor();
    expect(await page.getByText('Bug report submitted successfully!').count()).toBe(0);
    expect(await bugDialog(page).getByPlaceholder('Describe the bug...').inputValue()).toBe('Nothing happens on Continue');
  });

  it("posts the signed-in user's report to the page's origin and keeps the text for the next opening", async () => {
    const { page } = await openPage();
    await signInAs(page, DEMO);
    const posted: { body: Record<string, unknown>; headers: Record<string, string> }[] = [];
    await page.route('**/api/bug-reports', async (route) => {
      posted.push({ body: route.request().postDataJSON(), headers: route.request().headers() });
      await route.fulfill({ status: 201, contentType: 'application/json', body: '{"id":"bug-1"}' });
    });
    await page.keyboard.press('Control+b');
    await bugDialog(page).getByPlaceholder('Describe the bug...').fill('Map is empty');
    await bugDialog(page).getByRole('button', { name: 'Capture Screenshot' }).click();
    const preview = bugDialog(page).getByAltText('Screenshot preview');
    await preview.waitFor();
    expect(await preview.getAttribute('src')).toMatch(/^data:image\/png;base64,/);
    await bugDialog(page).getByRole('button', { name: 'Submit' }).click();
    await page.getByRole('status').filter({ hasText: 'Bug report submitted successfully!' }).waitFor();
    await bugDialog(page).waitFor({ state: 'detached' });

    expect(posted).toHaveLength(1);
    const [{ body, headers }] = posted;
    expect(body).toMatchObject({
      description: 'Map is empty',
      userEmail: DEMO.email,
      url: pageUrl('/'),
      userAgent: await page.evaluate(() => navigator.userAgent),
    });
    expect(body.screenshot).toMatch(/^data:image\/png;base64,/);
    expect(new Date(body.timestamp as string).toISOString()).toBe(body.timestamp);
    expect(headers['content-type']).toBe('application/json');
    expect(headers.authorization).toBeUndefined();

    await page.keyboard.press('Control+b');
    expect(await bugDialog(page).getByPlaceholder('Describe the bug...').inputValue()).toBe('Map is empty');
    expect(await bugDialog(page).getByAltText('Screenshot preview').count()).toBe(1);
  });

  it("reaches the stand-in from inside the desktop shell, where the page's own origin keeps nothing", async () => {
    const { page } = await openPage({ shell: 'opens' });
    await signInAs(page, DEMO);
    await page.keyboard.press('Control+b');
    await bugDialog(page).getByPlaceholder('Describe the bug...').fill('The capture came out black');
    await bugDialog(page).getByRole('button', { name: 'Submit' }).click();
    await page.getByRole('status').filter({ hasText: 'Bug report submitted successfully!' }).waitFor();
    const [report, ...others] = await standin.bugReports();
    expect(others).toEqual([]);
    expect(report).toMatchObject({ description: 'The capture came out black', userEmail: DEMO.email, screenshot: null, url: pageUrl('/') });
    const posted = (await standin.requests()).find((r) => r.method === 'POST' && r.url === '/api/bug-reports');
    expect(posted?.headers.authorization).toBeUndefined();
  });

  it("shows its toast top right on dark grey for three seconds", async () => {
    const { page } = await openLogin({ clock: true });
    await page.keyboard.press('Control+b');
    await bugDialog(page).getByPlaceholder('Describe the bug...').fill('x');
    // Held still from before the toast shows, so its three seconds pass only
    // with runFor and not while a busy machine measures it.
    await pauseClock(page);
    await bugDialog(page).getByRole('button', { name: 'Submit' }).click();
    const toast = page.getByRole('status').filter({ hasText: 'Failed to submit bug report' });
    await toast.waitFor();
    const box = (await toast.boundingBox())!;
    expect(box.x + box.width).toBeGreaterThan(1280 - 200);
    expect(box.y).toBeLessThan(100);
    expect(await toast.evaluate((el) => getComputedStyle(el.parentElement!).backgroundColor)).toBe('rgb(51, 51, 51)');
    await page.clock.runFor(2900);
    expect(await toast.isVisible()).toBe(true);
    // Its removal is timed only once the page has drawn the dismissal, so the
    // clock moves on in steps until the toast has gone.
    await page.clock.runFor(200);
    await expect
      .poll(
        async () => {
          await page.clock.runFor(250);
          return toast.isVisible();
        },
        { timeout: 10_000 },
      )
      .toBe(false);
  });
});
