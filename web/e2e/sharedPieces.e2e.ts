import { describe, expect, it } from 'vitest';
import type { BrowserContext, Page } from 'playwright-core';
import { inject } from 'vitest';
import { chromiumPages, pauseClock, supportCalls, type PageOptions } from './harness/browser';

// The confirmation dialog, the link opener and the support chat on a page of
// their own (e2e/fixtures), where each can be driven alone.

const openPage = chromiumPages();

interface Fixtures {
  trail: string[];
  openExternalUrl(url: string, options?: { webTarget?: string }): Promise<void>;
  openSupportChat(message: string): void;
  startSupportWidget(): void;
}

async function openFixtures(options: PageOptions = {}) {
  const opened = await openPage(options);
  await opened.context.route(/^https?:\/\/links\.example\.test\//, (route) =>
    route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>Outside</title><p>outside</p>' }),
  );
  await opened.page.goto(`${inject('fixtureOrigin')}/index.html`);
  await opened.page.getByRole('button', { name: 'Delete space' }).waitFor();
  return opened;
}

const trail = (page: Page) => page.evaluate(() => (window as unknown as { __fixtures: Fixtures }).__fixtures.trail);

describe('confirmation dialog in the browser', () => {
  it('closes on the dimmed area but not on a click inside the card', async () => {
    const { page } = await openFixtures();
    await page.getByRole('button', { name: 'Delete space' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete space?' });
    await page.getByText('The space and its resources go for good.').click();
    expect(await dialog.isVisible()).toBe(true);
    await page.locator('.confirmation-overlay').click({ position: { x: 10, y: 10 } });
    await dialog.waitFor({ state: 'detached' });
    expect(await trail(page)).toEqual(['close']);
  });

  it('confirms once on a double click', async () => {
    const { page } = await openFixtures();
    await page.getByRole('button', { name: 'Delete space' }).click();
    await page.getByRole('button', { name: 'Delete', exact: true }).dblclick();
    expect(await trail(page)).toEqual(['confirm', 'close']);
  });
});

// Waits for the tabs an action is expected to open (a loaded machine can take
// seconds), then a little longer so that an extra one would still show.
async function popupsDuring(context: BrowserContext, expected: number, action: () => Promise<unknown>): Promise<Page[]> {
  const popups: Page[] = [];
  const onPage = (page: Page) => popups.push(page);
  context.on('page', onPage);
  await action();
  const deadline = Date.now() + 10_000;
  while (popups.length < expected && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 50));
  await new Promise((resolve) => setTimeout(resolve, 500));
  context.off('page', onPage);
  return popups;
}

function openFromPage(page: Page, url: string, webTarget?: string) {
  return page.evaluate(
    ([to, target]) =>
      (window as unknown as { __fixtures: Fixtures }).__fixtures.openExternalUrl(to, target ? { webTarget: target } : {}),
    [url, webTarget] as const,
  );
}

describe('link opener in the browser', () => {
  it.each([
    ['https://links.example.test/article', 1],
    ['http://links.example.test/page', 1],
    ['javascript:alert(document.domain)', 0],
    ['data:text/html,<script>alert(1)</script>', 0],
    ['file:///etc/passwd', 0],
    ['', 0],
  ])('%s opens %i new tab(s)', async (url, count) => {
    const { context, page, errors } = await openFixtures();
    const popups = await popupsDuring(context, count, () => openFromPage(page, url));
    expect(popups).toHaveLength(count);
    for (const popup of popups) {
      await popup.waitForLoadState();
      expect(popup.url()).toBe(url);
      expect(await popup.evaluate(() => window.opener)).toBeNull();
    }
    expect(errors).toEqual([]);
  });

  it('replaces the page itself for "_self"', async () => {
    const { page } = await openFixtures();
    await Promise.all([page.waitForURL('https://links.example.test/self'), openFromPage(page, 'https://links.example.test/self', '_self')]);
    expect(await page.title()).toBe('Outside');
  });

  it("hands the address to the shell's opener inside the shell, and opens no tab", async () => {
    const { context, page } = await openFixtures({ shell: 'opens' });
    const popups = await popupsDuring(context, 0, () => openFromPage(page, 'https://links.example.test/shell'));
    expect(popups).toHaveLength(0);
    expect(await page.evaluate(() => (window as unknown as { __shellCalls: unknown[] }).__shellCalls)).toEqual([
      { command: 'opener:open_url', args: { url: 'https://links.example.test/shell' } },
    ]);
  });

  it('falls back to a new tab when the shell refuses', async () => {
    const { context, page } = await openFixtures({ shell: 'refuses' });
    const popups = await popupsDuring(context, 1, () => openFromPage(page, 'https://links.example.test/refused'));
    expect(popups).toHaveLength(1);
  });
});

async function startWidget(page: Page) {
  await page.evaluate(() => (window as unknown as { __fixtures: Fixtures }).__fixtures.startSupportWidget());
  await page.waitForFunction(() => 'ChatCove' in window);
  await pauseClock(page);
}

function bookCall(page: Page) {
  return page.evaluate(() => (window as unknown as { __fixtures: Fixtures }).__fixtures.openSupportChat('book call'));
}

describe('support chat in the browser', () => {
  it('logs the click, opens the launcher at 100 ms once, and hands the first message over at 1500 ms', async () => {
    const { page } = await openFixtures({ clock: true });
    await startWidget(page);
    await bookCall(page);
    const methods = async () => (await supportCalls(page)).map((c) => c.method);
    expect((await supportCalls(page)).at(-1)).toMatchObject({ method: 'logActivity', args: { eventName: 'book_call_clicked' } });
    await page.clock.runFor(99);
    expect(await methods()).not.toContain('open');
    await page.clock.runFor(1);
    expect((await methods()).filter((m) => m === 'open')).toHaveLength(1);
    expect(await methods()).toContain('containerClick');
    await page.clock.runFor(1400);
    expect((await methods()).filter((m) => m === 'open')).toHaveLength(1);
    const frame = page.frames().find((f) => f.url().endsWith('/__standin/support/frame.html'))!;
    await expect
      .poll(() => frame.evaluate(() => (window as unknown as { __messages: unknown[] }).__messages))
      .toEqual([
        { type: 'sendMessage', message: 'book call' },
        { type: 'message', text: 'book call' },
        { action: 'sendMessage', data: 'book call' },
      ]);
  });

  it('tries the launcher again at 1000 ms when there is none at 100 ms', async () => {
    const { page } = await openFixtures({ clock: true, support: { launcher: false } });
    await startWidget(page);
    await bookCall(page);
    await page.clock.runFor(500);
    await page.evaluate(() => {
      const bubble = document.createElement('div');
      bubble.className = 'cc-chat-bubble';
      bubble.addEventListener('click', () =>
        (window as unknown as { __supportCalls: unknown[] }).__supportCalls.push({ method: 'lateOpen', args: {} }),
      );
      document.body.appendChild(bubble);
    });
    await page.clock.runFor(500);
    expect((await supportCalls(page)).filter((c) => c.method === 'lateOpen')).toHaveLength(1);
  });

  it('leaves an open dialog alone when the widget frame hangs in the body', async () => {
    const { page } = await openFixtures({ clock: true, support: { frameInBody: true } });
    await startWidget(page);
    await page.getByRole('button', { name: 'Delete space' }).click();
    await bookCall(page);
    await page.clock.runFor(1600);
    expect(await page.getByRole('dialog', { name: 'Delete space?' }).isVisible()).toBe(true);
    expect(await trail(page)).toEqual([]);
  });
});
