// Measures the Focus page's graph for a large queue; run through
// bench/focus-graph/run.sh, which builds the front end and gives it a network
// namespace of its own.
import { loadavg } from 'node:os';
import { join } from 'node:path';
import type { CDPSession, Page } from 'playwright-core';
import { CHROMIUM_ARGS, CHROMIUM_PATH } from '../../web/e2e/harness/chromium';
import { PAGE_ORIGIN, PAGE_PORT } from '../../web/e2e/harness/pageServer';
import { startStaticPageServer } from '../../web/e2e/harness/staticPageServer';
import { buildFocusGraphLayout, MAX_RESOURCES_PER_GAP } from '../../web/home/focus/graph/buildFocusGraphLayout';
import { startStandin } from '../../web/standin/server';
import { avatarsStarted, chromium, frameIntervals, percentile, signIn, startFrameStamps, taskDuration, writeResults } from '../browser/pageBench';
import { LENSES, RESOURCES_PER_LENS, sampleQueue } from './sampleQueue';

const seconds = Number(process.argv[2] ?? 10);
const outFile = process.argv[3];
const SIZE = { width: 1280, height: 800 };
const SWITCHES = 10;
const LAYOUT_RUNS = 500;
const MOUSE_INTERVAL_MS = 8;
const MOVES_IN_FLIGHT = 4;
const DRAWN_PER_LENS = Math.min(MAX_RESOURCES_PER_GAP, RESOURCES_PER_LENS);
const NODES = 1 + LENSES + LENSES * DRAWN_PER_LENS;
const EDGES = LENSES + LENSES * DRAWN_PER_LENS;
// Both goals of the sample account, switched back and forth.
const GOALS = ['Web routing', 'Neural networks'];

const ms = (value: number) => value.toFixed(1);

function summary(sorted: number[]) {
  return { count: sorted.length, median: percentile(sorted, 50), p95: percentile(sorted, 95), p99: percentile(sorted, 99), max: sorted[sorted.length - 1] };
}

/** The layout alone, in Node: the median of many runs over the sample queue. */
function layoutTimes() {
  const { nodes, edges } = sampleQueue('goal-nn');
  const times: number[] = [];
  for (let run = 0; run < LAYOUT_RUNS + 50; run += 1) {
    const start = performance.now();
    buildFocusGraphLayout(nodes, edges);
    if (run >= 50) times.push(performance.now() - start);
  }
  return summary(times.sort((a, b) => a - b));
}

/**
 * Clicks a goal and resolves, in the page's clock, with when the queue's
 * answer ended and the first frame in which the new goal's graph had every
 * node placed and every edge drawn.
 */
async function switchGoal(page: Page, name: string): Promise<{ answerToDrawn: number; clickToDrawn: number }> {
  // As text: the runner that loads this file would wrap a function's inner names in a helper the page lacks.
  await page.evaluate(`(() => {
    const old = document.querySelector('.react-flow');
    if (old) old.dataset.benchOld = 'true';
    performance.clearResourceTimings();
    window.__clickedAt = null;
    window.addEventListener('pointerdown', (event) => { window.__clickedAt = event.timeStamp; }, { capture: true, once: true });
    window.__drawn = new Promise((resolve) => {
      const check = (time) => {
        const flow = document.querySelector('.react-flow:not([data-bench-old])');
        const nodes = flow ? flow.querySelectorAll('.react-flow__node') : [];
        const edges = flow ? flow.querySelectorAll('.react-flow__edge') : [];
        const placed = nodes.length === ${NODES} && edges.length === ${EDGES} && [...nodes].every((node) => node.style.visibility !== 'hidden');
        if (placed) resolve(time);
        else requestAnimationFrame(check);
      };
      requestAnimationFrame(check);
    });
  })()`);
  await page.getByRole('button', { name: `🎯 ${name}`, exact: true }).click();
  return page.evaluate(`(async () => {
    const drawn = await window.__drawn;
    const answer = performance.getEntriesByType('resource').filter((entry) => entry.name.includes('/gap-to-queue')).pop();
    return { answerToDrawn: drawn - answer.responseEnd, clickToDrawn: drawn - window.__clickedAt };
  })()`);
}

/** A point of the graph's pane with nothing drawn on it, and a resource node well inside the graph's box. */
async function gesturePoints(page: Page, margin: number) {
  return page.evaluate(`(() => {
    const box = document.querySelector('.react-flow').getBoundingClientRect();
    const inside = (x, y) => x > box.left + ${margin} && x < box.right - ${margin} && y > box.top + ${margin} && y < box.bottom - ${margin};
    let pane = null;
    for (let y = box.top + ${margin}; !pane && y < box.bottom - ${margin}; y += 8) {
      for (let x = box.left + ${margin}; !pane && x < box.right - ${margin}; x += 8) {
        if (document.elementFromPoint(x, y)?.classList.contains('react-flow__pane')) pane = { x, y };
      }
    }
    const node = [...document.querySelectorAll('.react-flow__node-resourceNode')]
      .map((element) => element.getBoundingClientRect())
      .map((rect) => ({ x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 }))
      .find((centre) => inside(centre.x, centre.y) && document.elementFromPoint(centre.x, centre.y)?.closest('.react-flow__node-resourceNode'));
    return { pane, node };
  })()`) as Promise<{ pane: { x: number; y: number } | null; node: { x: number; y: number } | undefined }>;
}

/**
 * Holds the button down at `from` and circles around it for the benchmark's
 * seconds, as a mouse reporting at 125 Hz would; the frame intervals
 * meanwhile. Moves go straight to the browser's input, a few at most in
 * flight, so a slow frame delays them as it would a real mouse's.
 */
async function circleFrom(page: Page, session: CDPSession, from: { x: number; y: number }, radius: number) {
  const mouse = (type: 'mouseMoved' | 'mousePressed' | 'mouseReleased', x: number, y: number) =>
    session.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1 });
  await mouse('mouseMoved', from.x, from.y);
  await mouse('mousePressed', from.x, from.y);
  await startFrameStamps(page);
  const busyBefore = await taskDuration(session);
  const end = performance.now() + seconds * 1000;
  let inFlight = 0;
  let moves = 0;
  let last = from;
  for (let angle = 0; performance.now() < end; ) {
    await new Promise((resolve) => setTimeout(resolve, MOUSE_INTERVAL_MS));
    if (inFlight >= MOVES_IN_FLIGHT) continue;
    angle += 0.05;
    last = { x: from.x + radius * Math.sin(angle), y: from.y - radius + radius * Math.cos(angle) };
    inFlight += 1;
    void mouse('mouseMoved', last.x, last.y).then(() => {
      inFlight -= 1;
      moves += 1;
    });
  }
  const intervals = await frameIntervals(page);
  const busy = (await taskDuration(session)) - busyBefore;
  await mouse('mouseReleased', last.x, last.y);
  return { ...frameFigures(intervals, busy), movesPerSecond: moves / seconds };
}

/** The same figures with no input at all, for comparison. */
async function idle(page: Page, session: CDPSession) {
  await startFrameStamps(page);
  const busyBefore = await taskDuration(session);
  await page.waitForTimeout(seconds * 1000);
  const intervals = await frameIntervals(page);
  return { ...frameFigures(intervals, (await taskDuration(session)) - busyBefore), movesPerSecond: 0 };
}

function frameFigures(intervals: number[], busySeconds: number) {
  return { ...summary(intervals), over20: intervals.filter((value) => value > 20).length, mainThread: busySeconds / seconds };
}

async function main() {
  const standin = await startStandin({ port: 8787 });
  // Every goal of the sample account gets the large queue.
  standin.state.scripts.add({ method: 'GET', path: '/api/v1/gap-to-queue', body: { success: true, data: sampleQueue('goal-nn') } });
  const pageServer = await startStaticPageServer(join(import.meta.dirname, '../../build/dist-standin'), PAGE_PORT);
  const browser = await chromium.launch({ executablePath: CHROMIUM_PATH, headless: true, args: CHROMIUM_ARGS });
  const lines = [
    `# focus graph, ${LENSES} lenses x ${RESOURCES_PER_LENS} resources (${NODES} nodes, ${EDGES} edges drawn), ${SIZE.width}x${SIZE.height}, canvases running`,
    `# load average at the start: ${loadavg().map((value) => value.toFixed(1)).join(' ')} on this shared machine`,
  ];
  try {
    const layout = layoutTimes();
    lines.push(`layout alone (Node, ${LAYOUT_RUNS} runs): median ${layout.median.toFixed(3)} ms, p95 ${layout.p95.toFixed(3)} ms`);

    const context = await browser.newContext({ viewport: SIZE });
    const page = await context.newPage();
    await signIn(page);
    await page.goto(`${PAGE_ORIGIN}/focus`);
    await page.locator('.goal-list').waitFor();
    await avatarsStarted(page);
    await page.getByRole('button', { name: 'Graph', exact: true }).click();
    await page.locator('.react-flow__node-goalNode').waitFor();
    // A first switch loads what the first drawing needed, so the runs below time a warm page.
    await switchGoal(page, GOALS[0]);
    await switchGoal(page, GOALS[1]);

    const answerToDrawn: number[] = [];
    const clickToDrawn: number[] = [];
    for (let run = 0; run < SWITCHES; run += 1) {
      const times = await switchGoal(page, GOALS[run % 2]);
      answerToDrawn.push(times.answerToDrawn);
      clickToDrawn.push(times.clickToDrawn);
    }
    const drawn = summary(answerToDrawn.sort((a, b) => a - b));
    const clicked = summary(clickToDrawn.sort((a, b) => a - b));
    lines.push(
      `answer -> graph drawn (${SWITCHES} goal switches): median ${ms(drawn.median)} ms, p95 ${ms(drawn.p95)} ms, max ${ms(drawn.max)} ms`,
      `click on the goal -> graph drawn (activation and queue calls included): median ${ms(clicked.median)} ms, max ${ms(clicked.max)} ms`,
      '',
      `# frame intervals in ms over ${seconds}s of each gesture`,
      ['gesture', 'frames', 'median', 'p95', 'p99', 'max', '>20ms', 'main', 'moves/s'].map((h) => h.padEnd(9)).join(' '),
    );

    const { pane, node } = await gesturePoints(page, 40);
    if (!pane || !node) throw new Error('No empty pane point or resource node inside the graph to start a gesture from');
    const session = await context.newCDPSession(page);
    await session.send('Performance.enable');
    const gestures = [
      { name: 'idle', run: () => idle(page, session) },
      { name: 'pan', run: () => circleFrom(page, session, pane, 120) },
      { name: 'drag', run: () => circleFrom(page, session, node, 80) },
    ];
    for (const gesture of gestures) {
      const frames = await gesture.run();
      const row = [
        gesture.name,
        String(frames.count),
        ms(frames.median),
        ms(frames.p95),
        ms(frames.p99),
        ms(frames.max),
        String(frames.over20),
        `${(frames.mainThread * 100).toFixed(0)}%`,
        frames.movesPerSecond.toFixed(0),
      ];
      lines.push(row.map((cell) => cell.padEnd(9)).join(' '));
      console.log(lines[lines.length - 1]);
    }
    await context.close();
  } finally {
    await browser.close();
    await new Promise((resolve) => pageServer.close(resolve));
    await standin.close();
  }
  writeResults(lines, outFile);
}

await main();
