import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { DEMO, pageUrl, signInAs, toastsGone } from './harness/app';
import { chromiumPages } from './harness/browser';
import { createPreviewSpace, routeOutsideScripts, type PreviewSpace } from './harness/previewSpace';
import { captureBox, dialogPicture, displayMediaCalls, near, screenshotDialog, setDisplayMedia, SNAPSHOT_LINKS, stubDisplayMedia, toastShown, withoutCovers, type DisplayMedia } from './harness/snapshots';
import { standin } from './harness/standinControl';

// Snapshots in the browser: the tab's display stream, or the page's own
// rendering when the stream is refused or missing, the video cover and the
// PDF page, and the capture requests of the Screenshots tab.

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
let space: PreviewSpace;
let page: Page;

beforeAll(async () => {
  space = await createPreviewSpace('Snapshots', SNAPSHOT_LINKS);
  ({ page } = await openPage({ forWholeFile: true }));
  await stubDisplayMedia(page);
  await routeOutsideScripts(page);
  await signInAs(page, DEMO);
});

afterEach(async (context) => {
  if (context.task.result?.state === 'fail') await page.screenshot({ path: join(shotsDir, `snapshot-capture-failed-${context.task.name.slice(0, 40)}.png`) });
  await standin.clearScripts();
});

/** Opens a resource afresh, with the screen-capture request answering as asked. */
async function open(name: keyof typeof SNAPSHOT_LINKS, media: DisplayMedia, { wide = true } = {}): Promise<Page> {
  await page.goto(pageUrl(`/open-space/${space.spaceId}/${space.ids[name]}`));
  await page.locator('.content-preview').waitFor();
  await setDisplayMedia(page, media);
  if (wide) await page.getByRole('button', { name: 'Expand panel' }).click();
  return page;
}

/** Makes the fake video player ready, as the site's player would once it has loaded. */
async function playerReady(page: Page) {
  const players = () => page.evaluate(() => (window as unknown as { __videoPlayers?: { players: unknown[] } }).__videoPlayers?.players.length ?? 0);
  await expect.poll(players).toBeGreaterThan(0);
  await page.evaluate(() => (window as unknown as { __videoPlayers: { last(): { fireReady(): void } } }).__videoPlayers.last().fireReady());
}

const errorToasts = (page: Page) => page.locator('[data-rht-toaster] [role="status"]').filter({ hasText: /Failed to capture|Please allow|unexpected error|not supported/ });

describe('the browser routes', () => {
  it('takes the tab stream of the preview, 3840 wide in its proportions, and stops the stream', async () => {
    const page = await open('quadrants', 'quadrants');
    await page.getByRole('button', { name: 'Screenshot', exact: true }).click();
    await screenshotDialog(page).waitFor();
    await toastShown(page, 'Screenshot captured. You can now annotate it.');
    const picture = await dialogPicture(page);
    const rect = await captureBox(page);
    expect(picture.width).toBe(3840);
    expect(picture.height).toBe(Math.round(3840 / (rect.width / rect.height)));
    expect(await displayMediaCalls(page)).toBe(1);
    // The dialog hides the page from the accessibility tree; the button is there, ready again.
    expect(await page.locator('.content-preview-screenshot').evaluate((b: HTMLButtonElement) => [b.textContent, b.disabled])).toEqual(['Screenshot', false]);
  });

  it('renders the preview itself when the stream is refused, without an error', async () => {
    const page = await open('refused', 'refuses', { wide: false });
    await page.getByRole('button', { name: 'Capture Screenshot' }).click();
    await screenshotDialog(page).waitFor();
    await toastShown(page, 'Screenshot captured. You can now annotate it.');
    expect(await errorToasts(page).count()).toBe(0);
    expect((await dialogPicture(page)).width).toBe(3840);
  });

  it('says the permission was refused when the rendering comes out blank too', async () => {
    // A page of another origin in the frame: the page cannot draw it, so its rendering is blank.
    const page = await open('quadrants', 'refuses');
    await page.getByRole('button', { name: 'Screenshot', exact: true }).click();
    await toastShown(page, 'Please allow screen capture permission to take a screenshot');
    expect(await screenshotDialog(page).count()).toBe(0);
    await page.getByRole('button', { name: 'Screenshot', exact: true }).waitFor();
  });

  // pdf.js draws a page 3840 × 4969 in the page, and the test reads that picture back: on a busy machine past thirty seconds.
  it('takes the PDF page through pdf.js, 3840 wide in the page proportions', { timeout: 60_000 }, async () => {
    const page = await open('pdf', 'absent');
    await page.getByRole('button', { name: 'Screenshot', exact: true }).click();
    await toastShown(page, 'Captured this PDF page. You can annotate or save.');
    const picture = await dialogPicture(page, [[0.1, 0.1]]);
    expect([picture.width, picture.height]).toEqual([3840, Math.floor((3840 * 792) / 612)]);
    // The first page's own colour.
    expect(near(picture.pixels[0], [40, 200, 90], 12)).toBe(true);
  });

  it('takes the high-quality cover of a video whose largest one is the placeholder', async () => {
    const page = await open('cover', 'absent');
    await playerReady(page);
    await page.getByRole('button', { name: 'Screenshot', exact: true }).click();
    await toastShown(page, 'Captured video cover image (desktop). You can annotate or save.');
    const picture = await dialogPicture(page, [[0.5, 0.5]]);
    const rect = await captureBox(page);
    expect([picture.width, picture.height]).toEqual([3840, Math.round(3840 / (rect.width / rect.height))]);
    expect(near(picture.pixels[0], [250, 140, 20], 24)).toBe(true);
  });

  it('fails a video with no cover whose rendering is blank, and resumes it', async () => {
    await withoutCovers('noCovers001');
    const page = await open('coverless', 'absent');
    await playerReady(page);
    await page.evaluate(() => (window as unknown as { __videoPlayers: { last(): { playVideo(): void } } }).__videoPlayers.last().playVideo());
    await page.getByRole('button', { name: 'Screenshot', exact: true }).click();
    await toastShown(page, 'Failed to capture screenshot: Unable to capture visible iframe frame in this runtime');
    expect(await screenshotDialog(page).count()).toBe(0);
    expect(await page.evaluate(() => (window as unknown as { __videoPlayers: { last(): { state: number } } }).__videoPlayers.last().state)).toBe(1);
  });

  it('asks for a player that is not ready yet', async () => {
    const page = await open('cover', 'absent');
    await page.getByRole('button', { name: 'Screenshot', exact: true }).click();
    await toastShown(page, 'Video player not ready. Please try again.');
  });
});

describe('capture requests from the Screenshots tab', () => {
  async function markAndOpenTab(page: Page) {
    await page.getByRole('button', { name: 'Quick Mark (Timestamp Only)' }).click();
    await toastShown(page, 'Timestamp marked! Check snapshots to capture.');
    await toastsGone(page);
    await page.getByRole('tab', { name: '5. Screenshots' }).click();
    const tile = page.locator('.snapshot-gallery-tile--pending');
    await tile.waitFor();
    return tile;
  }

  it('captures once for one click, and the mark goes after its capture', async () => {
    const page = await open('refused', 'quadrants', { wide: false });
    const tile = await markAndOpenTab(page);
    expect(await tile.locator('.snapshot-gallery-time').textContent()).toBe('0:00');
    expect(await tile.textContent()).toMatch(/Marked at /);
    await tile.getByRole('button', { name: '📸 Capture Now' }).click();
    await screenshotDialog(page).waitFor();
    await expect.poll(() => tile.count()).toBe(0);
    expect(await displayMediaCalls(page)).toBe(1);
    expect(await page.getByText('Already capturing. Please wait.').count()).toBe(0);
  });

  it('removes the mark when its capture fails', async () => {
    const page = await open('refused', 'refuses', { wide: false });
    // The page's renderer cannot load: the rendering fails after the refused stream.
    await page.route(/html2canvas/, (route) => route.abort());
    const tile = await markAndOpenTab(page);
    await tile.getByRole('button', { name: '📸 Capture Now' }).click();
    await toastShown(page, 'Please allow screen capture permission to take a screenshot');
    await expect.poll(() => tile.count()).toBe(0);
  });

  it('leaves a mark of another resource alone', async () => {
    const page = await open('refused', 'quadrants');
    const tile = await markAndOpenTab(page);
    await page.locator('.content-preview').getByRole('button', { name: 'Directory' }).click();
    await page.locator('.resource-directory-row').filter({ hasText: SNAPSHOT_LINKS.quadrants.title }).getByRole('link').click();
    await page.locator('.webpage-preview-iframe').waitFor();
    await page.getByRole('tab', { name: '5. Screenshots' }).click();
    await tile.getByRole('button', { name: '📸 Capture Now' }).click();
    // A capture would have begun within the click, its button reading "Capturing...".
    expect(await page.getByRole('button', { name: 'Screenshot', exact: true }).isEnabled()).toBe(true);
    expect(await displayMediaCalls(page)).toBe(0);
    expect(await tile.count()).toBe(1);
    expect(await screenshotDialog(page).count()).toBe(0);
  });
});
