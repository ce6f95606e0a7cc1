import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { FakeVideoPlayer } from '../../workspace/player/fakeVideoPlayer';
import { analysisRuns, type analysisRunsOf } from './analysisRuns';
import { DEMO } from './app';
import { standin, type StandinControls } from './standinControl';

// A space of the demo account's holding one resource per link given, made
// through the service as the page would, with the analysis runs of its
// resources never starting, so that the preview is all that moves; and the
// outside scripts the preview loads, served by our stubs.

export interface PreviewSpace {
  spaceId: string;
  /** Resource ids by the names the test gave its links. */
  ids: Record<string, string>;
}

/** The controls a preview space is made with: the default world's, or a test's world. */
type Controls = Pick<StandinControls, 'callAs'> & { analysisRuns?: ReturnType<typeof analysisRunsOf> };

async function service(controls: Controls, path: string, method: string, body?: unknown): Promise<unknown> {
  const answer = await controls.callAs(DEMO.email, method, `/${path}`, body);
  if (answer.status >= 300) throw new Error(`${method} ${path} answered ${answer.status}`);
  return answer.body;
}

export async function createPreviewSpace(
  title: string,
  links: Record<string, { title: string; url: string }>,
  controls: Controls = standin,
): Promise<PreviewSpace> {
  const created = (await service(controls, 'spaces', 'POST', { userId: 'user-demo', title, description: '', resources: [] })) as { id: string };
  // Resources set by an update start no analysis run of their own.
  const updated = (await service(controls, `spaces/${created.id}`, 'PUT', { resources: Object.values(links) })) as { resources: { id: string; link: string }[] };
  const ids = Object.fromEntries(Object.entries(links).map(([name, { url }]) => [name, updated.resources.find((r) => r.link === url)!.id]));
  // No run's stream opens, however often a resource is opened, so no
  // progress moves the workspace: a run's analyze answer updates its
  // resource in the space, and a new resource list starts the preview over.
  const runs = controls.analysisRuns ?? analysisRuns;
  await runs.script(Object.values(ids).map((resourceId) => ({ resourceId, neverOpens: true, everyRun: true })));
  return { spaceId: created.id, ids };
}

/** Makes the space public and gives its public address's token. */
export async function publishSpace(spaceId: string, controls: Controls = standin): Promise<string> {
  await service(controls, `spaces/${spaceId}/share`, 'POST', { sharingSetting: { isPublic: true } });
  const address = (await service(controls, `spaces/${spaceId}/public`, 'GET')) as string;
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
