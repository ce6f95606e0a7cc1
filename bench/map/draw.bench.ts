// @vitest-environment node
// The insight map in chromium, against the stand-in build: from a click on
// the map's tab (whose analysis run the stand-in completes at once) until
// every node in view is drawn, for a 40-branch analysis (about 1,000 nodes)
// and, in the same rounds, a 3-branch one (75 nodes), with the ratio of the
// two; from Enter on a renamed branch until the rebuilt map shows the new
// name, and how many of the map's node components ran again for it; and how
// many ran again when a reply in the notes panel changes one placed thread.
// Run by bench/map/run.sh, inside a network namespace of its own.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, bench, describe } from 'vitest';
import { startStandin, type Standin } from '../../web/standin/server';
import { DEMO_USER_ID } from '../../web/standin/families/users/seed';
import { median, openSignedInPage, p95, type SignedInPage } from '../browser/pageBench';
import { PAGE_ORIGIN } from '../../web/e2e/harness/pageServer';
import { buildMapGraph } from '../../web/workspace/map/buildMapGraph';
import { RENDER_COUNTER } from './renderCounter';
import { sampleAnalysis } from './sampleAnalysis';

const RESOURCE = 'res-attention-pdf';
/** The small map, in the same space, for the yardstick. */
const SMALL_RESOURCE = 'res-gd-page';
const NODES = 1000;
const SMALL_NODES = 75;
/** Goals the figures are printed beside. */
const GOALS = { ratio: 1.5, drawnMs: 200 };
/** Notes placed on the map right of the references, 1,000 px apart; the replies go to the first. */
const THREADS = 10;
const drawn: number[] = [];
const drawnSmall: number[] = [];
const renamed: number[] = [];
const renameRuns: { nodes: number; distinct: number }[] = [];
const replied: number[] = [];
const rerendered: { nodes: number; markers: number; distinct: number }[] = [];
let standin: Standin;
let signedIn: SignedInPage;
let page: Page;
let renames = 0;
let replies = 0;

declare global {
  interface Window {
    mapRenders: { nodes: number; markers: number; nodeIds: Set<string> } | null;
  }
}

beforeAll(async () => {
  standin = await startStandin({ port: 8787 });
  const { db } = standin.state;
  db.analyses.set(RESOURCE, { analysis: sampleAnalysis(`analysis-${RESOURCE}`), questions: {}, causal: {} });
  db.analyses.set(SMALL_RESOURCE, { analysis: sampleAnalysis(`analysis-${SMALL_RESOURCE}`, 3), questions: {}, causal: {} });
  for (let i = 0; i < THREADS; i++) {
    db.threads.set(`bench-thread-${i}`, {
      id: `bench-thread-${i}`,
      resourceId: RESOURCE,
      positionX: 1200,
      positionY: 100 + i * 1000,
      createdBy: DEMO_USER_ID,
      comments: [{ id: `bench-comment-${i}`, comment: `Note ${i + 1} on the map`, userId: DEMO_USER_ID, createdAt: '2026-12-10T10:00:00.000Z' }],
    });
  }
  for (const resourceId of [RESOURCE, SMALL_RESOURCE]) {
    db.analysisRunScripts.push({ resourceId, steps: [{ completed: { type: 'signal' } }], everyRun: true });
  }
  signedIn = await openSignedInPage({ initScript: RENDER_COUNTER });
  ({ page } = signedIn);
  await openMap(RESOURCE);
}, 120_000);

const boxes = (branches: number) =>
  buildMapGraph(sampleAnalysis('layout', branches).hierarchy).nodes.map((node) => ({
    id: node.id,
    x: node.position.x,
    y: node.position.y,
    width: node.initialWidth ?? 0,
    height: node.initialHeight ?? 0,
  }));
/** Each map's nodes with their laid-out boxes, to tell which are in view. */
const LAYOUTS = { [RESOURCE]: boxes(40), [SMALL_RESOURCE]: boxes(3) };
let open = '';

async function openMap(resourceId: string) {
  if (open === resourceId) return;
  await page.goto(`${PAGE_ORIGIN}/open-space/space-ml/${resourceId}`);
  await page.locator('.map-visualization .react-flow__node').first().waitFor({ timeout: 60_000 });
  open = resourceId;
}

afterAll(async () => {
  const figure = (values: number[]) => `median ${median(values).toFixed(0)} ms, p95 ${p95(values).toFixed(0)} ms`;
  if (drawn.length && drawnSmall.length) {
    const ratio = median(drawn) / median(drawnSmall);
    console.log(`map of ${NODES} nodes, every node in view drawn after the tab's click (${drawn.length} passes): ${figure(drawn)}`);
    console.log(`map of ${SMALL_NODES} nodes, the same (${drawnSmall.length} passes, in the same rounds): ${figure(drawnSmall)}`);
    console.log(`${NODES} nodes against ${SMALL_NODES}: ${ratio.toFixed(2)}× (goal at most ${GOALS.ratio}×; interaction to next paint "good" is ${GOALS.drawnMs} ms)`);
  }
  if (renamed.length) {
    console.log(`rename shown after Enter (${renamed.length} passes): ${figure(renamed)}`);
    console.log(
      `a rename ran ${median(renameRuns.map((r) => r.distinct))} of ${NODES} node components, ${median(renameRuns.map((r) => r.nodes))} times in all (medians; goal: the renamed node alone, 1)`,
    );
  }
  if (rerendered.length) {
    const nodes = median(rerendered.map((r) => r.nodes));
    const markers = median(rerendered.map((r) => r.markers));
    console.log(`reply shown in the notes after Enter (${replied.length} passes): ${figure(replied)}`);
    console.log(
      `a reply to one of ${THREADS} placed notes ran ${nodes} of ${NODES} node components and ${markers} of ${THREADS} markers (median of ${rerendered.length}; goal 0 nodes and at most the one marker, which is drawn only while in view)`,
    );
  }
  await signedIn?.close();
  await standin?.close();
});

/** Resolves, in the page, once `test` holds at a frame; returns the time since `start`. */
const untilFrame = `(start, test) => new Promise((resolve) => {
  const check = () => (test() ? resolve(performance.now() - start) : requestAnimationFrame(check));
  check();
})`;

/** One click on the map's tab, timed until every node of the map that lies in the canvas's view is drawn. */
async function redrawMap(resourceId: keyof typeof LAYOUTS): Promise<number> {
  await openMap(resourceId);
  await page.getByRole('tab', { name: '2. Highlights' }).click();
  await page.locator('.map-visualization').waitFor({ state: 'detached' });
  return page.evaluate(
    async ({ layout, until }) => {
      const wait = eval(until) as (start: number, test: () => boolean) => Promise<number>;
      const start = performance.now();
      [...document.querySelectorAll<HTMLElement>('[role="tab"]')].find((tab) => tab.textContent === '1. Insight Map')!.click();
      // In view: a node whose laid-out box meets the canvas at the map's viewport.
      const inView = () => {
        const pane = document.querySelector('.map-visualization .react-flow');
        const viewport = document.querySelector<HTMLElement>('.map-visualization .react-flow__viewport');
        if (!pane || !viewport) return null;
        const { a: zoom, e: x, f: y } = new DOMMatrix(getComputedStyle(viewport).transform);
        const { width, height } = pane.getBoundingClientRect();
        return layout.filter((box) => box.x * zoom + x < width && (box.x + box.width) * zoom + x > 0 && box.y * zoom + y < height && (box.y + box.height) * zoom + y > 0);
      };
      // Drawn: each of them is in the page and React Flow has measured and shown it.
      return wait(start, () => {
        const wanted = inView();
        return (
          wanted !== null &&
          wanted.length > 0 &&
          wanted.every((box) => {
            const node = document.querySelector(`.map-visualization .react-flow__node[data-id="${box.id}"]`);
            return node !== null && getComputedStyle(node).visibility === 'visible';
          })
        );
      });
    },
    { layout: LAYOUTS[resourceId], until: untilFrame },
  );
}

/** The large map and the small one in turn, so that both see the machine's load of the moment. */
async function redrawBoth(): Promise<void> {
  drawn.push(await redrawMap(RESOURCE));
  drawnSmall.push(await redrawMap(SMALL_RESOURCE));
}

async function renameBranch(): Promise<void> {
  await openMap(RESOURCE);
  renames += 1;
  const name = `Renamed ${renames}`;
  await page.locator('.react-flow__node[data-id="branch-0"] .map-node-label').dblclick();
  const editor = page.getByRole('textbox', { name: 'Edit label' });
  await editor.fill(`1. ${name}`);
  const { ms, counts } = await page.evaluate(
    async ({ label, until }) => {
      const wait = eval(until) as (start: number, test: () => boolean) => Promise<number>;
      const field = document.querySelector<HTMLTextAreaElement>('.map-node-editor')!;
      window.mapRenders = { nodes: 0, markers: 0, nodeIds: new Set() };
      const start = performance.now();
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      const shown = await wait(start, () => document.querySelector('.react-flow__node[data-id="branch-0"] .map-node-label')?.textContent === label);
      // Two frames more, for the commits that follow the rebuild.
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      const { nodes, markers, nodeIds } = window.mapRenders!;
      const counts = { nodes, markers, distinct: nodeIds.size };
      window.mapRenders = null;
      return { ms: shown, counts };
    },
    { label: `1. ${name}`, until: untilFrame },
  );
  renamed.push(ms);
  renameRuns.push(counts);
}

async function replyToNote(): Promise<void> {
  await openMap(RESOURCE);
  replies += 1;
  const text = `Reply number ${replies}.`;
  const note = page.locator('.note-comment[data-comment-id="bench-comment-0"]');
  if (replies === 1) await page.getByRole('button', { name: 'Comments', exact: true }).click();
  await note.hover();
  await note.getByRole('button', { name: 'Reply' }).click();
  await page.getByText('Replying to thread').waitFor();
  const composer = page.locator('.note-composer-input');
  await composer.fill(text);
  const { ms, counts } = await page.evaluate(
    async ({ reply, until }) => {
      const wait = eval(until) as (start: number, test: () => boolean) => Promise<number>;
      const field = document.querySelector<HTMLTextAreaElement>('.note-composer-input')!;
      window.mapRenders = { nodes: 0, markers: 0, nodeIds: new Set() };
      const start = performance.now();
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      const shown = await wait(start, () => [...document.querySelectorAll('.note-comment-text')].some((text) => text.textContent === reply));
      // Two frames more, for the commits that follow the answer (the loading flag's).
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      const { nodes, markers, nodeIds } = window.mapRenders!;
      const counts = { nodes, markers, distinct: nodeIds.size };
      window.mapRenders = null;
      return { ms: shown, counts };
    },
    { reply: text, until: untilFrame },
  );
  replied.push(ms);
  rerendered.push(counts);
}

describe('the insight map in chromium, 40 branches', () => {
  bench('click on the map tab to the nodes in view drawn, 1,000 and 75 nodes in turn', redrawBoth, { iterations: 15, time: 0, warmupIterations: 2 });
  bench('Enter on a renamed branch to the new name drawn', renameBranch, { iterations: 20, time: 0, warmupIterations: 2 });
  bench('Enter on a reply to a placed note to the reply shown', replyToNote, { iterations: 10, time: 0, warmupIterations: 1 });
});
