// @vitest-environment node
// A snapshot of the preview in chromium, against the stand-in build: from
// the click on "Screenshot" (the tab's display stream played by a canvas of
// the window's size) until the "Screenshot Preview" dialog shows the 3840
// wide picture, and from the click on "Save" until the stand-in has the
// uploaded JPEG; and the page's renderer process's peak memory over the
// passes. Run by bench/capture/run.sh, inside a network namespace of its own.
import { readdirSync, readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, bench, describe } from 'vitest';
import { startStandin, type Standin } from '../../web/standin/server';
import { PAGE_ORIGIN } from '../../web/e2e/harness/pageServer';
import { median, openSignedInPage, p95, type SignedInPage } from '../browser/pageBench';

const STANDIN = 'http://127.0.0.1:8787';
/** The fixed waits of a capture after the first of a preview: the marked target's and the stream's. */
const FIXED_WAITS_MS = 300;
const shown: number[] = [];
const saved: number[] = [];
let pictureSize = '';
let standin: Standin;
let signedIn: SignedInPage;
let page: Page;
let baselineKiB = 0;
let baselineHeap = 0;

/** The page's display stream: a canvas of the window's size in four colours, redrawn as a tab would be. */
const DISPLAY_STREAM = `(() => {
  Object.defineProperty(navigator.mediaDevices, 'getDisplayMedia', { configurable: true, value: async () => {
    const canvas = document.createElement('canvas');
    canvas.width = window.innerWidth;
    canvas.height = window.innerHeight;
    const context = canvas.getContext('2d');
    const paint = () => ['#e62828', '#28c83c', '#2850e6', '#f0dc28'].forEach((colour, i) => {
      context.fillStyle = colour;
      context.fillRect((i % 2) * canvas.width / 2, Math.floor(i / 2) * canvas.height / 2, canvas.width / 2, canvas.height / 2);
    });
    paint();
    const timer = setInterval(paint, 30);
    const stream = canvas.captureStream(30);
    stream.getTracks()[0].addEventListener('ended', () => clearInterval(timer));
    return stream;
  } });
})()`;

/** The parent of each process on the machine. */
function parents(): Map<number, number> {
  const links = new Map<number, number>();
  for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      // "pid (name) state ppid ...": the name may hold spaces, so read after its closing bracket.
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      links.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // The process ended meanwhile.
    }
  }
  return links;
}

/** The page's renderer: of this run's chromium renderer processes, the one holding the most memory now. */
function rendererMemory(): { rssKiB: number; peakKiB: number } {
  const links = parents();
  const isOurs = (pid: number): boolean => {
    for (let at = links.get(pid); at !== undefined && at > 1; at = links.get(at)) if (at === process.pid) return true;
    return false;
  };
  const kib = (status: string, field: string) => Number(new RegExp(`${field}:\\s+(\\d+)`).exec(status)?.[1] ?? 0);
  const renderers = [...links.keys()].filter(isOurs).flatMap((pid) => {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) return [];
      const status = readFileSync(`/proc/${pid}/status`, 'utf8');
      return [{ rssKiB: kib(status, 'VmRSS'), peakKiB: kib(status, 'VmHWM') }];
    } catch {
      return [];
    }
  });
  return renderers.sort((a, b) => b.rssKiB - a.rssKiB)[0] ?? { rssKiB: 0, peakKiB: 0 };
}

async function service(path: string, method: string, token: string, body: unknown): Promise<unknown> {
  const answer = await fetch(`${STANDIN}/api/v1/${path}`, {
    method,
    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  });
  if (!answer.ok) throw new Error(`${method} ${path} answered ${answer.status}`);
  return answer.json();
}

beforeAll(async () => {
  standin = await startStandin({ port: 8787 });
  const session = (await (await fetch(`${STANDIN}/__standin/session`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ email: 'demo@brambleworth.test' }) })).json()) as { sessionToken: string };
  const space = (await service('spaces', 'POST', session.sessionToken, { userId: 'user-demo', title: 'Capture bench', description: '', resources: [] })) as { id: string };
  const link = `${STANDIN}/snapshot-fixtures/quadrants.html`;
  const updated = (await service(`spaces/${space.id}`, 'PUT', session.sessionToken, { resources: [{ title: 'Four quadrants', url: link }] })) as { resources: { id: string }[] };
  const resourceId = updated.resources[0].id;
  // The run stays at its first step: no progress moves the workspace while it is captured.
  standin.state.db.analysisRunScripts.push({ resourceId, steps: [{ held: true }], end: 'hold' });
  signedIn = await openSignedInPage({ initScript: DISPLAY_STREAM });
  ({ page } = signedIn);
  await page.goto(`${PAGE_ORIGIN}/open-space/${space.id}/${resourceId}`);
  await page.locator('.webpage-preview-iframe').waitFor();
  await page.getByRole('button', { name: 'Expand panel' }).click();
  // The first capture of a preview waits half a second more; it is the warm-up.
  await snapshot();
  shown.length = 0;
  saved.length = 0;
  baselineKiB = rendererMemory().rssKiB;
  const cdp = await page.context().newCDPSession(page);
  baselineHeap = ((await cdp.send('Runtime.getHeapUsage')) as { usedSize: number }).usedSize;
  await cdp.detach();
}, 120_000);

afterAll(async () => {
  const figure = (values: number[]) => `median ${median(values).toFixed(0)} ms, p95 ${p95(values).toFixed(0)} ms`;
  if (shown.length) {
    console.log(`"Screenshot" to the dialog's ${pictureSize} picture shown (${shown.length} passes): ${figure(shown)}, of which ${FIXED_WAITS_MS} ms are the capture's fixed waits`);
    console.log(`"Save" to the JPEG at the stand-in (${saved.length} passes): ${figure(saved)}`);
    const memory = rendererMemory();
    // What stays once the garbage is collected: the pictures' canvases and addresses the page still holds.
    const session = await page.context().newCDPSession(page);
    await session.send('HeapProfiler.collectGarbage');
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const kept = rendererMemory();
    const { usedSize } = (await session.send('Runtime.getHeapUsage')) as { usedSize: number };
    console.log(
      `renderer memory: ${(baselineKiB / 1024).toFixed(0)} MiB before the passes, peak ${(memory.peakKiB / 1024).toFixed(0)} MiB, ${(memory.rssKiB / 1024).toFixed(0)} MiB after, ${(kept.rssKiB / 1024).toFixed(0)} MiB once collected (script heap ${(usedSize / 2 ** 20).toFixed(0)} MiB, ${(baselineHeap / 2 ** 20).toFixed(0)} MiB before)`,
    );
  }
  await signedIn?.close();
  await standin?.close();
});

/** One snapshot: "Screenshot" until the dialog's picture is decoded, then "Save" until the stand-in holds the upload. */
async function snapshot(): Promise<void> {
  const uploads = standin.state.db.uploads.length;
  const ms = await page.evaluate(async () => {
    const start = performance.now();
    document.querySelector<HTMLButtonElement>('.content-preview-screenshot')!.click();
    for (;;) {
      const image = document.querySelector<HTMLImageElement>('img.screenshot-dialog-image');
      if (image?.complete && image.naturalWidth > 0) {
        await image.decode();
        return performance.now() - start;
      }
      await new Promise((resolve) => requestAnimationFrame(resolve));
    }
  });
  shown.push(ms);
  pictureSize = await page.locator('img.screenshot-dialog-image').evaluate((img: HTMLImageElement) => `${img.naturalWidth} × ${img.naturalHeight}`);
  const save = page.getByRole('dialog', { name: 'Screenshot Preview' }).getByRole('button', { name: 'Save' });
  await save.waitFor();
  const start = performance.now();
  await save.click();
  while (standin.state.db.uploads.length === uploads) await new Promise((resolve) => setTimeout(resolve, 2));
  saved.push(performance.now() - start);
  await page.getByRole('dialog', { name: 'Screenshot Preview' }).waitFor({ state: 'detached' });
}

describe('a snapshot of the preview in chromium', () => {
  bench('"Screenshot" to the dialog, then "Save" to the upload', snapshot, { iterations: 8, time: 0, warmupIterations: 0 });
});
