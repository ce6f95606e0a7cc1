import type { Page } from 'playwright-core';
import { afterEach, beforeAll, describe, expect, it, inject } from 'vitest';
import { solidJpeg, type Rgb } from '../standin/families/snapshotFixtures/pictures';
import { DEMO, pageUrl, signInAs, toastsGone } from './harness/app';
import { chromiumPages } from './harness/browser';
import { createPreviewSpace, publishSpace, type PreviewSpace } from './harness/previewSpace';
import { screenshotDialog, setDisplayMedia, SNAPSHOT_LINKS, stubDisplayMedia, toastShown } from './harness/snapshots';
import { standin } from './harness/standinControl';

// The Screenshots tab: stored snapshots as thumbnails, the viewer with its
// steps and keys, deletion, the public page, and uploads that land while the
// viewer is open.

const openPage = chromiumPages();
let space: PreviewSpace;
let page: Page;
const files: { id: string; fileName: string }[] = [];

async function upload(fileName: string, colour: Rgb): Promise<{ id: string; fileName: string }> {
  const form = new FormData();
  form.append('file', new Blob([new Uint8Array(solidJpeg(320, 180, colour))], { type: 'image/jpeg' }), fileName);
  form.append('fileType', 'screenshot');
  form.append('entityId', 'user-demo');
  form.append('entityName', DEMO.name);
  form.append('userResourceId', space.ids.refused);
  const answer = await fetch(`${inject('standinOrigin')}/api/v1/uploadFile`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${await standin.session(DEMO.email)}` },
    body: form,
  });
  if (!answer.ok) throw new Error(`upload answered ${answer.status}`);
  return ((await answer.json()) as { data: { id: string; fileName: string }[] }).data[0];
}

beforeAll(async () => {
  space = await createPreviewSpace('Gallery', { refused: SNAPSHOT_LINKS.refused });
  for (const [name, colour] of [
    ['first.jpg', [200, 40, 40]],
    ['second.jpg', [40, 200, 40]],
    ['third.jpg', [40, 40, 200]],
  ] as [string, Rgb][]) {
    files.push(await upload(name, colour));
  }
  ({ page } = await openPage({ forWholeFile: true }));
  await stubDisplayMedia(page);
  await signInAs(page, DEMO);
});

afterEach(async () => {
  await standin.clearScripts();
  await toastsGone(page);
});

const tiles = () => page.locator('.snapshot-gallery-tile:not(.snapshot-gallery-tile--pending)');
const viewer = () => page.locator('.snapshot-viewer');
const viewerTitle = () => viewer().locator('.snapshot-viewer-title');
const viewerImage = () => viewer().locator('img.snapshot-viewer-image');

async function openTab(path = `/open-space/${space.spaceId}/${space.ids.refused}`) {
  await page.goto(pageUrl(path));
  await page.getByRole('tab', { name: '5. Screenshots' }).click();
}

describe('the gallery', () => {
  it('steps through every stored file in the viewer, one whose thumbnail failed included', async () => {
    // The second file's thumbnail address fails once; the viewer's own request later succeeds.
    await standin.script({ method: 'GET', path: `/api/v1/file/previewUrl/${files[1].id}`, status: 500, body: { error: 'down' }, times: 1 });
    await openTab();
    await expect.poll(() => tiles().count()).toBe(2);
    expect(await tiles().locator('img').evaluateAll((imgs) => imgs.map((img) => img.getAttribute('alt')))).toEqual(['first.jpg', 'third.jpg']);

    await tiles().first().click();
    await viewerImage().waitFor();
    expect(await viewerTitle().textContent()).toBe('first.jpg');
    expect(await viewer().getByRole('button', { name: 'Previous screenshot' }).isDisabled()).toBe(true);
    await viewer().getByRole('button', { name: 'Next screenshot' }).click();
    await expect.poll(() => viewerTitle().textContent()).toBe('second.jpg');
    await page.keyboard.press('ArrowRight');
    await expect.poll(() => viewerTitle().textContent()).toBe('third.jpg');
    expect(await viewer().getByRole('button', { name: 'Next screenshot' }).isDisabled()).toBe(true);
    await page.keyboard.press('ArrowLeft');
    await expect.poll(() => viewerTitle().textContent()).toBe('second.jpg');
    await page.keyboard.press('Escape');
    await viewer().waitFor({ state: 'detached' });
  });

  it('keeps title and image together when steps are pressed faster than their answers', async () => {
    await openTab();
    await expect.poll(() => tiles().count()).toBe(3);
    await tiles().first().click();
    await viewerImage().waitFor();
    await standin.script({ method: 'GET', path: `/api/v1/file/previewUrl/${files[1].id}`, delayMs: 600, times: 1 });
    const late = page.waitForResponse((answer) => answer.url().includes(`/file/previewUrl/${files[1].id}`));
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    // The first press's answer lands after the second's and changes nothing: the last press decides both.
    await late;
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const shown = async () => [await viewerTitle().textContent(), ((await viewerImage().getAttribute('src')) ?? '').includes(encodeURIComponent(files[2].id))];
    await expect.poll(shown).toEqual(['third.jpg', true]);
    await page.keyboard.press('Escape');
    await viewer().waitFor({ state: 'detached' });
  });

  it('adds the tile of an upload that lands while the viewer is open, leaving the viewer as it was', async () => {
    await page.goto(pageUrl(`/open-space/${space.spaceId}/${space.ids.refused}`));
    await setDisplayMedia(page, 'quadrants');
    await page.getByRole('button', { name: 'Expand panel' }).click();
    await page.getByRole('tab', { name: '5. Screenshots' }).click();
    await expect.poll(() => tiles().count()).toBeGreaterThanOrEqual(3);
    const before = await tiles().count();
    await page.getByRole('button', { name: 'Screenshot', exact: true }).click();
    await screenshotDialog(page).waitFor();
    await standin.script({ method: 'POST', path: '/api/v1/uploadFile', delayMs: 1500, times: 1 });
    await screenshotDialog(page).getByRole('button', { name: 'Save' }).click();
    await screenshotDialog(page).waitFor({ state: 'detached' });
    await tiles().first().click();
    await viewerImage().waitFor();
    const shown = { title: await viewerTitle().textContent(), src: await viewerImage().getAttribute('src') };
    await toastShown(page, 'Annotated screenshot saved successfully!');
    await expect.poll(() => tiles().count()).toBe(before + 1);
    expect({ title: await viewerTitle().textContent(), src: await viewerImage().getAttribute('src') }).toEqual(shown);
    await viewer().getByRole('button', { name: 'Close' }).click();
    await viewer().waitFor({ state: 'detached' });
  });

  it('deletes a file after its confirmation and lists the rest', async () => {
    await openTab();
    const tile = tiles().filter({ has: page.locator('img[alt="first.jpg"]') });
    await tile.hover();
    await tile.getByRole('button', { name: 'Delete snapshot' }).click();
    const confirmation = page.getByRole('dialog', { name: 'Delete Screenshot' });
    await confirmation.getByText('Are you sure you want to delete "first.jpg"? This action cannot be undone.').waitFor();
    expect(await viewer().count()).toBe(0);
    await standin.clearRequests();
    await confirmation.getByRole('button', { name: 'Delete' }).click();
    await expect.poll(() => tile.count()).toBe(0);
    const calls = await standin.serviceCalls();
    expect(calls.indexOf(`DELETE /deleteFile?id=${files[0].id}`)).toBeGreaterThanOrEqual(0);
    expect(calls.indexOf(`GET /getFiles/${space.ids.refused}`)).toBeGreaterThan(calls.indexOf(`DELETE /deleteFile?id=${files[0].id}`));
  });

  it('shows the public page through the share token, with no delete buttons', async () => {
    await page.goto(pageUrl(`/open-space/${space.spaceId}/${space.ids.refused}`));
    await page.getByRole('button', { name: 'Quick Mark (Timestamp Only)' }).click();
    await toastShown(page, 'Timestamp marked! Check snapshots to capture.');
    const token = await publishSpace(space.spaceId);
    await standin.clearRequests();
    // The marks live in the page; a link opened inside it keeps them.
    await page.evaluate((path) => {
      window.history.pushState({}, '', path);
      window.dispatchEvent(new PopStateEvent('popstate'));
    }, `/public/spaces/${space.spaceId}/${space.ids.refused}?token=${token}`);
    await page.getByRole('tab', { name: '5. Screenshots' }).click();
    await expect.poll(() => tiles().count()).toBeGreaterThan(0);
    await page.locator('.snapshot-gallery-tile--pending').waitFor();
    expect(await page.getByRole('button', { name: /Delete snapshot|Delete pending marker/ }).count()).toBe(0);
    const calls = await standin.serviceCalls();
    expect(calls).toContain(`GET /getFiles/public/${space.ids.refused}/?token=${encodeURIComponent(token)}`);
    expect(calls.some((c) => c.startsWith('GET /file/previewUrl/public/'))).toBe(true);
  });
});
