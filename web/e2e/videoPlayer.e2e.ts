import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { analysisRuns } from './harness/analysisRuns';
import { DEMO, currentPath, expectToast, pageUrl, signInAs, toastsGone, waitForPath } from './harness/app';
import { chromiumPages, pauseClock } from './harness/browser';
import { createPreviewSpace, routeOutsideScripts, type PreviewSpace } from './harness/previewSpace';
import { standin } from './harness/standinControl';

// The video player in the preview over a fake of the site's player: the
// page's loader gets our script in place of the site's, and the tests fire
// its ready, state and error events and set its time and length.

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const VIDEO_IDS = { first: 'Nn3Tq8VbQ2s', second: 'Qq8VbQ2sNn3' };
const LINKS = {
  first: { title: 'Tides, explained', url: `https://www.youtube.com/watch?v=${VIDEO_IDS.first}` },
  second: { title: 'Tides, once more', url: `https://youtu.be/${VIDEO_IDS.second}` },
};

/** A finished insight map whose two branches sit at 30 s and at 1:35 on the time line. */
const MAP_MESSAGE = {
  type: 'signal',
  status: 'completed',
  percent: 100,
  analysisResult: {
    analysis_id: 'analysis-tides',
    hierarchy: {
      branches: [
        { name: 'Why tides rise', interest_type: 'concept', subbranches: [{ name: 'The moon', interest_type: 'fact', references: ['(0:30) the moon pulls'] }] },
        { name: 'Spring tides', interest_type: 'concept', subbranches: [{ name: 'Alignment', interest_type: 'fact', references: ['1:35 sun and moon align'] }] },
      ],
    },
  },
};

let page: Page;
let space: PreviewSpace;
let playerScriptRequests: string[];

beforeAll(async () => {
  await standin.reset();
  space = await createPreviewSpace('Tide videos', LINKS);
  ({ page } = await openPage({ forWholeFile: true, clock: true }));
  ({ playerScriptRequests } = await routeOutsideScripts(page));
  await signInAs(page, DEMO);
});

afterAll(async () => {
  await standin.reset();
});

const preview = () => page.locator('.content-preview');
const errorView = () => preview().getByRole('alert');

/** Runs a method of the newest fake player (fireReady, fireState, fireError...) in the page. */
async function player(method: string, ...args: unknown[]) {
  await page.evaluate(([name, values]) => {
    const players = (window as unknown as { __videoPlayers: { last(): Record<string, (...a: unknown[]) => void> } }).__videoPlayers;
    players.last()[name as string](...(values as unknown[]));
  }, [method, args] as const);
}

async function setPlayer(fields: { time?: number; duration?: number }) {
  await page.evaluate((values) => {
    const players = (window as unknown as { __videoPlayers: { last(): object } }).__videoPlayers;
    Object.assign(players.last(), values);
  }, fields);
}

async function playerCount(): Promise<number> {
  return page.evaluate(() => (window as unknown as { __videoPlayers?: { players: unknown[] } }).__videoPlayers?.players.length ?? 0);
}

/** The videos of the players made since the first `from`. */
async function playersSince(from: number): Promise<string[]> {
  return page.evaluate(
    (skip) =>
      (window as unknown as { __videoPlayers: { players: { options: { videoId: string } }[] } }).__videoPlayers.players
        .slice(skip)
        .map((made) => made.options.videoId),
    from,
  );
}

/** Opens a video in the space anew (a fresh workspace and player): through the directory from another video of the space, else by loading the page. */
async function openVideo(name: keyof typeof LINKS) {
  await page.clock.resume();
  const path = `/open-space/${space.spaceId}/${space.ids[name]}`;
  const inPlace = currentPath(page).startsWith(`/open-space/${space.spaceId}/`) && currentPath(page) !== path;
  // A page load starts the fake player's list afresh.
  const before = inPlace ? await playerCount() : 0;
  if (inPlace) {
    await toastsGone(page);
    if ((await preview().locator('.resource-directory').count()) === 0) await preview().getByRole('button', { name: 'Directory' }).click();
    await preview().locator('.resource-directory').getByRole('link', { name: LINKS[name].title, exact: true }).click();
    await waitForPath(page, path);
  } else {
    await page.goto(pageUrl(path));
  }
  // The last workspace stays a moment after the address has changed; only
  // the new one makes a player: the last one, about to go, makes none.
  await expect.poll(playerCount).toBeGreaterThan(before);
  await preview().locator('.youtube-embed-container iframe').waitFor();
  expect(await playersSince(before)).toEqual([VIDEO_IDS[name]]);
}

/** Makes the newest player ready, as the site's player is before it reports an error, and waits until the preview has taken it. */
async function readyPlayer() {
  await player('fireReady');
  await expect.poll(() => preview().locator('.youtube-embed-container iframe').getAttribute('referrerpolicy')).toBe('strict-origin-when-cross-origin');
}

describe('the video player', () => {
  it('loads the player script once, over https only, and marks the frame once ready', async () => {
    await openVideo('first');
    await player('fireReady');
    const frame = preview().locator('.youtube-embed-container iframe');
    await expect.poll(() => frame.getAttribute('referrerpolicy')).toBe('strict-origin-when-cross-origin');
    expect(await frame.getAttribute('title')).toBe('YouTube video player');
    expect(await preview().getByText('Loading preview...').count()).toBe(0);
    expect(playerScriptRequests).toEqual(['https://www.youtube.com/iframe_api']);
  });

  it.each<[string, unknown, string, string | null]>([
    ['2', 2, 'Invalid YouTube video request. Please check the URL/video ID.', 'YouTube error code: 2'],
    ['5, with no second host on a page served over http', 5, 'The desktop player could not initialize this video. Try opening it on YouTube.', 'YouTube error code: 5'],
    ['100', 100, 'This video is private or was removed from YouTube.', 'YouTube error code: 100'],
    ['101', 101, 'Playback on embedded players is disabled by the video owner.', 'YouTube error code: 101'],
    ['150', 150, 'Playback on embedded players is disabled by the video owner.', 'YouTube error code: 150'],
    ['another code', 7, 'This video is currently unavailable in the embedded player.', 'YouTube error code: 7'],
    ['one that is not a number', 'boom', 'This video is currently unavailable in the embedded player.', null],
  ])('shows the error view for error %s', async (_code, data, message, codeLine) => {
    await openVideo(currentPath(page).endsWith(space.ids.first) ? 'second' : 'first');
    await readyPlayer();
    const players = await playerCount();
    await player('fireError', data);
    await errorView().getByRole('heading', { name: 'Video Unavailable' }).waitFor();
    expect(await errorView().getByText(message).count()).toBe(1);
    expect(await errorView().locator('.video-player-error-code').count()).toBe(codeLine === null ? 0 : 1);
    if (codeLine) expect(await errorView().locator('.video-player-error-code').textContent()).toBe(codeLine);
    expect(await playerCount()).toBe(players);
    const watch = errorView().getByRole('link', { name: 'Watch on YouTube' });
    expect(await watch.getAttribute('href')).toMatch(/^https:\/\/www\.youtube\.com\/watch\?v=/);
    await expect.poll(() => errorView().getByAltText('YouTube video thumbnail').evaluate((img: HTMLImageElement) => img.naturalWidth > 0)).toBe(true);
  });

  it('puts the markers on the time line once the map has come, at their share of the length', async () => {
    await analysisRuns.script({ resourceId: space.ids.first, steps: [{ message: MAP_MESSAGE }], end: 'hold', times: 1 });
    await openVideo('first');
    await readyPlayer();
    await preview().getByRole('button', { name: 'Expand panel' }).click();
    const first = preview().getByRole('button', { name: '1', exact: true });
    await first.waitFor();
    expect(await first.getAttribute('title')).toBe('Why tides rise');
    // Before the first playback the length counts as 600 s.
    expect(await first.evaluate((marker: HTMLElement) => marker.style.left)).toBe('5%');
    await setPlayer({ duration: 120 });
    await player('fireState', 1);
    await expect.poll(() => first.evaluate((marker: HTMLElement) => marker.style.left)).toBe('25%');
    await page.screenshot({ path: join(shotsDir, 'video-player-markers.png') });
  });

  it("reports the player's time once a second while playing, and stops after a pause", async () => {
    await pauseClock(page, 1000);
    await page.evaluate(() => {
      const last = (window as unknown as { __videoPlayers: { last(): { getCurrentTime(): number; timeReads?: number } } }).__videoPlayers.last();
      const read = last.getCurrentTime.bind(last);
      last.timeReads = 0;
      last.getCurrentTime = () => {
        last.timeReads! += 1;
        return read();
      };
    });
    const reads = () => page.evaluate(() => (window as unknown as { __videoPlayers: { last(): { timeReads: number } } }).__videoPlayers.last().timeReads);
    await page.clock.runFor(3000);
    expect(await reads()).toBe(3);
    await player('fireState', 2);
    await page.clock.runFor(3000);
    expect(await reads()).toBe(3);
  });

  it('opens the site at the whole second of a marker once the player has failed', async () => {
    await page.clock.resume();
    await player('fireError', 100);
    await errorView().waitFor();
    const asked = page.context().waitForEvent('request', (request) => request.url().startsWith('https://www.youtube.com/watch'));
    await preview().getByRole('button', { name: '2', exact: true }).click();
    const request = await asked;
    expect(request.url()).toBe(`https://www.youtube.com/watch?v=${VIDEO_IDS.first}&t=95s`);
    // A tab of its own: the workspace stays where it was.
    expect(request.isNavigationRequest()).toBe(true);
    expect(currentPath(page)).toBe(`/open-space/${space.spaceId}/${space.ids.first}`);
    await expectToast(page, 'Opened video at selected timestamp on YouTube.');
  });
});
