import { join } from 'node:path';
import type { Frame, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { inject } from 'vitest';
import { FRAME_SANDBOX } from '../foundation/frames';
import { DEMO, currentPath, expectToast, pageUrl, signInAs, toastsGone, waitForPath } from './harness/app';
import { chromiumPages, pauseClock } from './harness/browser';
import { createPreviewSpace, publishSpace, routeOutsideScripts, type PreviewSpace } from './harness/previewSpace';
import { standin } from './harness/standinControl';

// The content preview of every kind against the fixture providers: the
// stand-in serves the documents, notes, viewer, Quillfern posts, web pages and
// PDF, the stand-in build carries the same-origin pages, and the outside
// scripts are our stubs.

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const S = `${inject('standinOrigin')}/fixtures`;
const OWN = pageUrl('/fixtures');
const DRIVE_ID = '1AbCdEfGhIjKlMnOpQrStUvWxYz012345';

const LINKS = {
  video: { title: 'Tides, explained', url: 'https://www.youtube.com/watch?v=Nn3Tq8VbQ2s' },
  page: { title: 'Tide tables', url: `${S}/pages/tide-tables.html` },
  chat: { title: 'A chat on tides', url: `${S}/chatgpt.com/share/tides-chat` },
  pdf: { title: 'Tidal harmonics', url: `${S}/papers/tidal-harmonics.pdf` },
  code: { title: 'Tide predictor', url: `${S}/github.com/acme/tides/blob/main/predict.py` },
  doc: { title: 'Tide notes (document)', url: `${S}/docs.google.com/document/d/tides-doc/edit` },
  drive: { title: 'Tide gauge file', url: `https://drive.google.com/file/d/${DRIVE_ID}/view` },
  notes: { title: 'Tide notes', url: `${S}/notion.so/acme/Tide-notes-0123` },
  quill: { title: 'A Quillfern post on tides', url: `${S}/app.quillfern.com/posts/tides` },
  post: { title: 'A post on tides', url: 'https://x.com/tides/status/1234567890' },
  network: { title: 'A network post on tides', url: 'https://www.linkedin.com/posts/tides-activity-1234567890123456789-abcd' },
  refused: { title: 'A page that refuses', url: `${OWN}/refused.html` },
  extracted: { title: 'A refusing page with its text', url: `${OWN}/refused.html?extracted` },
  failedExtraction: { title: 'A refusing page whose extraction failed', url: `${OWN}/refused.html?failed` },
  readable: { title: 'A readable page of ours', url: `${OWN}/readable.html` },
  object: { title: 'A broken link', url: '[object Object]' },
};

let page: Page;
let space: PreviewSpace;

beforeAll(async () => {
  await standin.reset();
  space = await createPreviewSpace('Tides', LINKS);
  ({ page } = await openPage({ forWholeFile: true, clock: true }));
  await routeOutsideScripts(page);
  await signInAs(page, DEMO);
});

afterAll(async () => {
  await standin.reset();
});

const preview = () => page.locator('.content-preview');

const rows = () => preview().locator('.resource-directory-row');
const row = (name: keyof typeof LINKS) => rows().filter({ has: page.getByRole('link', { name: LINKS[name].title, exact: true }) });
const spacePath = () => `/open-space/${space.spaceId}/`;

/** Opens a resource, from the directory when the space is open already (as a reader would, and without loading the page again). */
async function visit(name: keyof typeof LINKS) {
  await page.clock.resume();
  const path = `${spacePath()}${space.ids[name]}`;
  if (currentPath(page).startsWith(spacePath()) && currentPath(page) !== path) {
    if ((await rows().count()) === 0) await preview().getByRole('button', { name: 'Directory' }).click();
    await row(name).getByRole('link').click();
    await waitForPath(page, path);
  } else if (currentPath(page) !== path) {
    await page.goto(pageUrl(path));
  }
  await preview().waitFor();
}

async function frameAttributes(selector: string) {
  return preview()
    .locator(selector)
    .evaluate((frame: HTMLIFrameElement) => ({
      title: frame.title,
      className: frame.className,
      sandbox: frame.getAttribute('sandbox'),
      src: frame.getAttribute('src'),
    }));
}

async function openDirectory(name: keyof typeof LINKS) {
  await visit(name);
  if ((await rows().count()) === 0) await preview().getByRole('button', { name: 'Directory' }).click();
  await rows().first().waitFor();
}

/**
 * Waits until the frame of the preview that the selector names has loaded its
 * address, whatever its origin. A frame moving to another origin's process has
 * no content frame for a moment, so it is asked for until it has one; and a
 * new frame's first document is the empty page, loaded at once, so a frame
 * still on it has not begun loading its own.
 */
async function frameLoaded(selector: string) {
  let frame: Frame | null = null;
  await expect
    .poll(async () => {
      frame = (await (await preview().locator(selector).elementHandle())?.contentFrame()) ?? null;
      return frame === null || frame.url() === 'about:blank' ? null : frame;
    })
    .not.toBeNull();
  await frame!.waitForLoadState('load', { timeout: 10_000 });
}

describe('the preview of each kind', () => {
  it.each<[keyof typeof LINKS, string, string, { title: string; className: string; sandbox: string | null; src: string }]>([
    ['page', 'webpage-preview-container', 'iframe', { title: 'Webpage Preview', className: 'webpage-preview-iframe', sandbox: FRAME_SANDBOX.webPage, src: LINKS.page.url }],
    ['chat', 'webpage-preview-container', 'iframe', { title: 'Webpage Preview', className: 'webpage-preview-iframe', sandbox: FRAME_SANDBOX.webPage, src: LINKS.chat.url }],
    ['pdf', 'pdf-container', 'iframe', { title: 'Content Preview', className: 'preview-iframe pdf-preview', sandbox: FRAME_SANDBOX.pdf, src: LINKS.pdf.url }],
    [
      'code',
      'pdf-container',
      'iframe',
      {
        title: 'GitHub File Preview',
        className: 'preview-iframe github-preview',
        sandbox: FRAME_SANDBOX.codeFile,
        src: `${S}/viewer?url=${encodeURIComponent(`${S}/raw.githubusercontent.com/acme/tides/main/predict.py`)}&embedded=true`,
      },
    ],
    [
      'doc',
      'google-doc-container',
      'iframe',
      { title: 'Google Document Preview', className: 'google-doc-preview', sandbox: FRAME_SANDBOX.document, src: `${S}/docs.google.com/document/d/tides-doc/preview` },
    ],
    [
      'drive',
      'google-doc-container',
      'iframe',
      { title: 'Google Document Preview', className: 'google-doc-preview', sandbox: FRAME_SANDBOX.document, src: `https://drive.google.com/file/d/${DRIVE_ID}/preview` },
    ],
    [
      'notes',
      'notion-container',
      'iframe',
      { title: 'Notion Page Preview', className: 'notion-preview', sandbox: FRAME_SANDBOX.notesPage, src: `${S}/notes/Tide-notes-0123?v=embed` },
    ],
    [
      'quill',
      'webpage-preview-container',
      'iframe',
      { title: 'Webpage Preview', className: 'webpage-preview-iframe', sandbox: FRAME_SANDBOX.quillPost, src: LINKS.quill.url },
    ],
  ])('frames a %s link in .%s', async (name, container, frame, expected) => {
    await visit(name);
    const frameSelector = `.${container} ${frame}`;
    await expect.poll(() => frameAttributes(frameSelector)).toEqual(expected);
    // A frame's load ends "Loading preview...", a blocked provider's too.
    await frameLoaded(frameSelector);
    await expect.poll(() => preview().getByText('Loading preview...').count()).toBe(0);
  });

  it('shows the video player, the micro-blog post and the network post in their containers, each frame sandboxed', async () => {
    await visit('video');
    const player = preview().locator('.youtube-embed-container iframe');
    await player.waitFor();
    expect(await player.getAttribute('sandbox')).toBe(FRAME_SANDBOX.video);
    await visit('post');
    const post = preview().locator('.twitter-embed-container iframe[title="Post 1234567890"]');
    await post.waitFor();
    expect(await post.getAttribute('sandbox')).toBe(FRAME_SANDBOX.post);
    await page.frameLocator('.twitter-embed-container iframe').getByText('Stand-in post 1234567890').waitFor();
    await visit('network');
    const network = preview().locator('.linkedin-embed-container iframe');
    await network.waitFor();
    expect(await network.getAttribute('src')).toBe('https://www.linkedin.com/embed/feed/update/urn:li:activity:1234567890123456789');
    expect(await network.getAttribute('sandbox')).toBe(FRAME_SANDBOX.post);
  });

  it('shows nothing for a link that is an object printed as text', async () => {
    await visit('object');
    await page.getByRole('button', { name: 'Directory' }).waitFor();
    expect(await preview().locator('.content-preview-body').innerHTML()).toBe('');
  });

  it('fills the preview with the document fixture, as a user sees it', async () => {
    await visit('doc');
    await page.frameLocator('iframe[title="Google Document Preview"]').getByRole('heading', { name: 'Shared document' }).waitFor();
    await page.screenshot({ path: join(shotsDir, 'content-preview-document.png') });
  });
});

describe('a web page that refuses its frame', () => {
  const frame = () => preview().locator('iframe[title="Webpage Preview"]');
  const refused = () => preview().getByRole('heading', { name: 'Connection Refused' });

  /** Opens a resource from the directory with the page clock stopped, and waits until its frame has loaded. */
  async function openLoaded(name: keyof typeof LINKS) {
    await openDirectory('pdf');
    await pauseClock(page, 1000);
    // Each step ends before the test's own time-out, so a page that never shows fails with the step that waited.
    await row(name).getByRole('link').click({ timeout: 10_000 });
    await frame().waitFor({ timeout: 10_000 });
    await frameLoaded('iframe[title="Webpage Preview"]');
  }

  it('turns to the refused view 800 ms after a page of our origin loads reading "refused to connect"', async () => {
    await openLoaded('refused');
    await page.clock.runFor(790);
    expect(await frame().count()).toBe(1);
    await page.clock.runFor(20);
    await refused().waitFor();
    expect(await frame().count()).toBe(0);
    expect(await preview().getByRole('button', { name: 'Capture Screenshot' }).count()).toBe(1);
    expect(await preview().getByRole('button', { name: 'Quick Mark (Timestamp Only)' }).count()).toBe(1);
    await page.screenshot({ path: join(shotsDir, 'content-preview-refused.png') });
  });

  it.each<keyof typeof LINKS>(['readable', 'page'])('keeps the %s page framed after the check', async (name) => {
    await openLoaded(name);
    await page.clock.runFor(1000);
    expect(await frame().count()).toBe(1);
    expect(await refused().count()).toBe(0);
  });

  it('shows the extracted text as Markdown in place of the refused view, asked for once', async () => {
    const extractionPath = `/api/v1/resources/by-extraction/ext-${space.ids.extracted}`;
    await standin.script({
      method: 'GET',
      path: extractionPath,
      body: { extractionId: `ext-${space.ids.extracted}`, content: '# Tide tables\n\n| Port | High water |\n|---|---|\n| Harwich | 06:12 |' },
    });
    await standin.clearRequests();
    await openLoaded('extracted');
    await page.clock.runFor(800);
    const viewer = preview().locator('.markdown-viewer');
    await viewer.getByRole('heading', { name: 'Tide tables' }).waitFor();
    expect(await viewer.getByRole('cell', { name: 'Harwich' }).count()).toBe(1);
    expect(await refused().count()).toBe(0);
    await page.clock.runFor(2000);
    expect((await standin.requests()).filter((r) => r.url === extractionPath)).toHaveLength(1);
  });

  it('keeps the refused view when the extraction failed', async () => {
    const extractionPath = `/api/v1/resources/by-extraction/ext-${space.ids.failedExtraction}`;
    await standin.script({ method: 'GET', path: extractionPath, body: { content: 'Failed to extract content: the page answered 403' } });
    await standin.clearRequests();
    await openLoaded('failedExtraction');
    await page.clock.runFor(800);
    await refused().waitFor();
    await expect.poll(async () => (await standin.requests()).filter((r) => r.url === extractionPath).length).toBe(1);
    expect(await preview().locator('.markdown-viewer').count()).toBe(0);
    expect(await refused().count()).toBe(1);
  });
});

describe('the directory', () => {
  it('lists the resources with their status, marks the open one, and copies a link', async () => {
    await openDirectory('pdf');
    expect(await rows().count()).toBe(Object.keys(LINKS).length);
    expect(await row('pdf').getAttribute('class')).toContain('resource-directory-row--open');
    expect(await row('page').locator('.resource-directory-chip').textContent()).toBe('pending');
    await row('page').getByRole('button', { name: 'Copy link' }).click();
    await expectToast(page, 'Link copied');
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(LINKS.page.url);
    await toastsGone(page);
  });

  it('asks before deleting a resource for its owner', async () => {
    await openDirectory('pdf');
    await row('object').getByRole('button', { name: 'Delete resource' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete Resource' });
    await dialog.getByText('Are you sure you want to delete this resource? This cannot be undone.').waitFor();
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await dialog.waitFor({ state: 'hidden' });
    expect(await rows().count()).toBe(Object.keys(LINKS).length);
  });

  it('opens a row in place on a plain click, and leaves a Ctrl click to the browser', async () => {
    await openDirectory('pdf');
    const opened = page.context().waitForEvent('page');
    await row('doc').getByRole('link').click({ modifiers: ['ControlOrMeta'] });
    const tab = await opened;
    expect(new URL(tab.url()).pathname).toBe(`/open-space/${space.spaceId}/${space.ids.doc}`);
    await tab.close();
    expect(currentPath(page)).toBe(`/open-space/${space.spaceId}/${space.ids.pdf}`);

    await row('doc').getByRole('link').click();
    await waitForPath(page, `/open-space/${space.spaceId}/${space.ids.doc}`);
    await preview().locator('.google-doc-container iframe').waitFor();
  });

  it('keeps the public address and its token on the public page, with no delete', async () => {
    const token = await publishSpace(space.spaceId);
    const visitor = (await openPage()).page;
    await routeOutsideScripts(visitor);
    const query = `?token=${encodeURIComponent(token)}`;
    await visitor.goto(pageUrl(`/public/spaces/${space.spaceId}/${space.ids.pdf}${query}`));
    await visitor.locator('.content-preview').getByRole('button', { name: 'Directory' }).click();
    const link = visitor.locator('.resource-directory').getByRole('link', { name: LINKS.doc.title, exact: true });
    expect(await link.getAttribute('href')).toBe(`/public/spaces/${space.spaceId}/${space.ids.doc}${query}`);
    expect(await visitor.locator('.resource-directory').getByRole('button', { name: 'Delete resource' }).count()).toBe(0);
    await link.click();
    await waitForPath(visitor, `/public/spaces/${space.spaceId}/${space.ids.doc}${query}`);
  });
});
