import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { DEMO, pageUrl, signInAs, toastsGone } from './harness/app';
import { chromiumPages } from './harness/browser';
import { createPreviewSpace, type PreviewSpace } from './harness/previewSpace';
import { near, pageState, screenshotDialog, SNAPSHOT_LINKS, setDisplayMedia, stubDisplayMedia, toastShown, uploadPixels, uploads } from './harness/snapshots';
import { standin } from './harness/standinControl';

// The "Screenshot Preview" dialog with real pointer input: drawing, texts,
// selection and handles, the history, and the save that burns the marks in
// at the picture's natural size and uploads it.

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
let space: PreviewSpace;
let page: Page;
let pageErrors: string[];

beforeAll(async () => {
  space = await createPreviewSpace('Annotations', { refused: SNAPSHOT_LINKS.refused });
  ({ page, errors: pageErrors } = await openPage({ forWholeFile: true }));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') pageErrors.push(`console: ${message.text()}`);
  });
  await stubDisplayMedia(page);
  await signInAs(page, DEMO);
  await page.goto(pageUrl(`/open-space/${space.spaceId}/${space.ids.refused}`));
  await setDisplayMedia(page, 'quadrants');
  await page.getByRole('button', { name: 'Expand panel' }).click();
  // The picture shown 960 px wide, a quarter of its natural 3840.
  await page.addStyleTag({ content: '.screenshot-dialog-image { width: 960px; max-height: none; }' });
});

afterEach(async (context) => {
  if (context.task.result?.state === 'fail') {
    console.log('page at the failure:', JSON.stringify({ ...(await pageState(page)), errors: pageErrors }));
    await page.screenshot({ path: join(shotsDir, `screenshot-annotation-failed-${context.task.name.slice(0, 40)}.png`) });
  }
  await standin.clearScripts();
  await page.keyboard.press('Escape');
  await screenshotDialog(page).waitFor({ state: 'detached' });
  await toastsGone(page);
});

const dialog = () => screenshotDialog(page);
const marks = () => dialog().locator('[data-mark]');

// Both waits end before the test's own time-out, so a capture that opens no
// dialog fails with what the browser was waiting for.
async function capture() {
  await page.getByRole('button', { name: 'Screenshot', exact: true }).click({ timeout: 10_000 });
  await dialog().locator('img.screenshot-dialog-image').waitFor({ timeout: 10_000 });
  await expect.poll(() => dialog().locator('.screenshot-dialog-picture').evaluate((el) => el.getBoundingClientRect().width)).toBe(960);
}

/** A point of the picture in percent, as a page position. */
async function at(x: number, y: number) {
  const box = (await dialog().locator('.screenshot-dialog-picture').boundingBox())!;
  return { x: box.x + (box.width * x) / 100, y: box.y + (box.height * y) / 100 };
}

async function drag(from: [number, number], to: [number, number]) {
  const a = await at(...from);
  const b = await at(...to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps: 5 });
  await page.mouse.up();
}

const tool = (title: string) => dialog().getByRole('button', { name: title });
const rectOf = (locator: ReturnType<typeof marks>) =>
  locator.evaluate((el) => ['x', 'y', 'width', 'height'].map((name) => Math.round(Number(el.getAttribute(name)))));

describe('drawing', () => {
  it('leaves no mark for a click, and keeps a rectangle drawn backwards as one drawn forwards', async () => {
    await capture();
    await tool('Rectangle Tool').click();
    const p = await at(50, 50);
    await page.mouse.click(p.x, p.y);
    await tool('Arrow Tool').click();
    await page.mouse.click(p.x, p.y);
    expect(await marks().count()).toBe(0);

    await tool('Rectangle Tool').click();
    await drag([60, 70], [20, 30]);
    expect(await tool('Select Tool').getAttribute('aria-pressed')).toBe('true');
    await tool('Rectangle Tool').click();
    await drag([20, 30], [60, 70]);
    expect(await marks().count()).toBe(2);
    expect(await rectOf(marks().nth(0))).toEqual(await rectOf(marks().nth(1)));
  });

  it('writes texts: Enter on a blank one drops it, a blank one stays open on leaving, Escape ends an edit unchanged', async () => {
    const input = dialog().getByPlaceholder('Type text here...');
    const text = dialog().locator('.screenshot-annotation-layer-text');
    // Keys go to the text input only once it holds the focus; each step ends
    // before the test's own time-out and fails with the step's name.
    const focused = (step: string) =>
      expect
        .poll(() => input.evaluate((el) => el === document.activeElement, undefined, { timeout: 1000 }), { message: `${step}: the text input holds the focus`, timeout: 5000 })
        .toBe(true);
    const textIs = async (step: string, want: string) => expect(await text.textContent({ timeout: 5000 }), `${step}: the text mark`).toBe(want);

    await capture();
    await tool('Text Tool (or double-click anywhere)').click({ timeout: 5000 });
    let p = await at(20, 20);
    await page.mouse.click(p.x, p.y);
    await focused('a click with the text tool');
    await page.keyboard.press('Enter');
    expect(await input.count(), 'Enter on a blank text: no input left').toBe(0);
    expect(await tool('Select Tool').getAttribute('aria-pressed', { timeout: 5000 }), 'Enter on a blank text: the select tool back').toBe('true');

    // A double click with a drawing tool leaves no shape and starts a text there.
    await tool('Arrow Tool').click({ timeout: 5000 });
    p = await at(30, 40);
    await page.mouse.dblclick(p.x, p.y);
    await focused('a double click with the arrow tool');
    expect(await tool('Text Tool (or double-click anywhere)').getAttribute('aria-pressed', { timeout: 5000 }), 'a double click: the text tool on').toBe('true');
    await dialog().getByRole('button', { name: '#ffff00' }).click({ timeout: 5000 });
    expect(await input.count(), 'a colour chosen while writing: the input stays').toBe(1);
    await input.fill('Look here', { timeout: 5000 });
    await page.keyboard.press('Enter');
    await textIs('Enter on a written text', 'Look here');
    expect(await marks().count(), 'Enter on a written text: one mark').toBe(1);

    // Editing: Escape keeps the text; Backspace edits the input and leaves the mark.
    const t = (await text.boundingBox({ timeout: 5000 }))!;
    await page.mouse.dblclick(t.x + 20, t.y + 8);
    await focused('the first double click on the text');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Escape');
    await textIs('Escape in an edit', 'Look here');
    await page.mouse.dblclick(t.x + 20, t.y + 8);
    await focused('the second double click on the text');
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Enter');
    await textIs('Enter in an edit', 'Look her');
    expect(await screenshotDialog(page).count(), 'after the edits: the dialog still open').toBe(1);
    // The keyboard stayed in the dialog when the input went: Escape closes it at once.
    await page.keyboard.press('Escape');
    await screenshotDialog(page).waitFor({ state: 'detached', timeout: 5000 });
  });

  it('undoes and redoes, deletes with Delete, and erases all for good', async () => {
    await capture();
    await tool('Rectangle Tool').click();
    await drag([10, 10], [30, 30]);
    await tool('Arrow Tool').click();
    await drag([50, 50], [80, 60]);
    expect(await marks().count()).toBe(2);
    await tool('Undo last change').click();
    expect(await marks().count()).toBe(1);
    await tool('Redo last change').click();
    expect(await marks().count()).toBe(2);
    expect(await tool('Redo last change').isDisabled()).toBe(true);

    const p = await at(20, 20);
    await page.mouse.click(p.x, p.y);
    await page.keyboard.press('Delete');
    expect(await marks().count()).toBe(1);
    await tool('Undo last change').click();
    expect(await marks().count()).toBe(2);

    await dialog().getByRole('button', { name: 'Erase all' }).click();
    expect(await marks().count()).toBe(0);
    expect(await tool('Undo last change').isDisabled()).toBe(true);
  });

  it('clamps a rectangle corner to the picture and a text size to 72', async () => {
    await capture();
    await tool('Rectangle Tool').click();
    await drag([40, 40], [60, 60]);
    const inside = await at(50, 50);
    await page.mouse.click(inside.x, inside.y);
    const handle = dialog().locator('[data-handle="rect-top-left"]');
    const h = (await handle.boundingBox())!;
    await page.mouse.move(h.x + 5, h.y + 5);
    await page.mouse.down();
    const far = (await dialog().locator('.screenshot-dialog-picture').boundingBox())!;
    await page.mouse.move(far.x - 200, far.y - 200, { steps: 4 });
    await page.mouse.up();
    const [x, y] = await rectOf(marks().first());
    expect([x, y]).toEqual([0, 0]);

    await tool('Text Tool (or double-click anywhere)').click();
    const p = await at(70, 20);
    await page.mouse.click(p.x, p.y);
    await dialog().getByPlaceholder('Type text here...').fill('Big');
    await page.keyboard.press('Enter');
    const text = dialog().locator('.screenshot-annotation-layer-text');
    const t = (await text.boundingBox())!;
    await page.mouse.click(t.x + 10, t.y + 8);
    const grip = dialog().getByTitle('Drag up/down to resize text');
    const g = (await grip.boundingBox())!;
    await page.mouse.move(g.x + 10, g.y + 10);
    await page.mouse.down();
    await page.mouse.move(g.x + 10, g.y + 700, { steps: 6 });
    expect(await dialog().locator('.screenshot-annotation-layer-size').textContent()).toBe('72px');
    await page.mouse.up();
    expect(await text.evaluate((el) => getComputedStyle(el).fontSize)).toBe('72px');
  });
});

describe('saving', () => {
  it('burns the marks in at the natural size: 12 px lines and 64 px text of a picture shown at a quarter', async () => {
    await capture();
    await dialog().getByRole('button', { name: '#00ff00' }).click();
    await tool('Rectangle Tool').click();
    await drag([25, 25], [75, 75]);
    await tool('Text Tool (or double-click anywhere)').click();
    const p = await at(10, 5);
    await page.mouse.click(p.x, p.y);
    await dialog().getByPlaceholder('Type text here...').fill('MMMM');
    await page.keyboard.press('Enter');
    const before = (await uploads()).length;
    await dialog().getByRole('button', { name: 'Save' }).click();
    await toastShown(page, 'Annotated screenshot saved successfully!');
    // Closed before the upload went, though its closing fade may outlast a fast upload.
    await dialog().waitFor({ state: 'detached', timeout: 5000 });
    const sent = await uploads();
    expect(sent).toHaveLength(before + 1);
    const upload = sent[sent.length - 1];
    expect(upload.fields).toMatchObject({ fileType: 'screenshot', entityId: 'user-demo', entityName: 'Demo Learner', userResourceId: space.ids.refused });
    expect(upload.width).toBe(3840);

    const H = upload.height!;
    const left = 0.25 * 3840;
    const mid = Math.round(H / 2);
    // The rectangle's left edge: 12 px wide, centred on its line.
    const edge = await uploadPixels([left - 4, left + 4, left - 10, left + 10].map((x) => [Math.round(x), mid] as [number, number]));
    expect(edge.pixels.map((c) => near(c, [0, 255, 0], 70))).toEqual([true, true, false, false]);

    // The text: 64 px type whose top sits 16 px below its anchor, 32 px right of it.
    const x0 = 0.1 * 3840 + 32;
    const y0 = 0.05 * H + 16;
    const grid = (top: number) => Array.from({ length: 60 }, (_, i) => [Math.round(x0 + (i % 15) * 12), Math.round(top + Math.floor(i / 15) * 14)] as [number, number]);
    const ink = await uploadPixels([...grid(y0 + 4), ...grid(y0 + 80)]);
    const green = ink.pixels.map((c) => near(c, [0, 255, 0], 70));
    expect(green.slice(0, 60).filter(Boolean).length).toBeGreaterThan(5);
    expect(green.slice(60).filter(Boolean).length).toBe(0);
  });

  it('brings the picture back for another Save when the upload fails', async () => {
    await capture();
    await tool('Rectangle Tool').click();
    await drag([20, 20], [40, 40]);
    await standin.script({ method: 'POST', path: '/api/v1/uploadFile', status: 500, body: { error: 'Storage is down' }, times: 1 });
    await dialog().getByRole('button', { name: 'Save' }).click();
    await toastShown(page, 'Failed to save screenshot.');
    await dialog().locator('img.screenshot-dialog-image').waitFor();
    // The marks are in the picture now, not over it.
    expect(await marks().count()).toBe(0);
    const before = (await uploads()).length;
    await dialog().getByRole('button', { name: 'Save' }).click();
    await toastShown(page, 'Annotated screenshot saved successfully!');
    expect(await uploads()).toHaveLength(before + 1);
  });

  it('says nothing more when only the list after a stored upload fails', async () => {
    await capture();
    await standin.script({ method: 'GET', path: `/api/v1/getFiles/${space.ids.refused}`, status: 500, body: { error: 'down' }, times: 1 });
    await dialog().getByRole('button', { name: 'Save' }).click();
    await toastShown(page, 'Annotated screenshot saved successfully!');
    await expect.poll(async () => (await standin.serviceCalls()).filter((c) => c === `GET /getFiles/${space.ids.refused}`).length).toBeGreaterThan(0);
    expect(await page.getByText('Failed to save screenshot.').count()).toBe(0);
  });

  it('keeps the dialog and its marks when no picture can be made', async () => {
    await capture();
    await tool('Rectangle Tool').click();
    await drag([20, 20], [40, 40]);
    await page.evaluate(() => {
      const w = window as unknown as { __toBlob: typeof HTMLCanvasElement.prototype.toBlob };
      w.__toBlob = HTMLCanvasElement.prototype.toBlob;
      HTMLCanvasElement.prototype.toBlob = function (callback: BlobCallback) {
        callback(null);
      };
    });
    await dialog().getByRole('button', { name: 'Save' }).click();
    await toastShown(page, 'Failed to save screenshot: Failed to create image blob');
    expect(await marks().count()).toBe(1);
    expect(await dialog().getByRole('button', { name: 'Save' }).isEnabled()).toBe(true);
    await page.evaluate(() => {
      HTMLCanvasElement.prototype.toBlob = (window as unknown as { __toBlob: typeof HTMLCanvasElement.prototype.toBlob }).__toBlob;
    });
    // The keyboard is still in the dialog, though "Save" held the focus while it turned disabled.
    await page.keyboard.press('Escape');
    await dialog().waitFor({ state: 'detached', timeout: 5000 });
  });
});
