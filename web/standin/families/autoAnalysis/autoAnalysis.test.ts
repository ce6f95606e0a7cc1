// @vitest-environment node
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startStandin, type Standin } from '../../server';

let standin: Standin;
let token: string;

beforeAll(async () => {
  standin = await startStandin({ port: 0 });
});
afterAll(() => standin.close());
beforeEach(() => {
  standin.state.reset();
  token = standin.state.accounts.sessionFor('demo@brambleworth.test');
});

function call(method: string, path: string, body?: unknown, bearer: string | null = token) {
  const headers: Record<string, string> = {};
  if (bearer) headers.Authorization = `Bearer ${bearer}`;
  if (body !== undefined) headers['Content-Type'] = 'application/json';
  return fetch(`${standin.origin}${path}`, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
}

const addLinks = (spaceId: string, urls: string[]) =>
  call('PUT', `/api/v1/spaces/${spaceId}/links`, { resources: urls.map((url) => ({ title: url, url })), addMode: 'individual' });

/** Opens a resource's progress stream and collects what arrives on it. */
async function openStream(resourceId: string) {
  const answer = await call('GET', `/api/v1/resources/${resourceId}/analysis-progress`, undefined, null);
  const reader = answer.body!.getReader();
  const decoder = new TextDecoder();
  let text = '';
  const ended = (async () => {
    try {
      for (;;) {
        const { value, done } = await reader.read();
        if (done) return 'closed';
        text += decoder.decode(value);
      }
    } catch {
      return 'dropped';
    }
  })();
  return { ended, received: () => text.split('\n\n').filter((block) => block.startsWith('data: ')).map((block) => block.slice(6)) };
}

const counts = async () => (await call('GET', '/__standin/progress')).json() as Promise<{ open: number; byResource: Record<string, number>; mostOpen: number }>;

describe('adding links', () => {
  it('reports the added resources as queued for analysis, none skipped', async () => {
    const reply = (await (await addLinks('space-web', ['https://a.test/1', 'https://a.test/2'])).json()) as Record<string, unknown>;
    const resources = reply.resources as { id: string; link: string }[];
    const added = resources.slice(-2).map((r) => r.id);
    expect(reply).toMatchObject({ id: 'space-web', addedCount: 2, autoAnalyzeIds: added, autoAnalyzeSkippedResourceIds: [], autoAnalyzeSkippedDueToQuota: 0 });
  });

  it('answers with the scripted fields, leaving out those scripted null, until reset', async () => {
    await call('POST', '/__standin/auto-analyze', { addedCount: 0, autoAnalyzeIds: ['r1', 'r2'], autoAnalyzeSkippedDueToQuota: null });
    const reply = (await (await addLinks('space-web', ['https://a.test/1'])).json()) as Record<string, unknown>;
    expect(reply).toMatchObject({ addedCount: 0, autoAnalyzeIds: ['r1', 'r2'], autoAnalyzeSkippedResourceIds: [] });
    expect(reply).not.toHaveProperty('autoAnalyzeSkippedDueToQuota');
    expect((await call('POST', '/__standin/auto-analyze', { quota: 1 })).status).toBe(400);
    standin.state.reset();
    token = standin.state.accounts.sessionFor('demo@brambleworth.test');
    expect(await (await addLinks('space-web', ['https://a.test/1'])).json()).toMatchObject({ addedCount: 1 });
  });

  it("lets only the owner add to a space, and creates spaces only for the signed-in account", async () => {
    expect((await addLinks('space-habits', ['https://a.test/1'])).status).toBe(403);
    expect((await call('POST', '/api/v1/spaces', { userId: 'user-bea', title: 'Not mine', description: '', resources: [] })).status).toBe(403);
  });
});

it('lists spaces with their resource counts and without their resources', async () => {
  const listed = (await (await call('GET', '/api/v1/spaces/user/user-demo?page=1&limit=100&viewMode=all')).json()) as { data: Record<string, unknown>[] };
  const web = listed.data.find((s) => s.id === 'space-web');
  expect(web).toMatchObject({ title: 'Web Craft', resourceCount: 3 });
  expect(web).not.toHaveProperty('resources');
  const single = (await (await call('GET', '/api/v1/spaces/space-web')).json()) as { resources: unknown[] };
  expect(single.resources).toHaveLength(3);
});

describe('the progress controls', () => {
  it('push events to the open streams of one resource, count the streams, and end them as asked', async () => {
    const first = await openStream('r1');
    const second = await openStream('r1');
    const other = await openStream('r2');
    expect(await counts()).toEqual({ open: 3, byResource: { r1: 2, r2: 1 }, mostOpen: 3 });

    const pushed = await call('POST', '/__standin/progress/r1', { events: [{ status: 'analysis', percent: 40 }], end: 'close' });
    expect(await pushed.json()).toEqual({ delivered: 2 });
    expect(await first.ended).toBe('closed');
    expect(await second.ended).toBe('closed');
    expect(first.received()).toEqual(['{"status":"analysis","percent":40}']);

    await call('POST', '/__standin/progress/r2', { end: 'drop' });
    expect(await other.ended).toBe('dropped');
    await expect.poll(counts).toEqual({ open: 0, byResource: {}, mostOpen: 3 });
    expect((await call('POST', '/__standin/progress/r2', { end: 'later' })).status).toBe(400);
  });
});
