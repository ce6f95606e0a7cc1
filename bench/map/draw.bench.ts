// @vitest-environment node
// The insight map of a 40-branch analysis (about 1,000 nodes) in chromium,
// against the stand-in build: from a click on the map's tab (whose analysis
// run the stand-in completes at once) until every node is drawn, and from
// Enter on a renamed branch until the rebuilt map shows the new name; and how
// many of the map's node components run again when a reply in the notes panel
// changes one placed thread. Run by bench/map/run.sh, inside a network
// namespace of its own.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, bench, describe } from 'vitest';
import { startStandin, type Standin } from '../../web/standin/server';
import { DEMO_USER_ID } from '../../web/standin/families/users/seed';
import { median, openSignedInPage, p95, type SignedInPage } from '../browser/pageBench';
import { PAGE_ORIGIN } from '../../web/e2e/harness/pageServer';
import { RENDER_COUNTER } from './renderCounter';
import { sampleAnalysis } from './sampleAnalysis';

const RESOURCE = 'res-attention-pdf';
const NODES = 1000;
/** Notes placed on the map right of the references, 1,000 px apart; the replies go to the first. */
const THREADS = 10;
const drawn: number[] = [];
const renamed: number[] = [];
const replied: number[] = [];
const rerendered: { nodes: number; markers: number }[] = [];
let standin: Standin;
let signedIn: SignedInPage;
let page: Page;
let renames = 0;
let replies = 0;

declare global {
  interface Window {
    mapRenders: { nodes: number; markers: number } | null;
  }
}

beforeAll(async () => {
  standin = await startStandin({ port: 8787 });
  const { db } = standin.state;
  db.analyses.set(RESOURCE, { analysis: sampleAnalysis(`analysis-${RESOURCE}`), questions: {}, causal: {} });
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
  db.analysisRunScripts.push({ resourceId: RESOURCE, steps: [{ completed: { type: 'signal' } }] });
  signedIn = await openSignedInPage({ initScript: RENDER_COUNTER });
  ({ page } = signedIn);
  await page.goto(`${PAGE_ORIGIN}/open-space/space-ml/${RESOURCE}`);
  await page.locator('.map-visualization .react-flow__node').nth(NODES - 1).waitFor({ timeout: 60_000 });
}, 120_000);

afterAll(async () => {
  const figure = (values: number[]) => `median ${median(values).toFixed(0)} ms, p95 ${p95(values).toFixed(0)} ms`;
  if (drawn.length) console.log(`map of ${NODES} nodes drawn after the tab's click (${drawn.length} passes): ${figure(drawn)}`);
  if (renamed.length) console.log(`rename shown after Enter (${renamed.length} passes): ${figure(renamed)}`);
  if (rerendered.length) {
    const nodes = median(rerendered.map((r) => r.nodes));
    const markers = median(rerendered.map((r) => r.markers));
    console.log(`reply shown in the notes after Enter (${replied.length} passes): ${figure(replied)}`);
    console.log(`a reply to one of ${THREADS} placed notes ran ${nodes} of ${NODES} node components and ${markers} of ${THREADS} markers (median of ${rerendered.length})`);
  }
  await signedIn?.close();
  await standin?.close();
});

/** Resolves, in the page, once `test` holds at a frame; returns the time since `start`. */
const untilFrame = `(start, test) => new Promise((resolve) => {
  const check = () => (test() ? resolve(performance.now() - start) : requestAnimationFrame(check));
  check();
})`;

async function redrawMap(): Promise<void> {
  await page.getByRole('tab', { name: '2. Highlights' }).click();
  await page.locator('.map-visualization').waitFor({ state: 'detached' });
  const ms = await page.evaluate(
    async ({ nodes, until }) => {
      const wait = eval(until) as (start: number, test: () => boolean) => Promise<number>;
      const start = performance.now();
      [...document.querySelectorAll<HTMLElement>('[role="tab"]')].find((tab) => tab.textContent === '1. Insight Map')!.click();
      // Drawn: every node is in the page and React Flow has measured and shown them.
      return wait(start, () => {
        const shown = document.querySelectorAll('.map-visualization .react-flow__node');
        return shown.length >= nodes && getComputedStyle(shown[shown.length - 1]).visibility === 'visible';
      });
    },
    { nodes: NODES, until: untilFrame },
  );
  drawn.push(ms);
}

async function renameBranch(): Promise<void> {
  renames += 1;
  const name = `Renamed ${renames}`;
  await page.locator('.react-flow__node[data-id="branch-0"] .map-node-label').dblclick();
  const editor = page.getByRole('textbox', { name: 'Edit label' });
  await editor.fill(`1. ${name}`);
  const ms = await page.evaluate(
    async ({ label, until }) => {
      const wait = eval(until) as (start: number, test: () => boolean) => Promise<number>;
      const field = document.querySelector<HTMLTextAreaElement>('.map-node-editor')!;
      const start = performance.now();
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      return wait(start, () => document.querySelector('.react-flow__node[data-id="branch-0"] .map-node-label')?.textContent === label);
    },
    { label: `1. ${name}`, until: untilFrame },
  );
  renamed.push(ms);
}

async function replyToNote(): Promise<void> {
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
      window.mapRenders = { nodes: 0, markers: 0 };
      const start = performance.now();
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      const shown = await wait(start, () => [...document.querySelectorAll('.note-comment-text')].some((text) => text.textContent === reply));
      // Two frames more, for the commits that follow the answer (the loading flag's).
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      const counts = window.mapRenders!;
      window.mapRenders = null;
      return { ms: shown, counts };
    },
    { reply: text, until: untilFrame },
  );
  replied.push(ms);
  rerendered.push(counts);
}

describe('the insight map in chromium, 40 branches', () => {
  bench('click on the map tab to 1,000 nodes drawn', redrawMap, { iterations: 15, time: 0, warmupIterations: 2 });
  bench('Enter on a renamed branch to the new name drawn', renameBranch, { iterations: 20, time: 0, warmupIterations: 2 });
  bench('Enter on a reply to a placed note to the reply shown', replyToNote, { iterations: 10, time: 0, warmupIterations: 1 });
});
