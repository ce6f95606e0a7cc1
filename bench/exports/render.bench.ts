// @vitest-environment node
// The map action bar's picture exports of large maps in chromium, saved as a
// PNG and as the map PDF through the bar's download menu in the stand-in
// build of the page: a map of 21 branches with 5 sub-branches of 4
// references each (525 nodes and edges, about 80,000 characters of
// flowchart, past the renderer's default limits of 50,000 characters and
// 500 edges), which must export, and one of 40 × 5 × 4 (1,040 nodes), whose
// picture would be longer than a canvas may be at the map's own size, which
// must be refused with its toast. Each pass times the menu choice to the
// saved file or the failure toast, reads the renderer's peak resident memory
// over the pass (its high-water mark, reset before), and the file's size and,
// for the PNG, its pixel size. Run by bench/exports/run.sh, inside a network
// namespace of its own.
import { readFileSync, writeFileSync } from 'node:fs';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium, type Browser, type Page } from 'playwright-core';
import { afterAll, beforeAll, bench, describe } from 'vitest';
import { CHROMIUM_ARGS, CHROMIUM_PATH } from '../../web/e2e/harness/chromium';
import { startStaticPageServer } from '../../web/e2e/harness/staticPageServer';
import { startStandin, type Standin } from '../../web/standin/server';
import { largeMap } from './largeMap';

const PAGE = 'http://localhost:9527';
// The two maps replace the analyses of two resources of one space.
const MAPS = {
  '21 × 5 × 4': { resource: 'res-router-repo', size: [21, 5, 4] },
  '40 × 5 × 4': { resource: 'res-notion-notes', size: [40, 5, 4] },
} as const;
type MapName = keyof typeof MAPS;
const folder = mkdtempSync(join(tmpdir(), 'export-bench-'));

/** Goals the figures are printed beside: time and renderer peak of an export, time of a refusal, the longest task. */
const GOALS = { exportMs: 4000, pngPeakMiB: 800, refusalMs: 1000, taskMs: 200 };

interface Pass {
  ms: number;
  peakMiB: number;
  longestTaskMs: number;
  outcome: string;
  bytes: number;
  pixels?: string;
}
const passes: Record<string, Pass[]> = {};
let standin: Standin;
let pageServer: { close: (done: () => void) => void };
let browser: Browser;
let page: Page;

/** The renderers' process ids, from the browser's own process list. */
async function rendererPids(): Promise<number[]> {
  const session = await browser.newBrowserCDPSession();
  const { processInfo } = (await session.send('SystemInfo.getProcessInfo')) as { processInfo: { type: string; id: number }[] };
  await session.detach();
  return processInfo.filter((p) => p.type === 'renderer').map((p) => p.id);
}

const peakKiB = (pid: number) => Number(/VmHWM:\s+(\d+) kB/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0);
// Writing 5 to clear_refs starts the high-water mark again from the present size.
const resetPeak = (pid: number) => writeFileSync(`/proc/${pid}/clear_refs`, '5');

beforeAll(async () => {
  standin = await startStandin({ port: 8787, progressStepMs: 20 });
  for (const { resource, size } of Object.values(MAPS)) standin.state.db.analyses.set(resource, largeMap(...size));
  pageServer = await startStaticPageServer(join(import.meta.dirname, '../../build/dist-standin'), 9527);
  browser = await chromium.launch({ executablePath: CHROMIUM_PATH, args: CHROMIUM_ARGS });
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, acceptDownloads: true });
  await context.route((url) => !['localhost', '127.0.0.1'].includes(url.hostname), (route) => route.abort());
  page = await context.newPage();
  page.setDefaultTimeout(120_000);
  await page.goto(`${PAGE}/login`);
  const form = page.getByRole('form', { name: 'Sign in' });
  await form.getByLabel('Email').fill('demo@brambleworth.test');
  await form.getByLabel('Name').fill('Demo Learner');
  await form.getByRole('button', { name: 'Continue' }).click();
  await page.waitForURL(`${PAGE}/`);
}, 120_000);

let shown: MapName | null = null;
async function show(map: MapName) {
  if (shown === map) return;
  await page.goto(`${PAGE}/open-space/space-web/${MAPS[map].resource}`);
  await page.getByRole('status').filter({ hasText: 'Insight analysis loaded!' }).first().waitFor();
  await toastsGone();
  shown = map;
}

async function toastsGone() {
  await page.mouse.move(0, 799);
  await page.locator('[data-rht-toaster] [role="status"]').first().waitFor({ state: 'detached', timeout: 30_000 });
}

afterAll(async () => {
  const median = (values: number[]) => [...values].sort((a, b) => a - b)[values.length >> 1];
  for (const [what, all] of Object.entries(passes)) {
    const last = all[all.length - 1];
    const refused = last.outcome !== 'saved';
    const goals = refused
      ? `goal at most ${GOALS.refusalMs} ms`
      : `goal at most ${GOALS.exportMs} ms${what.includes('.png') ? ` and ${GOALS.pngPeakMiB} MiB` : ''}`;
    console.log(
      `${what} (${all.length} passes): median ${median(all.map((p) => p.ms)).toFixed(0)} ms ` +
        `(${all.map((p) => p.ms.toFixed(0)).join(', ')}), renderer peak ${Math.max(...all.map((p) => p.peakMiB)).toFixed(0)} MiB (${goals}), ` +
        `longest task ${Math.max(...all.map((p) => p.longestTaskMs)).toFixed(0)} ms (goal at most ${GOALS.taskMs} ms), ` +
        `${last.outcome}, ${(last.bytes / 1024).toFixed(0)} KiB${last.pixels ? `, ${last.pixels} px` : ''}`,
    );
  }
  console.log(`# load average ${readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')}`);
  await browser?.close();
  await new Promise<void>((resolve) => pageServer?.close(() => resolve()));
  await standin?.close();
});

async function exportOnce(map: MapName, item: string, failure: string): Promise<void> {
  await show(map);
  const pids = await rendererPids();
  pids.forEach(resetPeak);
  // The page's longest task over the pass, from its own long-task entries.
  await page.evaluate(`(() => {
    window.longestTask?.observer.disconnect();
    const longest = { ms: 0, observer: new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) longest.ms = Math.max(longest.ms, entry.duration);
    }) };
    longest.observer.observe({ type: 'longtask' });
    window.longestTask = longest;
  })()`);
  const start = performance.now();
  await page.getByRole('button', { name: 'Download options' }).click();
  await page.getByRole('menuitem', { name: item }).click();
  // The failure toast is read where it is found: it shows for two seconds,
  // and a second look for it can come after it has gone.
  const failed = page
    .waitForFunction(
      (start) => [...document.querySelectorAll('[role="status"]')].map((toast) => toast.textContent ?? '').find((text) => text.startsWith(start)),
      failure,
      { timeout: 300_000, polling: 100 },
    )
    .then((found) => found.jsonValue() as Promise<string>);
  const saved = await Promise.race([page.waitForEvent('download', { timeout: 300_000 }), failed]);
  const ms = performance.now() - start;
  const peakMiB = Math.max(...pids.map(peakKiB)) / 1024;
  // Entries are delivered after their task: one more turn of the page's loop first.
  const longestTaskMs = Number(await page.evaluate('new Promise((resolve) => setTimeout(() => resolve(window.longestTask.ms), 50))'));
  let bytes = 0;
  let pixels: string | undefined;
  if (typeof saved !== 'string') {
    const file = join(folder, saved.suggestedFilename());
    await saved.saveAs(file);
    const content = readFileSync(file);
    bytes = content.length;
    if (file.endsWith('.png')) pixels = `${content.readUInt32BE(16)} × ${content.readUInt32BE(20)}`;
  }
  (passes[`${item}, ${map} map`] ??= []).push({ ms, peakMiB, longestTaskMs, outcome: typeof saved === 'string' ? `"${saved}"` : 'saved', bytes, pixels });
  // The next pass starts once this one's toasts are gone.
  await toastsGone();
}

const once = { iterations: 3, time: 0, warmupIterations: 0 };
describe('exporting large maps', () => {
  for (const map of Object.keys(MAPS) as MapName[]) {
    bench(`Download map (.png), ${map}`, () => exportOnce(map, 'Download map (.png)', 'Failed to download map'), once);
    bench(`Download map (PDF), ${map}`, () => exportOnce(map, 'Download map (PDF)', 'Failed to download map PDF'), once);
  }
});
