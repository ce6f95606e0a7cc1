import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { analysisRuns } from './harness/analysisRuns';
import { DEMO, expectToast, pageUrl, signInAs, toastsGone } from './harness/app';
import { chromiumPages } from './harness/browser';
import { standin } from './harness/standinControl';

// The sample video's questions, lessons and highlights against the stand-in:
// what the user changes reaches the service and is there after a reload.
// The tests run in order on one page, each going on from what the last left.

vi.setConfig({ testTimeout: 60_000 });

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const SPACE = 'space-ml';
const VIDEO = 'res-nn-video';

let page: Page;

beforeAll(async () => {
  await standin.reset();
  ({ page } = await openPage({ forWholeFile: true, clock: true }));
  page.setDefaultTimeout(15_000);
  await page.setViewportSize({ width: 1400, height: 900 });
  await signInAs(page, DEMO);
});

afterAll(async () => {
  await standin.reset();
});

const tab = (name: string) => page.getByRole('tab', { name });
const cards = () => page.locator('.exercises-view-grid > article');
const card = (title: string) => page.getByRole('article', { name: title });
const dialog = () => page.getByRole('dialog');
const highlightCards = () => page.locator('.highlight-cards-card');

/** Each highlight card's title and learning status, in the cards' order. */
async function highlightStates(): Promise<string[]> {
  return highlightCards().evaluateAll((all) =>
    all.map((c) => `${c.querySelector('.highlight-cards-title')?.textContent}: ${c.querySelector('.branch-learning-actions-status')?.textContent?.replace('✓', '')}`),
  );
}

async function changes(): Promise<string[]> {
  return (await standin.requests())
    .filter((r) => ['PATCH', 'DELETE'].includes(r.method))
    .map((r) => `${r.method} ${r.url.slice('/api/v1'.length)} ${r.body}`);
}

/** A fresh load of the video with its map and questions delivered, the toasts they raise run out. */
async function visit(view: string) {
  await analysisRuns.script({ resourceId: VIDEO, times: 1, steps: [{ completed: { type: 'signal', hasFollowUp: true } }, { completed: { type: 'question' } }] });
  await page.goto(pageUrl(`/open-space/${SPACE}/${VIDEO}`));
  await expectToast(page, 'Question analysis loaded!');
  await page.clock.runFor(6_000);
  await toastsGone(page);
  await tab(view).click();
  await standin.clearRequests();
}

describe('the questions', () => {
  it('lists the categories in order, each reasoning with its time', async () => {
    await visit('3. Questions');
    expect(await page.locator('.question-cards-heading').allTextContents()).toEqual([
      'Big Questions',
      'Supporting Questions',
      'Follow-up Questions',
      'Missing Questions',
      'Confusion / Contradiction',
    ]);
    expect(await page.getByRole('button', { name: /^\(\d\d:\d\d\)/ }).allTextContents()).toEqual([
      '(00:40) The video frames everything around this.',
      '(13:05) Both readings appear.',
    ]);
    expect(await page.locator('.question-cards-reasoning').allTextContents()).toContain('Depth is only hinted at.');
  });
});

describe('the lessons', () => {
  it('rates, edits and deletes lessons on the service, and shows the changes after a reload', async () => {
    await visit('4. Lessons');
    await page.getByText('Chat with AI').waitFor();
    expect(await cards().evaluateAll((all) => all.map((c) => c.getAttribute('aria-label')))).toEqual([
      'My summary',
      'Loss landscape',
      'Try it',
      'Walking downhill',
      'News',
      'Chat with AI',
    ]);
    expect(await page.locator('.exercises-view-count').textContent()).toBe('2/5  Learned ✨');
    expect(await card('Try it').getByRole('button', { name: 'Edit exercise' }).count()).toBe(0);

    await card('Walking downhill').getByRole('button', { name: 'Useful', exact: true }).click();
    await page.locator('.exercises-view-count', { hasText: '4/5  Learned ✨' }).waitFor();

    await card('Walking downhill').getByRole('button', { name: 'Walking downhill' }).click();
    expect(await dialog().locator('.exercise-modal-counter').textContent()).toBe('4 / 5');
    expect(await dialog().locator('.exercise-modal-section-header').allTextContents()).toEqual(['Key Takeaways:', 'Pros & Cons:']);
    expect(await dialog().locator('.exercise-modal-section-header').first().evaluate((el) => getComputedStyle(el).textTransform)).toBe('uppercase');
    await page.screenshot({ path: join(shotsDir, 'lessons-carousel.png') });
    await dialog().getByRole('button', { name: 'Edit exercise' }).click();
    const editor = dialog().getByRole('textbox', { name: 'Exercise text' });
    await editor.press('Control+Home');
    // Arrows in the editor move its caret, not the carousel.
    await editor.press('ArrowRight');
    await editor.press('ArrowLeft');
    await editor.pressSequentially('Revised. ');
    await editor.press('Control+Enter');
    await expectToast(page, 'Exercise updated successfully');
    await dialog().getByText('Revised. Gradient descent moves').waitFor();
    expect(await dialog().locator('.exercise-modal-counter').textContent()).toBe('4 / 5');
    await page.keyboard.press('Escape');

    await card('News').getByRole('button', { name: 'Delete exercise' }).click();
    await expectToast(page, 'Exercise deleted successfully');
    await card('News').waitFor({ state: 'detached' });
    const sent = await changes();
    expect(sent[0]).toBe('PATCH /memory/mem-nn-2 {"signalUsefulness":"Useful","learningStatus":"Learned"}');
    expect(sent[1]).toMatch(/^PATCH \/exercise\/post-nn-2a \{"title":"Walking downhill","content":"Revised\. Gradient descent moves/);
    expect(sent.slice(2)).toEqual(['DELETE /exercise/post-nn-2b ']);
    await page.screenshot({ path: join(shotsDir, 'lessons-grid.png') });

    await visit('4. Lessons');
    await page.getByText('Chat with AI').waitFor();
    expect(await cards().count()).toBe(5);
    expect(await card('Walking downhill').locator('.exercise-card-preview').textContent()).toMatch(/^Revised\. Gradient descent/);
    expect(await card('Walking downhill').locator('.branch-learning-actions-label').textContent()).toBe('Useful');
    expect(await page.locator('.exercises-view-count').textContent()).toBe('3/4  Learned ✨');
  });
});

describe('the highlights', () => {
  it('marks every branch learned with "All learned", and the counts stay after a reload', async () => {
    await standin.script({ method: 'PATCH', path: '/api/v1/memory/mem-nn-1', delayMs: 1_000 });
    await visit('2. Highlights');
    expect(await page.locator('.highlights-progress-text').textContent()).toBe('2/3 Learned ✨');
    // The preview builds the cards' markers from the map; the last test rated the third branch.
    await highlightCards().first().waitFor();
    expect(await highlightStates()).toEqual(['1. Layers and weights: Learned ✨', '2. Measuring error: New', '3. Gradient descent: Learned ✨']);

    await page.getByRole('checkbox', { name: 'Mark all as learned' }).check();
    await page.getByText('Marking…').waitFor();
    expect(await page.getByRole('checkbox').isDisabled()).toBe(true);
    await page.getByText('All learned', { exact: true }).waitFor();
    expect(await page.getByRole('checkbox', { name: 'Mark all as not learned' }).isChecked()).toBe(true);
    expect(await page.locator('.highlights-progress-text').textContent()).toBe('3/3 Learned ✨');
    expect(await highlightStates()).toEqual(['1. Layers and weights: Learned ✨', '2. Measuring error: Learned ✨', '3. Gradient descent: Learned ✨']);
    expect(await changes()).toEqual(['PATCH /memory/mem-nn-1 {"learningStatus":"Learned"}']);
    await page.screenshot({ path: join(shotsDir, 'highlights-all-learned.png') });

    await visit('2. Highlights');
    expect(await page.locator('.highlights-progress-text').textContent()).toBe('3/3 Learned ✨');
    expect(await page.getByRole('checkbox', { name: 'Mark all as not learned' }).isChecked()).toBe(true);
    await highlightCards().first().waitFor();
    expect(await highlightStates()).toEqual(['1. Layers and weights: Learned ✨', '2. Measuring error: Learned ✨', '3. Gradient descent: Learned ✨']);
  });
});
