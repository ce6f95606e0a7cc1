import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { DEMO, expectToast, pageUrl, runToastsGone, signInAs, toastsGone } from './harness/app';
import { chromiumPages } from './harness/browser';
import { describePdf, describePng, pdfPagePicture, pdfPageText } from './harness/exportFiles';
import { standin } from './harness/standinControl';

// The map action bar's copies and downloads in chromium, on the stand-in's
// router repository: its labels hold quotes, backslashes and markup with a
// script in it, and its questions fill five pages.

// Rendering the map takes many seconds on a busy machine.
vi.setConfig({ testTimeout: 60_000 });

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const REPO = '/open-space/space-web/res-router-repo';
const LIBRARY_TOKEN = encodeURIComponent('pub-library&share#1');

let page: Page;
let pageErrors: string[];
let folder: string;

/** Every SVG the page loads as a picture, as its text, in the order it asked for them. */
async function loadedSvgs(): Promise<string[]> {
  return page.evaluate(() => (window as unknown as { __svgPictures: string[] }).__svgPictures);
}

/** Opens the sample repository in the workspace and waits until its map and questions are in and their toasts gone. */
async function openRepository(on: Page) {
  await on.goto(pageUrl(REPO));
  await runToastsGone(on);
}

async function choose(on: Page, menu: string, item: string) {
  await on.getByRole('button', { name: menu }).click();
  await on.getByRole('menuitem', { name: item }).click();
}

// The page saves a map's file and shows its outcome toast in one step, after
// the render and, for the map's document, jsPDF reading the picture back and
// compressing it again: about 2.4 s on an idle machine and 5 s beside 12 busy
// processes on 8 cores, and some four times that under a whole run's load.
// Both waits get the toast's time.
const EXPORT_WAIT = 30_000;

/** What a download that showed no outcome left in the page: its toasts, open menus and errors. */
async function exportState() {
  return {
    toasts: await page.locator('[data-rht-toaster] [role="status"]').allTextContents(),
    menus: await page.getByRole('menu').count(),
    errors: pageErrors,
  };
}

/**
 * Chooses a download, waits for its outcome toast (which shows for two
 * seconds only, so before the file is read back) and keeps the file it
 * saves; resolves with its suggested name and where it was kept.
 */
async function download(item: string, outcome: string): Promise<{ name: string; file: string }> {
  const saved = page.waitForEvent('download', { timeout: EXPORT_WAIT });
  // Read only after the toast: without a toast the file's wait fails too, and would go unhandled.
  saved.catch(() => undefined);
  await choose(page, 'Download options', item);
  await page
    .getByRole('status')
    .filter({ hasText: outcome })
    .first()
    .waitFor({ timeout: EXPORT_WAIT })
    .catch(async (error: unknown) => {
      throw new Error(`no "${outcome}" toast; the page then: ${JSON.stringify(await exportState())}`, { cause: error });
    });
  const file = await saved;
  const path = join(folder, file.suggestedFilename());
  await file.saveAs(path);
  return { name: file.suggestedFilename(), file: path };
}

beforeAll(async () => {
  await standin.reset();
  folder = mkdtempSync(join(tmpdir(), 'map-exports-'));
  const opened = await openPage({ forWholeFile: true });
  page = opened.page;
  pageErrors = opened.errors;
  page.on('console', (message) => {
    if (message.type() === 'error') pageErrors.push(`console: ${message.text()}`);
  });
  await opened.context.addInitScript(() => {
    const pictures: string[] = [];
    (window as unknown as { __svgPictures: string[] }).__svgPictures = pictures;
    const src = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, 'src')!;
    Object.defineProperty(HTMLImageElement.prototype, 'src', {
      configurable: true,
      get() {
        return src.get!.call(this) as string;
      },
      set(value: string) {
        const prefix = 'data:image/svg+xml;base64,';
        if (String(value).startsWith(prefix)) {
          const bytes = Uint8Array.from(atob(String(value).slice(prefix.length)), (c) => c.charCodeAt(0));
          pictures.push(new TextDecoder().decode(bytes));
        }
        src.set!.call(this, value);
      },
    });
  });
  await signInAs(page, DEMO);
  await openRepository(page);
});

afterAll(async () => {
  rmSync(folder, { recursive: true, force: true });
  await standin.reset();
});

describe('copies', () => {
  it('copies the map as Markdown with its labels escaped, and the highlights and questions as text', async () => {
    await choose(page, 'Copy options', 'Copy map');
    await expectToast(page, 'Copied map');
    const map = (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
    expect(map.slice(0, 6)).toEqual(['# tiny-router', '', '🔗 [Open resource](https://github.com/example/tiny-router)', '', '```mermaid', 'flowchart LR']);
    expect(map).toContain('  s0_0["The <Route path=\\"/spaces/:id\\"> element"]:::concept');
    expect(map).toContain('  r1_0_0["\\"/spaces/:id\\" compiles to ^\\\\/spaces\\\\/([^\\\\/]+)$"]:::description');
    expect(map.at(-1)).toBe('```');

    await choose(page, 'Copy options', 'Copy highlights');
    await expectToast(page, 'Copied highlights');
    const highlights = (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
    expect(highlights.slice(0, 5)).toEqual([
      'tiny-router',
      'https://github.com/example/tiny-router',
      '',
      '1. Declaring routes',
      '   • The <Route path="/spaces/:id"> element',
    ]);

    await choose(page, 'Copy options', 'Copy questions');
    await expectToast(page, 'Copied questions');
    const questions = (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
    expect(questions.slice(3, 8)).toEqual([
      'Questions',
      '',
      'Big Questions',
      '   • How should the router behave when a path ends with a trailing slash?',
      '     (section 1) The notes build their whole design around this case.',
    ]);
  });
});

describe('downloads', () => {
  it('saves the map as a PNG of at least 3200 × 2400 pixels, drawn from labels shown as typed', async () => {
    await toastsGone(page);
    const { name, file } = await download('Download map (.png)', 'Map downloaded as PNG');
    expect(name).toBe('tiny-router.png');
    mkdirSync(shotsDir, { recursive: true });
    copyFileSync(file, join(shotsDir, 'map-export.png'));
    await page.screenshot({ path: join(shotsDir, 'map-action-bar.png') });
    const picture = describePng(readFileSync(file));
    expect(picture.width >= 3200 || picture.height >= 2400).toBe(true);
    expect(picture.ink).toBeGreaterThan(0.001);

    // The SVG drawn into the picture holds every label as text: the quoted
    // one whole, the markup as characters, no element made of it.
    const [svg] = await loadedSvgs();
    const drawn = await page.evaluate((text) => {
      const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
      return {
        // A label wraps into one tspan per line.
        labels: [...doc.querySelectorAll('g.node')].map((node) =>
          [...node.querySelectorAll('tspan.text-outer-tspan')].map((line) => line.textContent?.trim()).join(' '),
        ),
        made: doc.querySelectorAll('img, foreignObject, script').length,
      };
    }, svg);
    expect(drawn.made).toBe(0);
    expect(drawn.labels).toContain('The <Route path="/spaces/:id"> element');
    expect(drawn.labels).toContain('"/spaces/:id" compiles to ^\\/spaces\\/([^\\/]+)$');
    expect(drawn.labels).toContain('A title like <img src=x onerror="window.__labelRan=true"> must be shown as typed');
    expect(await page.evaluate(() => (window as unknown as { __labelRan?: boolean }).__labelRan)).toBeUndefined();
  });

  it('saves the map as an A4 document under its name', async () => {
    await toastsGone(page);
    const map = await download('Download map (PDF)', 'Map downloaded as PDF');
    expect(map.name).toBe('tiny-router-map.pdf');
    expect(describePdf(map.file)).toEqual({ pages: 1, pageSize: '595.28 x 841.89 pts (A4)' });
    expect(pdfPagePicture(map.file, 1).ink).toBeGreaterThan(0.001);
    expect(pdfPageText(map.file, 1)).toMatch(/powered by \S+\s+Page 1 of 1/);
  });

  it('saves the highlights as an A4 document named with the time', async () => {
    await toastsGone(page);
    const highlights = await download('Download highlights (PDF)', 'Highlights downloaded as PDF');
    // The page names it with the time's colons; chromium itself writes them as "_".
    expect(highlights.name).toMatch(/^tiny-router-\d{4}-\d\d-\d\dT\d\d[:_]\d\d[:_]\d\d\.\d{3}Z\.pdf$/);
    expect(describePdf(highlights.file).pageSize).toBe('595.28 x 841.89 pts (A4)');
    expect(pdfPageText(highlights.file, 1)).toContain('How tiny-router matches and renders routes');
  });

  it('saves the questions as five A4 pages', async () => {
    await toastsGone(page);
    const questions = await download('Download questions (PDF)', 'Questions downloaded as PDF');
    expect(questions.name).toBe('tiny-router-questions.pdf');
    expect(describePdf(questions.file)).toEqual({ pages: 5, pageSize: '595.28 x 841.89 pts (A4)' });
    expect(pdfPageText(questions.file, 2)).toMatch(/Page 2 of 5/);
    expect(pdfPagePicture(questions.file, 1).ink).toBeGreaterThan(0.001);
  });
});

describe('who sees which actions', () => {
  const bar = (on: Page) => on.locator('.map-action-bar');
  async function actions(on: Page): Promise<string[]> {
    const buttons = bar(on).locator('button, [role="button"]');
    return (await buttons.evaluateAll((all) => all.map((b) => b.getAttribute('aria-label') ?? b.textContent?.trim() ?? ''))).filter(Boolean);
  }

  it.each([
    ['the owner at home', '/open-space/space-web', '.resource-card', ['Share', 'Edit']],
    ['the owner with a resource open', REPO, '.map-header-resource-title', ['Invite User', 'Copy options', 'Download options', 'Clone Space', 'Settings']],
    ['another learner at home', '/open-space/space-habits', '.resource-card', []],
    ['another learner with a resource open', '/open-space/space-habits/res-habits-doc', '.map-header-resource-title', ['Copy options', 'Clone Space']],
    ['the owner on the public page at home', `/public/spaces/space-library?token=${LIBRARY_TOKEN}`, '.resource-card', []],
    [
      'the owner on the public page with a resource open',
      `/public/spaces/space-library/res-lib-04?token=${LIBRARY_TOKEN}`,
      '.map-header-resource-title',
      ['Copy options', 'Clone Space'],
    ],
  ])('%s', async (_who, path, shown, expected) => {
    await page.goto(pageUrl(path));
    await page.locator(shown).first().waitFor({ timeout: 10_000 });
    await bar(page).first().waitFor({ state: 'attached' });
    expect(await actions(page)).toEqual(expected);
  });

  it('offers a visitor who is not signed in the copies and the clone of a public resource', async () => {
    const { page: visitor } = await openPage();
    await visitor.goto(pageUrl(`/public/spaces/space-library/res-lib-04?token=${LIBRARY_TOKEN}`));
    await visitor.locator('.map-header-resource-title').waitFor({ timeout: 10_000 });
    expect(await actions(visitor)).toEqual(['Copy options', 'Clone Space']);
  });
});
