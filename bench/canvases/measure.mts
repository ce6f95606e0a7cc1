// Measures the home page's canvases against the spaces page; run through
// bench/canvases/run.sh, which builds the front end and gives it a network
// namespace of its own.
import { join } from 'node:path';
import type { Browser, CDPSession } from 'playwright-core';
import { CHROMIUM_ARGS, CHROMIUM_PATH } from '../../web/e2e/harness/chromium';
import { PAGE_ORIGIN, PAGE_PORT } from '../../web/e2e/harness/pageServer';
import { startStaticPageServer } from '../../web/e2e/harness/staticPageServer';
import { startStandin } from '../../web/standin/server';
import { avatarsStarted, chromium, frameIntervals, percentile, signIn, startFrameStamps, taskDuration, writeResults } from '../browser/pageBench';

const seconds = Number(process.argv[2] ?? 30);
const outFile = process.argv[3];
const SIZES = [
  { width: 1280, height: 800 },
  { width: 1920, height: 1080 },
];
const PAGES = ['/', '/spaces'];

interface ProcessInfo {
  type: string;
  id: number;
  cpuTime: number;
}

async function processTimes(browserSession: CDPSession): Promise<Map<number, ProcessInfo>> {
  const { processInfo } = (await browserSession.send('SystemInfo.getProcessInfo')) as { processInfo: ProcessInfo[] };
  return new Map(processInfo.map((p) => [p.id, p]));
}

/** CPU seconds spent between two snapshots, summed per process kind. */
function cpuByKind(before: Map<number, ProcessInfo>, after: Map<number, ProcessInfo>): Record<string, number> {
  const kinds: Record<string, number> = {};
  for (const [id, info] of after) kinds[info.type] = (kinds[info.type] ?? 0) + info.cpuTime - (before.get(id)?.cpuTime ?? 0);
  return kinds;
}

async function measure(browser: Browser, browserSession: CDPSession, size: { width: number; height: number }, path: string) {
  const context = await browser.newContext({ viewport: size });
  const page = await context.newPage();
  await signIn(page);
  if (path !== '/') await page.goto(`${PAGE_ORIGIN}${path}`);
  await page.waitForLoadState('networkidle');
  if (path === '/') await avatarsStarted(page);
  const pageSession = await context.newCDPSession(page);
  await pageSession.send('Performance.enable');
  const taskBefore = await taskDuration(pageSession);
  const before = await processTimes(browserSession);
  await startFrameStamps(page);
  await page.waitForTimeout(seconds * 1000);
  const intervals = await frameIntervals(page);
  const after = await processTimes(browserSession);
  const taskAfter = await taskDuration(pageSession);
  await context.close();

  const cpu = cpuByKind(before, after);
  return {
    frames: intervals.length,
    median: percentile(intervals, 50),
    p95: percentile(intervals, 95),
    p99: percentile(intervals, 99),
    over20: intervals.filter((ms) => ms > 20).length,
    mainThread: (taskAfter - taskBefore) / seconds,
    renderer: (cpu.renderer ?? 0) / seconds,
    gpu: (cpu.GPU ?? 0) / seconds,
    browser: (cpu.browser ?? 0) / seconds,
  };
}

const percent = (share: number) => `${(share * 100).toFixed(1)}%`;
const ms = (value: number) => value.toFixed(1);

async function main() {
  const standin = await startStandin({ port: 8787, progressStepMs: 50 });
  const pageServer = await startStaticPageServer(join(import.meta.dirname, '../../build/dist-standin'), PAGE_PORT);
  const browser = await chromium.launch({ executablePath: CHROMIUM_PATH, headless: true, args: CHROMIUM_ARGS });
  const browserSession = await browser.newBrowserCDPSession();
  const lines = [
    `# canvases, ${seconds}s idle per run; frame intervals in ms; CPU as a share of one core`,
    ['size', 'page', 'frames', 'median', 'p95', 'p99', '>20ms', 'main', 'renderer', 'gpu', 'browser'].map((h) => h.padEnd(10)).join(' '),
  ];
  const rows: Record<string, Awaited<ReturnType<typeof measure>>> = {};
  try {
    for (const size of SIZES) {
      for (const path of PAGES) {
        const result = await measure(browser, browserSession, size, path);
        rows[`${size.width}x${size.height} ${path}`] = result;
        const line = [
          `${size.width}x${size.height}`,
          path,
          String(result.frames),
          ms(result.median),
          ms(result.p95),
          ms(result.p99),
          String(result.over20),
          percent(result.mainThread),
          percent(result.renderer),
          percent(result.gpu),
          percent(result.browser),
        ];
        lines.push(line.map((cell) => cell.padEnd(10)).join(' '));
        console.log(lines[lines.length - 1]);
      }
    }
    lines.push('', '# the canvases\' own cost: home less the spaces page');
    for (const size of SIZES) {
      const key = `${size.width}x${size.height}`;
      const home = rows[`${key} /`];
      const base = rows[`${key} /spaces`];
      lines.push(
        `${key}: main thread +${percent(home.mainThread - base.mainThread)}, renderer +${percent(home.renderer - base.renderer)}, gpu +${percent(home.gpu - base.gpu)}, browser +${percent(home.browser - base.browser)}`,
      );
    }
  } finally {
    await browser.close();
    await new Promise((resolve) => pageServer.close(resolve));
    await standin.close();
  }
  writeResults(lines, outFile);
}

await main();
