// @vitest-environment node
// Drawing one page of the gallery in chromium: 50 cards and 50 list rows of a
// space served by the stand-in, in the stand-in build of the page, once for a
// mix of every kind of link (videos, posts and documents embed or preview
// themselves) and once for web pages only. Each pass switches the view, so a
// figure holds drawing the new view and removing the old one; the page itself
// times the click to React's render, to the laid-out page and to the next
// frame. Run by bench/gallery/run.sh, inside a network namespace of its own.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, bench, describe } from 'vitest';
import { startStandin, type Standin } from '../../web/standin/server';
import { median, openSignedInPage, p95, type SignedInPage } from '../browser/pageBench';
import { PAGE_ORIGIN } from '../../web/e2e/harness/pageServer';
import { PAGES_ONLY, sampleResources } from './sampleResources';

type Samples = Record<'cards' | 'rows', { render: number[]; layout: number[]; frame: number[] }>;
const fresh = (): Samples => ({ cards: { render: [], layout: [], frame: [] }, rows: { render: [], layout: [], frame: [] } });
const samples: Record<string, Samples> = { 'every kind': fresh(), 'web pages only': fresh() };
const SPACES: Record<string, string> = { 'every kind': 'space-bench', 'web pages only': 'space-bench-pages' };
let standin: Standin;
let signedIn: SignedInPage;
let page: Page;

beforeAll(async () => {
  standin = await startStandin({ port: 8787 });
  for (const [kinds, spaceId] of Object.entries(SPACES)) {
    const resources = sampleResources(50, 12, 7, kinds === 'web pages only' ? PAGES_ONLY : undefined);
    standin.state.scripts.add({ method: 'GET', path: `/api/v1/spaces/${spaceId}`, body: { id: spaceId, title: kinds, user: { id: 'user-demo' }, resources } });
    standin.state.scripts.add({ method: 'GET', path: `/api/v1/spaces/${spaceId}/playlists`, body: [] });
  }
  signedIn = await openSignedInPage();
  ({ page } = signedIn);
}, 60_000);

async function openSpace(kinds: string): Promise<void> {
  await page.goto(`${PAGE_ORIGIN}/open-space/${SPACES[kinds]}`);
  await page.locator('.resource-card').nth(49).waitFor();
}

afterAll(async () => {
  const figure = (values: number[]) => `median ${median(values).toFixed(1)} ms, p95 ${p95(values).toFixed(1)} ms`;
  for (const [kinds, views] of Object.entries(samples)) {
    for (const [what, { render, layout, frame }] of Object.entries(views)) {
      if (render.length === 0) continue;
      console.log(
        `${kinds}, draw 50 ${what} (${render.length} passes): rendered ${figure(render)}; laid out ${figure(layout)}; next frame ${figure(frame)}`,
      );
    }
  }
  await signedIn?.close();
  await standin?.close();
});

/** Switches the view in the page and times it there. */
async function switchView(kinds: string, to: 'cards' | 'rows'): Promise<void> {
  const timing = await page.evaluate(async (target) => {
    const button = document.querySelector<HTMLElement>(`[aria-label="${target === 'rows' ? 'List view' : 'Grid view'}"]`)!;
    const start = performance.now();
    button.click();
    // React renders the click's update in a microtask queued before this one.
    await Promise.resolve();
    const rendered = performance.now();
    void document.body.offsetHeight;
    const laidOut = performance.now();
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const drawn = document.querySelectorAll(target === 'rows' ? '.leaderboard-item' : '.resource-card').length;
    return { render: rendered - start, layout: laidOut - start, frame: performance.now() - start, drawn };
  }, to);
  if (timing.drawn !== 50) throw new Error(`drew ${timing.drawn} ${to}, not 50`);
  const into = samples[kinds][to];
  into.render.push(timing.render);
  into.layout.push(timing.layout);
  into.frame.push(timing.frame);
}

describe('drawing a page of the gallery', () => {
  for (const kinds of Object.keys(SPACES)) {
    bench(
      `${kinds}: list view of 50 rows, then grid view of 50 cards`,
      async () => {
        await switchView(kinds, 'rows');
        await switchView(kinds, 'cards');
      },
      { iterations: 40, time: 0, warmupIterations: 5, setup: () => openSpace(kinds) },
    );
  }
});
