import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { analysisRuns } from './harness/analysisRuns';
import { DEMO, pageUrl, signInAs } from './harness/app';
import { chromiumPages } from './harness/browser';

// The workspace's panes, tabs and zoom, measured by the boxes chromium draws.
// Runs that do not matter here are held open without a message.

// Each test loads the page and walks a run or a layout through many steps; a
// busy machine needs more than the usual 30 s for that.
vi.setConfig({ testTimeout: 60_000 });

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const SPACE = 'space-ml';
const PDF = 'res-attention-pdf';
const PAGE = 'res-gd-page';

let page: Page;

beforeAll(async () => {
  ({ page } = await openPage({ forWholeFile: true }));
  await signInAs(page, DEMO);
});

beforeEach(async () => {
  await analysisRuns.clear();
  await analysisRuns.script([PDF, PAGE].map((resourceId) => ({ resourceId, steps: [], end: 'hold' as const })));
});

const tab = (name: string) => page.getByRole('tab', { name });

/** The map's viewport as React Flow draws it: its translation and scale. */
async function mapViewport(): Promise<{ x: number; y: number; zoom: number }> {
  const { x, y, zoom } = await page.locator('.react-flow__viewport').evaluate((el) => {
    const matrix = new DOMMatrixReadOnly(getComputedStyle(el).transform);
    return { x: matrix.e, y: matrix.f, zoom: matrix.a };
  });
  return { x: Math.round(x), y: Math.round(y), zoom: Math.round(zoom * 100) / 100 };
}

async function visit(resourceId: string, width = 1400) {
  await page.setViewportSize({ width, height: 800 });
  await page.goto(pageUrl(`/open-space/${SPACE}/${resourceId}`));
  await tab('1. Insight Map').waitFor();
}

async function boxWidth(selector: string): Promise<number> {
  const box = await page.locator(selector).boundingBox();
  if (!box) throw new Error(`${selector} is not drawn`);
  return Math.round(box.width);
}

/** Waits for a pane to settle at a width, its 0.25 s animation included. */
async function expectWidth(selector: string, width: number) {
  await expect.poll(() => boxWidth(selector)).toBe(width);
}

/** Drags the divider with this label to the pointer position x. */
async function dragDivider(label: string, x: number) {
  const box = await page.getByRole('separator', { name: label }).boundingBox();
  if (!box) throw new Error(`no divider ${label}`);
  await page.mouse.move(box.x + box.width / 2, box.y + 200);
  await page.mouse.down();
  await page.mouse.move((box.x + x) / 2, box.y + 200);
  await page.mouse.move(x, box.y + 200);
  await page.mouse.up();
}

const LEFT = '.split-layout-left';
const RIGHT = '.split-layout-right';

describe('the preview pane', () => {
  it('widens to 60 % of the window up to 960 px, narrows to 400 px, and counts as widened above 450 px', async () => {
    await visit(PDF, 1400);
    await expectWidth(LEFT, 400);
    await page.getByRole('button', { name: 'Expand panel' }).click();
    await expectWidth(LEFT, 840);
    await page.getByRole('button', { name: 'Collapse panel' }).click();
    await expectWidth(LEFT, 400);

    await page.setViewportSize({ width: 2000, height: 800 });
    await page.getByRole('button', { name: 'Expand panel' }).click();
    await expectWidth(LEFT, 960);
    await page.getByRole('button', { name: 'Collapse panel' }).click();
    await expectWidth(LEFT, 400);

    await dragDivider('Resize preview', 451);
    await expectWidth(LEFT, 451);
    await page.getByRole('button', { name: 'Collapse panel' }).waitFor();
    await dragDivider('Resize preview', 150);
    await expectWidth(LEFT, 200);
    await page.getByRole('button', { name: 'Expand panel' }).waitFor();
    expect(await page.evaluate(() => document.getSelection()?.toString())).toBe('');
  });
});

describe('the notes pane', () => {
  it('opens at 320 px, keeps its dragged width across closing and opening, and starts at 320 px in a rebuilt workspace', async () => {
    await visit(PDF, 1400);
    await page.getByRole('button', { name: 'Comments', exact: true }).click();
    await expectWidth(RIGHT, 320);
    expect(await page.getByRole('button', { name: 'Comments', exact: true }).count()).toBe(0);
    const close = page.getByRole('button', { name: 'Close comments' });
    expect(await close.getAttribute('title')).toBe('Close comments panel');

    await dragDivider('Resize notes', 900);
    await expectWidth(RIGHT, 500);
    await close.click();
    expect(await page.locator(RIGHT).count()).toBe(0);
    expect(await page.getByRole('separator').count()).toBe(1);
    await page.getByRole('button', { name: 'Comments', exact: true }).click();
    await expectWidth(RIGHT, 500);
    await page.screenshot({ path: join(shotsDir, 'workspace-notes.png') });

    // Another resource is another workspace; the space page keeps the pane open.
    await page.locator('.content-preview').getByRole('button', { name: 'Directory' }).click();
    await page.locator('.resource-directory').getByRole('link', { name: 'Gradient descent, step by step' }).click();
    await page.locator('.map-header-resource-title', { hasText: 'Gradient descent, step by step' }).waitFor();
    await expectWidth(RIGHT, 320);
  });
});

describe('a narrow window', () => {
  it('stacks the panes at full width without dividers below 900 px, and lays them in a row from 900 px', async () => {
    await visit(PDF, 899);
    await page.getByRole('button', { name: 'Comments', exact: true }).click();
    expect(await page.getByRole('separator').count()).toBe(0);
    await expectWidth(LEFT, 899);
    await expectWidth(RIGHT, 899);
    const [left, centre, right] = await Promise.all(
      [LEFT, '.split-layout-center', RIGHT].map(async (selector) => (await page.locator(selector).boundingBox())!),
    );
    expect(centre.y).toBeGreaterThanOrEqual(left.y + left.height);
    expect(right.y).toBeGreaterThanOrEqual(centre.y + centre.height);
    expect(centre.height).toBeGreaterThanOrEqual(480);

    await page.setViewportSize({ width: 900, height: 800 });
    await expect.poll(() => page.getByRole('separator').count()).toBe(2);
    await expectWidth(LEFT, 400);
  });
});

describe('the tabs', () => {
  it('shows the five views in capitals, each active on its own view', async () => {
    await visit(PDF, 1400);
    const tabs = page.getByRole('tab');
    expect(await tabs.allTextContents()).toEqual(['1. Insight Map', '2. Highlights', '3. Questions', '4. Lessons', '5. Screenshots']);
    expect(await tabs.first().evaluate((el) => getComputedStyle(el).textTransform)).toBe('uppercase');
    expect(await tab('1. Insight Map').getAttribute('aria-selected')).toBe('true');

    await tab('4. Lessons').click();
    expect(await tab('4. Lessons').getAttribute('aria-selected')).toBe('true');
    expect(await tab('1. Insight Map').getAttribute('aria-selected')).toBe('false');
    // The run cleared the analyses and holds its stream open.
    await page.getByText('No analysis data available').waitFor();

    await tab('5. Screenshots').click();
    await page.locator('.snapshot-gallery').waitFor();
    await tab('2. Highlights').click();
    await page.getByText('Select a resource in the preview to see highlights here.').waitFor();
    await tab('3. Questions').click();
    await page.getByText('No question analysis yet. Run analysis to see questions here.').waitFor();
  });
});

describe('the zoom buttons', () => {
  it('step the map from the zoom it opens at, between 0.1 and 2, scaling it about the canvas centre', async () => {
    await analysisRuns.clear();
    await analysisRuns.script({ resourceId: PDF, steps: [{ completed: { type: 'signal' } }] });
    await visit(PDF, 1400);
    await page.locator('.map-visualization .branch-node').first().waitFor();
    const zoomIn = page.getByRole('button', { name: 'Zoom in' });
    const zoomOut = page.getByRole('button', { name: 'Zoom out' });
    expect([await zoomIn.textContent(), await zoomOut.textContent()]).toEqual(['+', '−']);
    expect(await mapViewport()).toEqual({ x: 0, y: 0, zoom: 1 });

    const seen: number[] = [];
    for (const button of [zoomIn, zoomIn, zoomIn, zoomIn, zoomIn, zoomIn]) {
      const before = (await mapViewport()).zoom;
      await button.click();
      if (before < 2) await expect.poll(async () => (await mapViewport()).zoom).not.toBe(before);
      seen.push((await mapViewport()).zoom);
    }
    expect(seen).toEqual([1.2, 1.4, 1.6, 1.8, 2, 2]);
    // Scaled about the centre of the canvas box: x = W / 2 × (1 − z).
    const box = (await page.locator('.map-visualization').boundingBox())!;
    const viewport = await mapViewport();
    expect(Math.abs(viewport.x - (box.width / 2) * (1 - 2))).toBeLessThanOrEqual(1);
    expect(Math.abs(viewport.y - (box.height / 2) * (1 - 2))).toBeLessThanOrEqual(1);
    for (let i = 0; i < 12; i += 1) await zoomOut.click();
    await expect.poll(async () => (await mapViewport()).zoom).toBe(0.1);
    await zoomIn.click();
    await expect.poll(async () => (await mapViewport()).zoom).toBe(0.3);
  });
});
