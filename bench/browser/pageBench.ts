// What the chromium benchmarks share: Debian's chromium on the stand-in build
// of the page, signing the sample account in, waiting for the home canvases,
// timing frames in the page and writing the results.
import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import type { CDPSession, Page } from 'playwright-core';
import { CHROMIUM_ARGS, CHROMIUM_PATH } from '../../web/e2e/harness/chromium';
import { PAGE_ORIGIN, PAGE_PORT } from '../../web/e2e/harness/pageServer';
import { startStaticPageServer } from '../../web/e2e/harness/staticPageServer';

// The browser driver is the web folder's own dependency.
export const { chromium } = createRequire(join(import.meta.dirname, '../../web/package.json'))(
  'playwright-core',
) as typeof import('playwright-core');

const DEMO = { email: 'demo@brambleworth.test', name: 'Demo Learner' };

export async function signIn(page: Page) {
  await page.goto(`${PAGE_ORIGIN}/login`);
  const form = page.getByRole('form', { name: 'Sign in' });
  await form.getByLabel('Email').fill(DEMO.email);
  await form.getByLabel('Name').fill(DEMO.name);
  await form.getByRole('button', { name: 'Continue' }).click();
  await page.waitForURL((url) => url.pathname === '/', { timeout: 15_000 });
}

/** Waits until the avatars' canvas shows something: its pictures have loaded and its loop runs. */
export async function avatarsStarted(page: Page) {
  await page.waitForFunction(
    () => {
      const canvas = document.querySelector<HTMLCanvasElement>('.floating-agents-canvas');
      const pixels = canvas?.getContext('2d')?.getImageData(0, 0, canvas.width, canvas.height).data;
      return pixels?.some((value, i) => i % 4 === 3 && value > 0) ?? false;
    },
    undefined,
    { timeout: 15_000, polling: 250 },
  );
}

export interface SignedInPage {
  page: Page;
  /** Closes the browser and the page server. */
  close: () => Promise<void>;
}

/**
 * Opens the stand-in build on the page's own port in chromium, signed in, with
 * every request off this machine refused; `initScript` runs in the page before
 * its own scripts.
 */
export async function openSignedInPage(options: { initScript?: string } = {}): Promise<SignedInPage> {
  const pageServer = await startStaticPageServer(join(import.meta.dirname, '../../build/dist-standin'), PAGE_PORT);
  const browser = await chromium.launch({ executablePath: CHROMIUM_PATH, args: CHROMIUM_ARGS });
  const context = await browser.newContext({ viewport: { width: 1500, height: 900 } });
  await context.route((url) => !['localhost', '127.0.0.1'].includes(url.hostname), (route) => route.abort());
  if (options.initScript) await context.addInitScript(options.initScript);
  const page = await context.newPage();
  await signIn(page);
  return {
    page,
    async close() {
      await browser.close();
      await new Promise<void>((resolve) => pageServer.close(() => resolve()));
    },
  };
}

export function percentile(sorted: number[], p: number): number {
  if (sorted.length === 0) return Number.NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

const ascending = (values: number[]) => [...values].sort((a, b) => a - b);
export const median = (values: number[]) => percentile(ascending(values), 50);
export const p95 = (values: number[]) => percentile(ascending(values), 95);

/** Starts stamping every animation frame of the page, from now on; a stamping started before stops. */
export async function startFrameStamps(page: Page) {
  // As text: the runner that loads this file would wrap a function's inner names in a helper the page lacks.
  await page.evaluate(`(() => {
    const stamps = [];
    window.__frameStamps = stamps;
    const record = (time) => {
      if (window.__frameStamps !== stamps) return;
      stamps.push(time);
      requestAnimationFrame(record);
    };
    requestAnimationFrame(record);
  })()`);
}

/** The intervals between the frames stamped since `startFrameStamps`, sorted, in ms. */
export async function frameIntervals(page: Page): Promise<number[]> {
  const stamps = await page.evaluate(() => (window as unknown as { __frameStamps: number[] }).__frameStamps);
  return stamps
    .slice(1)
    .map((t, i) => t - stamps[i])
    .sort((a, b) => a - b);
}

/** Seconds the page's main thread has spent on tasks so far (the session needs `Performance.enable`). */
export async function taskDuration(session: CDPSession): Promise<number> {
  const { metrics } = (await session.send('Performance.getMetrics')) as { metrics: { name: string; value: number }[] };
  return metrics.find((m) => m.name === 'TaskDuration')?.value ?? 0;
}

/** Prints the result lines and writes them to the results file, when one is named. */
export function writeResults(lines: string[], outFile: string | undefined) {
  const text = `${lines.join('\n')}\n`;
  if (outFile) writeFileSync(outFile, text);
  console.log(`\n${text}`);
}
