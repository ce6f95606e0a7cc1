import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { inject } from 'vitest';
import { FakeVideoPlayer } from '../../workspace/player/fakeVideoPlayer';
import { analysisRuns } from './analysisRuns';
import { DEMO } from './app';
import { standin } from './standinControl';

// A space of the demo account's holding one resource per link given, made
// through the service as the page would, with the analysis runs of its
// resources never starting, so that the preview is all that moves; and the
// outside scripts the preview loads, served by our stubs.

export interface PreviewSpace {
  spaceId: string;
  /** Resource ids by the names the test gave its links. */
  ids: Record<string, string>;
}

async function service(path: string, method: string, body?: unknown): Promise<unknown> {
  const answer = await fetch(`${inject('standinOrigin')}/api/v1/${path}`, {
    method,
    headers: { Authorization: `Bearer ${await standin.session(DEMO.email)}`, 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!answer.ok) throw new Error(`${method} ${path} answered ${answer.status}`);
  return answer.json();
}

export async function createPreviewSpace(title: string, links: Record<string, { title: string; url: string }>): Promise<PreviewSpace> {
  const created = (await service('spaces', 'POST', { userId: 'user-demo', title, description: '', resources: [] })) as { id: string };
  // Resources set by an update start no analysis run of their own.
  const updated = (await service(`spaces/${created.id}`, 'PUT', { resources: Object.values(links) })) as { resources: { id: string; link: string }[] };
  const ids = Object.fromEntries(Object.entries(links).map(([name, { url }]) => [name, updated.resources.find((r) => r.link === url)!.id]));
  // No run's stream opens, however often a resource is opened, so no
  // progress moves the workspace: a run's analyze answer updates its
  // resource in the space, and a new resource list starts the preview over.
  await analysisRuns.script(Object.values(ids).map((resourceId) => ({ resourceId, neverOpens: true, everyRun: true })));
  return { spaceId: created.id, ids };
}

/** Makes the space public and gives its public address's token. */
export async function publishSpace(spaceId: string): Promise<string> {
  await service(`spaces/${spaceId}/share`, 'POST', { sharingSetting: { isPublic: true } });
  const address = (await service(`spaces/${spaceId}/public`, 'GET')) as string;
  return new URL(address).searchParams.get('token')!;
}

/**
 * The unit tests' fake player, as a script for the page: the tests drive it
 * through window.__videoPlayers (the class, with its players and its event
 * methods), and it tells the page's loader that the player script is in.
 */
const fakePlayerScript = [
  String(FakeVideoPlayer),
  'FakeVideoPlayer.install();',
  'window.__videoPlayers = FakeVideoPlayer;',
  "if (typeof window.onYouTubeIframeAPIReady === 'function') window.onYouTubeIframeAPIReady();",
].join('\n');

/** The video site's player script (the fake player) and the micro-blog's widget script (a stub), noting each request for the player script. */
export async function routeOutsideScripts(page: Page): Promise<{ playerScriptRequests: string[] }> {
  const playerScriptRequests: string[] = [];
  const player = fakePlayerScript;
  const widgets = await readFile(join(import.meta.dirname, 'stubs', 'postWidgets.js'), 'utf8');
  page.on('request', (request) => {
    if (new URL(request.url()).pathname === '/iframe_api') playerScriptRequests.push(request.url());
  });
  await page.route('https://www.youtube.com/iframe_api', (route) => route.fulfill({ contentType: 'text/javascript', body: player }));
  await page.route('https://platform.twitter.com/widgets.js', (route) => route.fulfill({ contentType: 'text/javascript', body: widgets }));
  return { playerScriptRequests };
}
