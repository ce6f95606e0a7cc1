// What the browser benchmarks share: Debian's chromium on the stand-in build
// of the page, served on the page's own port, signed in as the demo learner,
// with every request off this machine refused.
import { join } from 'node:path';
import { chromium, type Page } from 'playwright-core';
import { CHROMIUM_ARGS, CHROMIUM_PATH } from '../web/e2e/harness/chromium';
import { startStaticPageServer } from '../web/e2e/harness/staticPageServer';

export const PAGE = 'http://localhost:9527';

export interface SignedInPage {
  page: Page;
  /** Closes the browser and the page server. */
  close: () => Promise<void>;
}

/** Opens the page signed in; `initScript` runs in the page before its own scripts. */
export async function openSignedInPage(options: { initScript?: string } = {}): Promise<SignedInPage> {
  const pageServer = await startStaticPageServer(join(import.meta.dirname, '../build/dist-standin'), 9527);
  const browser = await chromium.launch({ executablePath: CHROMIUM_PATH, args: CHROMIUM_ARGS });
  const context = await browser.newContext({ viewport: { width: 1500, height: 900 } });
  await context.route((url) => !['localhost', '127.0.0.1'].includes(url.hostname), (route) => route.abort());
  if (options.initScript) await context.addInitScript(options.initScript);
  const page = await context.newPage();
  await page.goto(`${PAGE}/login`);
  const form = page.getByRole('form', { name: 'Sign in' });
  await form.getByLabel('Email').fill('demo@brambleworth.test');
  await form.getByLabel('Name').fill('Demo Learner');
  await form.getByRole('button', { name: 'Continue' }).click();
  await page.waitForURL(`${PAGE}/`);
  return {
    page,
    async close() {
      await browser.close();
      await new Promise<void>((resolve) => pageServer.close(() => resolve()));
    },
  };
}

export const median = (values: number[]) => [...values].sort((a, b) => a - b)[values.length >> 1];
export const p95 = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length * 0.95)];
