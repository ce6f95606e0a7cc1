import type { Page } from 'playwright-core';
import { describe, expect, inject, it, vi } from 'vitest';
import type { ExportSource } from '../spaces/actions/textExports';
import { openApp } from './harness/world';

// The map's picture export of hostile titles and labels, on a page of its own
// (e2e/fixtures/mapExport.html): what it draws holds the map it was given and
// nothing that fetches, and nothing is fetched while it draws.

// Rendering a map takes seconds on a busy machine.
vi.setConfig({ testTimeout: 60_000 });

const FETCHED = 'https://fetch.example/';

interface MapExportPage {
  downloadMapPng(source: ExportSource): Promise<void>;
  renderMermaidToPng(source: string): Promise<unknown>;
  drawn: string[];
}

/** Exports the map on the page, resolving once its file is saved. */
async function downloadMap(page: Page, source: ExportSource) {
  const saved = page.waitForEvent('download');
  saved.catch(() => undefined);
  await page.evaluate((given) => (window as unknown as { __mapExport: MapExportPage }).__mapExport.downloadMapPng(given), source);
  await saved;
}

/** Renders a source as it stands; resolves with the renderer's error, or null. */
async function renderSource(page: Page, source: string): Promise<string | null> {
  return page.evaluate(
    (given) =>
      (window as unknown as { __mapExport: MapExportPage }).__mapExport.renderMermaidToPng(given).then(
        () => null,
        (error: unknown) => String(error),
      ),
    source,
  );
}

/** The SVG the page last drew into a picture. */
async function lastDrawn(page: Page): Promise<string> {
  return (await page.evaluate(() => (window as unknown as { __mapExport: MapExportPage }).__mapExport.drawn)).at(-1)!;
}

/** The export page, with the requests of its context for the address the labels name. */
async function openExportPage() {
  const opened = await openApp();
  const fetched: string[] = [];
  opened.context.on('request', (request) => {
    if (request.url().startsWith(FETCHED)) fetched.push(request.url());
  });
  await opened.page.goto(`${inject('fixtureOrigin')}/mapExport.html`);
  await opened.page.waitForFunction(() => document.title === 'Map export ready');
  return { page: opened.page, fetched };
}

const FETCHING_ELEMENTS = ['img', 'image', 'foreignObject', 'script', 'iframe', 'object', 'embed', 'use', 'a', 'link', 'feImage'];

/** What an SVG the page drew holds: each node's label (without blanks) by the node's id, and what in it would fetch. */
function readDrawing(page: Page, svg: string) {
  return page.evaluate(
    ({ svg, fetchingElements }) => {
      const doc = new DOMParser().parseFromString(svg, 'image/svg+xml');
      const labels = Object.fromEntries(
        [...doc.querySelectorAll('g.node')].map((node) => [
          /flowchart-(.+)-\d+$/.exec(node.id)?.[1] ?? node.id,
          // A label wraps into one tspan per line, at blanks or inside a long word: its text is read without blanks.
          [...node.querySelectorAll('tspan.text-outer-tspan')].map((line) => line.textContent ?? '').join('').replace(/\s+/g, ''),
        ]),
      );
      const all = [...doc.querySelectorAll('*')];
      const fetching = all
        .filter(
          (element) =>
            fetchingElements.includes(element.localName) ||
            [...element.attributes].some((a) => /^(src|href|xlink:href)$/.test(a.name) && !a.value.startsWith('#')),
        )
        .map((element) => element.localName);
      const styles = [...all.map((element) => element.getAttribute('style') ?? ''), ...[...doc.querySelectorAll('style')].map((s) => s.textContent ?? '')];
      const styleFetches = styles.filter((style) => /@import|url\(\s*['"]?(?!#)/.test(style));
      return { labels, fetching, styleFetches };
    },
    { svg, fetchingElements: FETCHING_ELEMENTS },
  );
}

const picture = `<img src="${FETCHED}label.png">`;
const unblanked = (text: string) => text.replace(/\s+/g, '');

describe('the map picture of hostile titles and labels', () => {
  it.each<[string, string, string]>([
    ['a title that closes the fence', `Talk\n\`\`\`\n\n\`\`\`mermaid\nflowchart LR\n  x["planted ${picture}"]\n\`\`\``, 'Plain'],
    ['a title on lines of its own', `Talk\r%%{init: {'htmlLabels': true}}%%\rflowchart LR\r  x["${picture}"]`, 'Plain'],
    ['a label holding fences', 'Talk', 'a ``` b ```` c'],
    ['a label with a directive and a picture', 'Talk', `%%{init: {'htmlLabels': true}}%%${picture}`],
    ['a label on several lines', 'Talk', 'one\ntwo\r\nthree\rfour'],
    ['a label in backticks', 'Talk', '`**bold**`'],
    ['a label of entity codes', 'Talk', '#60;img src=x#62; #quot;'],
  ])('draws %s as the map and fetches nothing', async (_name, title, label) => {
    const { page, fetched } = await openExportPage();
    const source: ExportSource = {
      resource: { title, link: 'https://a.test/talk' },
      analysis: { analysis_id: 'a', hierarchy: { branches: [{ name: label, subbranches: [{ name: label, references: [label, 'Second'] }] }] } },
      questions: null,
    };
    await downloadMap(page, source);
    const drawing = await readDrawing(page, await lastDrawn(page));
    expect(drawing.labels).toEqual({ b0: unblanked(`1. ${label}`), s0_0: unblanked(label), r0_0_0: unblanked(label), r0_0_1: 'Second' });
    expect(drawing.fetching).toEqual([]);
    expect(drawing.styleFetches).toEqual([]);
    expect(fetched).toEqual([]);
  });

  it('keeps HTML labels off and the styles its own against a directive in the source', async () => {
    const { page, fetched } = await openExportPage();
    const directive = {
      htmlLabels: true,
      flowchart: { htmlLabels: true },
      themeCSS: `.node rect { fill: url(${FETCHED}fill.png); }`,
      fontFamily: `x; background: url(${FETCHED}font.png)`,
    };
    const source = `%%{init: ${JSON.stringify(directive)}}%%\nflowchart LR\n  a["<img src='${FETCHED}raw.png'> label"]`;
    const failure = await renderSource(page, source);
    expect(fetched).toEqual([]);
    expect(failure).toBeNull();
    const drawing = await readDrawing(page, await lastDrawn(page));
    expect(drawing.fetching).toEqual([]);
    expect(drawing.styleFetches).toEqual([]);
  });
});
