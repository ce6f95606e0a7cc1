import { join } from 'node:path';
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { analysisRuns } from './harness/analysisRuns';
import { DEMO, expectToast, pageUrl, signInAs, toastsGone } from './harness/app';
import { chromiumPages } from './harness/browser';
import { serviceAs } from './harness/serviceAs';
import { standin } from './harness/standinControl';

// The insight map of the analysed video with the real mouse: its graph, label
// edits, and the notes placed on it as markers. The window is wide enough
// for the whole graph to sit inside the canvas with room to its right, and
// the tests build on each other's notes, in order.

vi.setConfig({ testTimeout: 60_000 });

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const SPACE = 'space-ml';
const VIDEO = 'res-nn-video';

let page: Page;
/** Where the notes' first marker was dropped. */
let dropped: { x: number; y: number };

beforeAll(async () => {
  await standin.reset();
  ({ page } = await openPage({ forWholeFile: true }));
  page.setDefaultTimeout(15_000);
  await page.setViewportSize({ width: 1800, height: 900 });
  await signInAs(page, DEMO);
});

afterAll(async () => {
  await standin.reset();
});

const canvas = () => page.locator('.map-visualization');
const markers = () => page.locator('.map-visualization .react-flow__node-thread');
const marker = (id: string) => page.locator(`.map-visualization .react-flow__node-thread[data-id="${id}"]`);
const label = (id: string) => page.locator(`.map-visualization .react-flow__node[data-id="${id}"] .map-node-label`);
const tab = (name: string) => page.getByRole('tab', { name });
const noteSection = (id: string) => page.locator(`.notes-panel-thread[data-thread-id="${id}"]`);

/** Lets the next run of the video complete at once, so the map shows without waiting. */
const quickRun = () => analysisRuns.script({ resourceId: VIDEO, times: 1, steps: [{ completed: { type: 'signal' } }] });

async function openMap(path = `/open-space/${SPACE}/${VIDEO}`) {
  await quickRun();
  await standin.clearRequests();
  await page.goto(pageUrl(path));
  await label('branch-0').waitFor();
}

async function canvasBox() {
  const box = await canvas().boundingBox();
  if (!box) throw new Error('the map is not drawn');
  return box;
}

/** Where React Flow draws a node: the translation of its box in graph coordinates. */
async function positionOf(node: Locator): Promise<{ x: number; y: number }> {
  const transform = await node.evaluate((el) => (el as HTMLElement).style.transform);
  const [, x, y] = /translate\((-?[\d.]+)px, ?(-?[\d.]+)px\)/.exec(transform) ?? [];
  return { x: Number(x), y: Number(y) };
}

async function viewport(): Promise<{ x: number; y: number; zoom: number }> {
  return page.locator('.react-flow__viewport').evaluate((el) => {
    const matrix = new DOMMatrixReadOnly(getComputedStyle(el).transform);
    return { x: Math.round(matrix.e), y: Math.round(matrix.f), zoom: matrix.a };
  });
}

async function calls(prefix: string): Promise<string[]> {
  return (await standin.serviceCalls()).filter((call) => call.startsWith(prefix));
}

async function bodiesOf(method: string, path: string): Promise<unknown[]> {
  return (await standin.requests()).filter((r) => r.method === method && r.url === `/api/v1${path}`).map((r) => JSON.parse(r.body));
}

/** Double-clicks the canvas at a point of its box. */
async function doubleClickCanvas(x: number, y: number) {
  const box = await canvasBox();
  await page.mouse.dblclick(box.x + x, box.y + y);
}

async function openNotesPane() {
  await page.getByRole('button', { name: 'Comments' }).click();
  await page.locator('.notes-panel').waitFor();
}

async function editLabel(id: string, text: string) {
  await label(id).dblclick();
  const editor = page.getByRole('textbox', { name: 'Edit label' });
  await editor.waitFor();
  await editor.press('Control+a');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

describe('the insight map', () => {
  it('draws the analysis, loads its notes once on opening, marks only placed ones, and clears them on leaving the tab', async () => {
    await openMap();
    await page.screenshot({ path: join(shotsDir, 'insight-map.png') });
    expect(await label('branch-0').textContent()).toBe('1. Layers and weights');
    expect(await label('branch-2-sub-0-ref-1').textContent()).toBe('[15:02] Smaller steps near the minimum');
    expect(await page.locator('.map-visualization .react-flow__edge').count()).toBe(11);
    expect(await calls('GET /threads/')).toEqual([`GET /threads/resource/${VIDEO}`]);
    expect(await markers().count()).toBe(1);
    expect(await positionOf(marker('thread-weights'))).toEqual({ x: 420, y: 40 });
    expect(await marker('thread-weights').locator('.thread-marker-avatar').textContent()).toBe('B');

    await openNotesPane();
    await noteSection('thread-weights').waitFor();
    await tab('2. Highlights').click();
    await page.getByText('No notes yet').waitFor();
    await page.getByRole('button', { name: 'Close comments' }).click();
    await quickRun();
    await tab('1. Insight Map').click();
    await label('branch-0').waitFor();
    await marker('thread-weights').waitFor();
  });

  it('opens the new-note form by a double click, turned up and left near the bottom-right corner, and places one marker at the point', async () => {
    const box = await canvasBox();
    await doubleClickCanvas(box.width - 100, box.height - 100);
    const form = page.getByRole('dialog', { name: 'New note' });
    await form.waitFor();
    expect(await form.getAttribute('class')).toBe('new-comment-form nodrag nowheel new-comment-form--up new-comment-form--left');
    await form.getByRole('button', { name: 'Cancel' }).click();
    await form.waitFor({ state: 'detached' });

    await doubleClickCanvas(350, 60);
    expect(await form.getAttribute('class')).toBe('new-comment-form nodrag nowheel');
    expect(await form.getByRole('button', { name: 'Send' }).isDisabled()).toBe(true);
    await page.keyboard.type('  Between the columns  ');
    await form.getByRole('button', { name: 'Send' }).click();
    await form.waitFor({ state: 'detached' });
    await expect.poll(() => markers().count()).toBe(2);
    expect(await bodiesOf('POST', '/threads')).toEqual([{ resourceId: VIDEO, positionX: 350, positionY: 60, comment: 'Between the columns' }]);
    const placed = markers().filter({ hasNot: page.locator('[data-id="thread-weights"]') }).last();
    const id = (await markers().evaluateAll((nodes) => nodes.map((n) => n.getAttribute('data-id')))).find((i) => i !== 'thread-weights')!;
    expect(await positionOf(marker(id))).toEqual({ x: 350, y: 60 });
    expect(await placed.locator('.thread-marker-avatar').textContent()).toBe('D');
  });

  it("saves a dragged marker's place and keeps it there when the store changes later", async () => {
    const dot = marker('thread-weights').locator('.thread-marker-dot');
    const box = (await dot.boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 2 + 60, box.y + box.height / 2 + 30, { steps: 5 });
    await page.mouse.move(box.x + box.width / 2 + 150, box.y + box.height / 2 + 80, { steps: 5 });
    await page.mouse.up();
    // The drag begins with the first move past React Flow's threshold, so the marker travels a little less than the pointer.
    await expect.poll(() => bodiesOf('PATCH', '/threads/updatePosition/thread-weights')).toHaveLength(1);
    dropped = await positionOf(marker('thread-weights'));
    expect(dropped.x).toBeGreaterThan(420 + 120);
    expect(dropped.y).toBeGreaterThan(40 + 60);
    expect(await bodiesOf('PATCH', '/threads/updatePosition/thread-weights')).toEqual([{ positionX: dropped.x, positionY: dropped.y }]);

    // A reply changes the store's thread; its marker stays where it was dropped.
    await serviceAs(DEMO.email, 'POST', '/comments', { threadId: 'thread-weights', comment: 'Dragged here', createdBy: 'user-demo' });
    await openNotesPane();
    await noteSection('thread-weights').locator('.note-comment').first().hover();
    await noteSection('thread-weights').getByRole('button', { name: 'Reply' }).first().click();
    await page.locator('.note-composer-input').fill('A reply from the pane');
    await page.keyboard.press('Enter');
    await noteSection('thread-weights').getByText('A reply from the pane').waitFor();
    expect(await positionOf(marker('thread-weights'))).toEqual(dropped);
    expect(await marker('thread-weights').locator('.thread-marker-avatar').textContent()).toBe('D');
  });

  it('centres the view on a placed note from the notes pane, selecting only its marker; a note off the map moves nothing', async () => {
    const before = await viewport();
    await noteSection('thread-questions').getByRole('button', { name: 'View on map' }).click();
    await page.waitForTimeout(600);
    expect(await viewport()).toEqual(before);

    await noteSection('thread-weights').getByRole('button', { name: 'View on map' }).click();
    const box = await canvasBox();
    const centred = { x: Math.round(box.width / 2 - dropped.x), y: Math.round(box.height / 2 - dropped.y), zoom: 1 };
    await expect.poll(viewport).toEqual(centred);
    expect(await marker('thread-weights').getAttribute('class')).toContain('selected');
    expect(await page.locator('.map-visualization .react-flow__node.selected').count()).toBe(1);
  });

  it('renames a branch with the markers kept, shows a refused edit and restores its label, and keeps the name and notes across a reload', async () => {
    await page.getByRole('button', { name: 'Close comments' }).click();
    await editLabel('branch-1', '2. Measuring loss');
    await expect.poll(() => label('branch-1').textContent()).toBe('2. Measuring loss');
    expect(await bodiesOf('PUT', '/maps/analysis-nn-1')).toEqual([
      { spaceId: SPACE, analysis_id: 'analysis-nn-1', nodeLocation: { type: 'branch', branchIndex: 1, field: 'name' }, value: 'Measuring loss', mapType: 'BreakDown' },
    ]);
    expect(await markers().count()).toBe(2);

    await standin.script({ method: 'PUT', path: '/api/v1/maps/analysis-nn-1', status: 403, body: { error: 'Only the owner may change this map' }, times: 1 });
    await editLabel('branch-0-sub-1', 'Weights scale the inputs');
    await expectToast(page, 'Failed to update: Request failed with status code 403');
    expect(await label('branch-0-sub-1').textContent()).toBe('Weights scale each input');
    await toastsGone(page);

    await openMap();
    expect(await label('branch-1').textContent()).toBe('2. Measuring loss');
    await expect.poll(() => markers().count()).toBe(2);
    expect(await positionOf(marker('thread-weights'))).toEqual(dropped);
  });

  it('removes a marker through its menu only once the service has deleted the thread', async () => {
    const id = (await markers().evaluateAll((nodes) => nodes.map((n) => n.getAttribute('data-id')))).find((i) => i !== 'thread-weights')!;
    await marker(id).locator('.thread-marker-dot').dblclick();
    const popup = marker(id).getByRole('dialog', { name: 'Comments' });
    await popup.getByText('Between the columns').waitFor();

    await standin.script({ method: 'DELETE', path: `/api/v1/threads/${id}`, status: 500, times: 1 });
    await popup.getByRole('button', { name: 'Thread actions' }).click();
    await page.getByRole('menuitem', { name: 'Delete Thread' }).click();
    await expect.poll(() => calls(`DELETE /threads/${id}`)).toHaveLength(1);
    await page.getByRole('menuitem', { name: 'Delete Thread' }).waitFor();
    expect(await marker(id).count()).toBe(1);

    await page.getByRole('menuitem', { name: 'Delete Thread' }).click();
    await marker(id).waitFor({ state: 'detached' });
    expect(await calls(`DELETE /threads/${id}`)).toHaveLength(2);
  });

  it('drops the marker of the last placed note when it is deleted in the notes pane', async () => {
    await page.keyboard.press('Escape');
    await openNotesPane();
    await noteSection('thread-weights').getByRole('button', { name: 'Delete thread' }).click();
    await page.getByRole('dialog', { name: 'Delete thread' }).getByRole('button', { name: 'Delete' }).click();
    await noteSection('thread-weights').waitFor({ state: 'detached' });
    await expect.poll(() => markers().count()).toBe(0);
  });

  it('shows a public page without markers and without the new-note form, and loads no notes there', async () => {
    await serviceAs(DEMO.email, 'POST', '/threads', { resourceId: VIDEO, positionX: 200, positionY: 30, comment: 'Placed again' });
    await serviceAs(DEMO.email, 'POST', `/spaces/${SPACE}/share`, { sharingSetting: { isPublic: true } });
    await openMap(`/public/spaces/${SPACE}/${VIDEO}?token=pub-${SPACE}`);
    await doubleClickCanvas(350, 60);
    await page.waitForTimeout(300);
    expect(await page.getByRole('dialog', { name: 'New note' }).count()).toBe(0);
    expect(await markers().count()).toBe(0);
    expect(await calls('GET /threads/')).toEqual([]);
  });
});
