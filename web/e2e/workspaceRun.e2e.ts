import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { RunStep } from '../standin/families/analysisRuns/tables';
import { analysisRuns } from './harness/analysisRuns';
import { DEMO, expectToast, pageUrl, signInAs } from './harness/app';
import { chromiumPages, pauseClock } from './harness/browser';
import { standin } from './harness/standinControl';

// The workspace's automatic analysis run against scripted progress streams:
// every held step goes when the test lets it, and the page's clock is paused
// once the workspace shows, so the run's 1 s end and the toasts' 3 s move
// only when the test says.

// Each test loads the page and walks a run or a layout through many steps; a
// busy machine needs more than the usual 30 s for that.
vi.setConfig({ testTimeout: 60_000 });

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const SPACE = 'space-ml';
const VIDEO = 'res-nn-video';
const PDF = 'res-attention-pdf';
const PAGE = 'res-gd-page';
const RUN_FAILED = 'Failed to analyze space content. Please try again.';

const held = (message: unknown): RunStep => ({ held: true, message });
const progress = (status: string, percent: number, type = 'signal') => held({ type, status, percent });
const completed = (type: 'signal' | 'question', hasFollowUp = false): RunStep => ({ held: true, completed: { type, hasFollowUp } });

let page: Page;

beforeAll(async () => {
  ({ page } = await openPage({ forWholeFile: true, clock: true }));
  // A wait that does not end fails on its own, before the test's time is up.
  page.setDefaultTimeout(15_000);
  await signInAs(page, DEMO);
});

beforeEach(async () => {
  await page.clock.resume();
  await analysisRuns.clear();
});

/** The run's bar, not the map's loading box of the same look. */
const bar = () => page.locator('.analysis-progress-box:has([role="progressbar"])');
const mapSlot = () => page.locator('.map-visualization');
const tab = (name: string) => page.getByRole('tab', { name });
const toasts = (text: string) => page.getByRole('status').filter({ hasText: text });

async function analyzeCalls(resourceId: string): Promise<number> {
  return (await standin.serviceCalls()).filter((call) => call === `POST /spaces/${SPACE}/analyze?resourceId=${resourceId}&forceUpdate=false`)
    .length;
}

/**
 * Opens the resource in a fresh page load, waits for its workspace and stops
 * the clock a second ahead: the stream's 10 s for opening and a start
 * failure's 3 s toast may already be running, and must not pass in the jump.
 */
async function visit(resourceId: string) {
  await standin.clearRequests();
  await page.goto(pageUrl(`/open-space/${SPACE}/${resourceId}`));
  await tab('1. Insight Map').waitFor();
  await pauseClock(page, 1000);
  // The tab shows before the stream connects; a step let go before then finds no run to play.
  await expect.poll(async () => (await analysisRuns.log()).includes(`${resourceId} connected`)).toBe(true);
}

async function expectBar(text: string) {
  await bar().filter({ hasText: text }).waitFor();
  expect(await bar().textContent()).toBe(text);
}

/**
 * Waits for the insight map. The first one of a page load comes from a chunk
 * of its own, and React holds back what replaces a loading box for up to
 * 300 ms after it showed: with the clock stopped, that wait passes only when
 * the clock moves.
 */
async function mapShows() {
  await page.getByText('Loading visualization...').or(mapSlot()).first().waitFor();
  await page.clock.runFor(300);
  await mapSlot().waitFor();
}

/** The first branch of the map drawn: the stand-in names it after the analysed resource. */
const firstBranch = () => page.locator('.map-visualization .branch-node .map-node-label').first();

/** Waits until the stand-in logged this much for the run's streams. */
async function logged(entries: string[]) {
  await expect.poll(() => analysisRuns.log()).toEqual(entries);
}

/** Lets the run's 1 s end pass, then checks that no second run started. */
async function expectOneRun(resourceId: string) {
  await page.clock.runFor(1000);
  expect(await analyzeCalls(resourceId)).toBe(1);
  expect((await analysisRuns.log()).filter((entry) => entry === `${resourceId} connected`)).toHaveLength(1);
}

describe('a run on the insight map', () => {
  it('shows each phase on the bar with its own toast, then the map, and counts the branches of a resource counted {0, 0}', async () => {
    await analysisRuns.script({
      resourceId: PDF,
      steps: [progress('extraction', 20), progress('analysis', 50), progress('visualization', 80), completed('signal')],
    });
    await visit(PDF);
    await expectBar('Extraction - 0%');
    // The analyze call is answered as it arrives, long before the map.
    await logged([`${PDF} connected`, `${PDF} analyze-answered 200`]);

    for (const [label, toast] of [
      ['Extraction - 20%', 'Extracting content for signal analysis...'],
      ['Analysis - 50%', 'Analyzing content for signal graph...'],
      ['Visualization - 80%', 'Preparing signal visualization...'],
    ]) {
      await analysisRuns.advance(PDF);
      await expectBar(label);
      await expectToast(page, toast);
    }
    expect(await toasts('Extracting content').count()).toBe(1);
    await page.screenshot({ path: join(shotsDir, 'workspace-run.png') });

    await analysisRuns.advance(PDF);
    await expectToast(page, 'Insight analysis loaded!');
    await mapShows();
    expect(await firstBranch().textContent()).toBe('1. Key ideas of Attention in sequence models');
    expect(await bar().count()).toBe(0);
    await expectOneRun(PDF);
    expect(await mapSlot().count()).toBe(1);

    // Each loading toast lasts 3 s of its own.
    await page.clock.runFor(3000);
    await expect.poll(() => toasts('Preparing signal visualization...').count()).toBe(0);

    await page.getByTitle('Back to Home').click();
    const card = page.locator('.resource-card', { hasText: 'Attention in sequence models' });
    expect(await card.locator('.learning-progress-label').textContent()).toBe('0/1 learned');
  });

  it.each<[string, RunStep[]]>([
    ['2 s after the final message', [progress('extraction', 20), completed('signal'), { held: true, analyzeAnswer: { metadata: { title: 'Descent, revised' } } }]],
    ['between "visualization" and "completed"', [progress('visualization', 80), { held: true, analyzeAnswer: { metadata: { title: 'Descent, revised' } } }, completed('signal')]],
  ])('keeps one run and its map when the analyze call is answered %s', async (_when, steps) => {
    await analysisRuns.script({ resourceId: PAGE, steps });
    await visit(PAGE);
    const title = page.locator('.map-header-resource-title');
    for (const step of steps) {
      if (step.analyzeAnswer && steps.indexOf(step) === steps.length - 1) await page.clock.runFor(2000);
      await analysisRuns.advance(PAGE);
      if (step.analyzeAnswer) await title.filter({ hasText: 'Descent, revised' }).waitFor();
      if (step.completed) await mapShows();
    }
    await expectOneRun(PAGE);
    expect(await mapSlot().count()).toBe(1);
    expect(await firstBranch().textContent()).toBe('1. Key ideas of Gradient descent, step by step');
  });
});

describe('follow-up analyses', () => {
  it('keeps "Completed - 100%" after a map with a follow-up, ends with the questions, and runs anew on a return to the map', async () => {
    await analysisRuns.script([
      { resourceId: PAGE, times: 1, steps: [completed('signal', true), completed('question')] },
      { resourceId: PAGE, times: 1, steps: [progress('extraction', 10)] },
    ]);
    await visit(PAGE);
    await analysisRuns.advance(PAGE);
    await expectBar('Completed - 100%');
    await expectToast(page, 'Insight analysis loaded!');
    await mapShows();

    await analysisRuns.advance(PAGE);
    await expectToast(page, 'Question analysis loaded!');
    expect(await bar().count()).toBe(0);
    await tab('3. Questions').click();
    await page.getByText('What is Gradient descent, step by step about?').waitFor();

    await page.clock.runFor(1000);
    expect(await analyzeCalls(PAGE)).toBe(1);

    // Every return to the map analyses the resource again, from an empty map.
    await tab('2. Highlights').click();
    await tab('1. Insight Map').click();
    await expectBar('Extraction - 0%');
    expect(await mapSlot().count()).toBe(0);
    await logged([`${PAGE} connected`, `${PAGE} analyze-answered 200`, `${PAGE} closed stand-in`, `${PAGE} connected`, `${PAGE} analyze-answered 200`]);
    expect(await analyzeCalls(PAGE)).toBe(2);
  });

  it('shows no toast for a memory analysis without a follow-up, and ends the run', async () => {
    await analysisRuns.script({
      resourceId: PAGE,
      steps: [completed('signal', true), held({ type: 'memory', status: 'completed', percent: 100, analysisResult: {} })],
    });
    await visit(PAGE);
    await analysisRuns.advance(PAGE);
    await expectBar('Completed - 100%');
    await mapShows();
    await analysisRuns.advance(PAGE);
    await bar().waitFor({ state: 'detached' });
    await page.clock.runFor(1000);
    expect(await toasts('Memory analysis completed!').count()).toBe(0);
    expect(await toasts('Analysis completed!').count()).toBe(0);
    expect(await mapSlot().count()).toBe(1);
    expect(await analyzeCalls(PAGE)).toBe(1);
  });

  it('shows a failed question analysis with "Failed - 40%" for 1 s and empties only the questions', async () => {
    await analysisRuns.script({
      resourceId: PAGE,
      steps: [completed('signal', true), completed('question', true), held({ type: 'question', status: 'failed', percent: 40, error: 'boom' })],
    });
    await visit(PAGE);
    await analysisRuns.advance(PAGE, 2);
    await expectToast(page, 'Question analysis loaded!');
    await mapShows();
    await analysisRuns.advance(PAGE);
    await expectToast(page, 'Question analysis failed: boom. Please try again.');
    await expectBar('Failed - 40%');
    await page.clock.runFor(999);
    expect(await bar().count()).toBe(1);
    await page.clock.runFor(1);
    await bar().waitFor({ state: 'detached' });
    expect(await mapSlot().count()).toBe(1);
    await tab('3. Questions').click();
    await page.getByText('No question analysis yet.').waitFor();
    expect(await analyzeCalls(PAGE)).toBe(1);
  });
});

describe('a run that cannot go on', () => {
  it('gives up on a stream that has not opened within 10 s, without asking for the analysis', async () => {
    await analysisRuns.script({ resourceId: PAGE, neverOpens: true });
    await visit(PAGE);
    await logged([`${PAGE} connected`]);
    await page.clock.runFor(10_000);
    await expectToast(page, RUN_FAILED);
    expect(await bar().count()).toBe(0);
    await logged([`${PAGE} connected`, `${PAGE} closed client`]);
    expect(await analyzeCalls(PAGE)).toBe(0);
  });

  it('ends the run with the same toast when the analyze call fails, closing the stream', async () => {
    await analysisRuns.script({ resourceId: PAGE, steps: [{ analyzeAnswer: { status: 500 } }, progress('extraction', 20)] });
    await visit(PAGE);
    await expectToast(page, RUN_FAILED);
    expect(await bar().count()).toBe(0);
    await logged([`${PAGE} connected`, `${PAGE} analyze-answered 500`, `${PAGE} closed client`]);
    expect(await analyzeCalls(PAGE)).toBe(1);
  });

  it('ends a run whose stream dropped mid-way, keeping the page usable, and runs again from the map tab', async () => {
    await analysisRuns.script([
      { resourceId: PAGE, times: 1, steps: [progress('extraction', 20)], end: 'drop' },
      { resourceId: PAGE, times: 1, steps: [completed('signal')] },
    ]);
    await visit(PAGE);
    await logged([`${PAGE} connected`, `${PAGE} analyze-answered 200`]);
    await analysisRuns.advance(PAGE);
    await expectToast(page, RUN_FAILED);
    expect(await bar().count()).toBe(0);

    await tab('2. Highlights').click();
    await tab('1. Insight Map').click();
    await expectBar('Extraction - 0%');
    // The bar shows before the new stream connects, and until then the
    // dropped run is the one playing: a step let go then is lost on it.
    await expect.poll(async () => (await analysisRuns.log()).filter((entry) => entry === `${PAGE} connected`)).toHaveLength(2);
    await analysisRuns.advance(PAGE);
    await mapShows();
    expect(await analyzeCalls(PAGE)).toBe(2);
  });
});

describe('leaving a resource mid-run', () => {
  it('closes the old stream, keeps its late messages and its late memory answer off the resource opened next', async () => {
    await analysisRuns.script([
      { resourceId: VIDEO, times: 1, steps: [progress('extraction', 20), completed('signal')] },
      { resourceId: PAGE, times: 1, steps: [completed('signal')] },
    ]);
    // The video's learning memory answers only once the page has moved on.
    const heldMemory: (() => Promise<void>)[] = [];
    await page.route(`**/api/v1/posts/space/${SPACE}/${VIDEO}`, (route) => {
      heldMemory.push(() => route.continue());
    });
    try {
      await visit(VIDEO);
      await analysisRuns.advance(VIDEO);
      await expectBar('Extraction - 20%');
      await expect.poll(() => heldMemory.length).toBe(1);

      await page.locator('.content-preview').getByRole('button', { name: 'Directory' }).click();
      await page.locator('.resource-directory').getByRole('link', { name: 'Gradient descent, step by step' }).click();
      await logged([
        `${VIDEO} connected`,
        `${VIDEO} analyze-answered 200`,
        `${VIDEO} closed client`,
        `${PAGE} connected`,
        `${PAGE} analyze-answered 200`,
      ]);
      await analysisRuns.advance(VIDEO);
      const lateMemory = page.waitForResponse(`**/api/v1/posts/space/${SPACE}/${VIDEO}`);
      await heldMemory[0]();
      await lateMemory;

      await expectBar('Extraction - 0%');
      await analysisRuns.advance(PAGE);
      await mapShows();
      expect(await firstBranch().textContent()).toBe('1. Key ideas of Gradient descent, step by step');
      // The lessons show what the store holds when their own load fails: the
      // video's memory has lessons on its first branch, this resource none.
      await page.route(`**/api/v1/posts/space/${SPACE}/${PAGE}`, (route) => route.fulfill({ status: 500, json: { error: 'down' } }));
      await tab('4. Lessons').click();
      await page.getByText('Chat with AI').waitFor();
      expect(await page.locator('.exercises-view-grid > article').evaluateAll((cards) => cards.map((c) => c.getAttribute('aria-label')))).toEqual([
        'Chat with AI',
      ]);
      expect(await analyzeCalls(VIDEO)).toBe(1);
      expect(await analyzeCalls(PAGE)).toBe(1);
    } finally {
      await page.unroute(`**/api/v1/posts/space/${SPACE}/${VIDEO}`);
      await page.unroute(`**/api/v1/posts/space/${SPACE}/${PAGE}`);
    }
  });
});
