// @vitest-environment node
import type { AsyncThunkAction } from '@reduxjs/toolkit';
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { startStandin, type Standin } from '../../standin/server';

// The contract check: every call of the tables goes through the real client
// and real axios to the stand-in service, which logs the raw request.

const session = vi.hoisted(() => ({ token: '', origin: '' }));

vi.mock('../auth/sdk', () => ({ getSessionToken: async () => session.token }));
vi.mock('../config/settings', () => ({
  get settings() {
    return { apiOrigin: session.origin };
  },
}));

type Api = typeof import('./usersApi') &
  typeof import('./spacesApi') &
  typeof import('./resourcesApi') &
  typeof import('./memoryApi') &
  typeof import('./goalMemoryApi');

let standin: Standin;
let api: Api;

beforeAll(async () => {
  standin = await startStandin({ port: 0, progressStepMs: 1 });
  session.origin = standin.origin;
  api = Object.assign(
    {},
    await import('./usersApi'),
    await import('./spacesApi'),
    await import('./resourcesApi'),
    await import('./memoryApi'),
    await import('./goalMemoryApi'),
  );
});

afterAll(() => standin.close());

beforeEach(() => {
  standin.state.reset();
  session.token = standin.state.accounts.sessionFor('demo@brambleworth.test');
});

/** Runs a thunk outside a store; a rejection fails the call like a plain function's would. */
// eslint-disable-next-line @typescript-eslint/no-explicit-any
async function run(thunk: AsyncThunkAction<unknown, any, any>): Promise<unknown> {
  const action = (await thunk(vi.fn(), () => ({}), undefined)) as { payload: unknown; error?: { message?: string } };
  if ('error' in action && action.error) throw new Error(`${action.error.message}: ${JSON.stringify(action.payload)}`);
  return action.payload;
}

function lastRequest() {
  const entry = standin.state.log[standin.state.log.length - 1];
  return { ...entry, body: entry.body === '' ? undefined : JSON.parse(entry.body) };
}

interface CallRow {
  name: string;
  call: (api: Api) => Promise<unknown>;
  method: string;
  url: string;
  body?: unknown;
  contentType?: string;
}

const demo = 'user-demo';
const callTable: CallRow[] = [
  { name: 'ensureUserProfile', call: (a) => run(a.ensureUserProfile({ email: 'demo@brambleworth.test', name: 'Demo Learner' })), method: 'POST', url: '/api/v1/users', body: { email: 'demo@brambleworth.test', name: 'Demo Learner' }, contentType: 'application/json' },
  { name: 'getUserProfile', call: (a) => run(a.getUserProfile('demo@brambleworth.test')), method: 'GET', url: '/api/v1/users/email/demo%40brambleworth.test' },
  { name: 'createSpace', call: (a) => run(a.createSpace({ userId: demo, data: { title: 'New', description: '', resources: [{ title: 'A', url: 'https://a.example/x' }] } })), method: 'POST', url: '/api/v1/spaces', body: { userId: demo, title: 'New', description: '', resources: [{ title: 'A', url: 'https://a.example/x' }] } },
  { name: 'createSpace with a playlist', call: (a) => run(a.createSpace({ userId: demo, data: { title: 'P', description: 'd', resources: [], createPlaylist: true, playlistName: 'List' } })), method: 'POST', url: '/api/v1/spaces', body: { userId: demo, title: 'P', description: 'd', resources: [], createPlaylist: true, playlistName: 'List' } },
  { name: 'shareSpace', call: (a) => run(a.shareSpace({ spaceId: 'space-ml', sharingSetting: { isPublic: true, sharedUsers: ['kit@example.org'], sharedTeams: [] } })), method: 'POST', url: '/api/v1/spaces/space-ml/share', body: { sharingSetting: { isPublic: true, sharedUsers: ['kit@example.org'], sharedTeams: [] } } },
  { name: 'getUserSpaces', call: (a) => run(a.getUserSpaces({ userId: demo })), method: 'GET', url: '/api/v1/spaces/user/user-demo?page=1&limit=100&viewMode=all' },
  { name: 'getAllSearchableSpaces', call: (a) => run(a.getAllSearchableSpaces({ userId: demo })), method: 'GET', url: '/api/v1/spaces/user/user-demo?viewMode=search' },
  { name: 'getSpaceById', call: (a) => run(a.getSpaceById({ spaceId: 'space-ml' })), method: 'GET', url: '/api/v1/spaces/space-ml' },
  { name: 'getSpaceById with a share token', call: (a) => run(a.getSpaceById({ spaceId: 'space-library', token: 'pub-library&share#1' })), method: 'GET', url: '/api/v1/public/spaces/space-library/?token=pub-library%26share%231' },
  { name: 'deleteSpace', call: (a) => run(a.deleteSpace({ spaceId: 'space-web' })), method: 'DELETE', url: '/api/v1/spaces/space-web' },
  { name: 'updateSpace', call: (a) => run(a.updateSpace({ spaceId: 'space-web', data: { title: 'Renamed' } })), method: 'PUT', url: '/api/v1/spaces/space-web', body: { title: 'Renamed' } },
  { name: 'addLinks', call: (a) => run(a.addLinks({ spaceId: 'space-web', data: { resources: [{ title: 'B', url: 'https://b.example/' }], addMode: 'individual' } })), method: 'PUT', url: '/api/v1/spaces/space-web/links', body: { resources: [{ title: 'B', url: 'https://b.example/' }], addMode: 'individual' } },
  { name: 'analyzeSpace', call: (a) => run(a.analyzeSpace({ spaceId: 'space-ml', resourceId: 'res-nn-video' })), method: 'POST', url: '/api/v1/spaces/space-ml/analyze?resourceId=res-nn-video&forceUpdate=false' },
  { name: 'removeSharedUser', call: async (a) => { await run(a.shareSpace({ spaceId: 'space-ml', sharingSetting: { isPublic: false, sharedUsers: ['kit@example.org'], sharedTeams: [] } })); return run(a.removeSharedUser({ spaceId: 'space-ml', email: 'kit@example.org' })); }, method: 'DELETE', url: '/api/v1/spaces/space-ml/shared-users', body: { email: 'kit@example.org' }, contentType: 'application/json' },
  { name: 'getPublicUrl', call: (a) => run(a.getPublicUrl('space-ml')), method: 'GET', url: '/api/v1/spaces/space-ml/public' },
  { name: 'getSharedSpaces', call: (a) => run(a.getSharedSpaces({ userId: demo })), method: 'GET', url: '/api/v1/spaces/shared-with/user-demo?page=1&limit=50' },
  { name: 'updateSharedUserStatus', call: (a) => a.updateSharedUserStatus({ email: 'demo@brambleworth.test', status: 'accepted' }), method: 'PUT', url: '/api/v1/spaces/update/pendingInviatation', body: { email: 'demo@brambleworth.test', status: 'accepted' } },
  { name: 'getUserResourceSummaries', call: (a) => run(a.getUserResourceSummaries({ userId: demo })), method: 'GET', url: '/api/v1/user/user-demo/resources?page=1&limit=50' },
  { name: 'extractPlaylistLinks', call: (a) => a.extractPlaylistLinks('https://www.youtube.com/playlist?list=PLabc'), method: 'POST', url: '/api/v1/spaces/extract-playlist', body: { url: 'https://www.youtube.com/playlist?list=PLabc' } },
  { name: 'cloneSpace', call: (a) => run(a.cloneSpace({ spaceId: 'space-habits', userId: demo })), method: 'POST', url: '/api/v1/spaces/space-habits/clone', body: { userId: demo } },
  { name: 'searchSpaces', call: (a) => run(a.searchSpaces({ userId: demo, query: 'web' })), method: 'POST', url: '/api/v1/spaces/search', body: { userId: demo, query: 'web', limit: 10 } },
  { name: 'listPlaylists', call: (a) => a.listPlaylists('space-ml'), method: 'GET', url: '/api/v1/spaces/space-ml/playlists' },
  { name: 'getPlaylist', call: (a) => a.getPlaylist('space-ml', 'pl-basics'), method: 'GET', url: '/api/v1/spaces/space-ml/playlists/pl-basics' },
  { name: 'createPlaylist', call: (a) => a.createPlaylist('space-ml', { name: 'Later' }), method: 'POST', url: '/api/v1/spaces/space-ml/playlists', body: { name: 'Later' } },
  { name: 'updatePlaylist', call: (a) => a.updatePlaylist('space-ml', 'pl-basics', { name: 'Basics' }), method: 'PATCH', url: '/api/v1/spaces/space-ml/playlists/pl-basics', body: { name: 'Basics' } },
  { name: 'deletePlaylist', call: (a) => a.deletePlaylist('space-ml', 'pl-basics'), method: 'DELETE', url: '/api/v1/spaces/space-ml/playlists/pl-basics' },
  { name: 'addResourcesToPlaylist', call: (a) => a.addResourcesToPlaylist('space-ml', 'pl-basics', ['res-gd-page']), method: 'POST', url: '/api/v1/spaces/space-ml/playlists/pl-basics/resources', body: { resourceIds: ['res-gd-page'] } },
  { name: 'removeResourceFromPlaylist', call: (a) => a.removeResourceFromPlaylist('space-ml', 'pl-basics', 'res-nn-video'), method: 'DELETE', url: '/api/v1/spaces/space-ml/playlists/pl-basics/resources/res-nn-video' },
  { name: 'acceptSpaceInvitation for a user id', call: (a) => a.acceptSpaceInvitation('space-club', demo, undefined), method: 'POST', url: '/api/v1/spaces/space-club/accept-invitation', body: { userId: demo } },
  { name: 'acceptSpaceInvitation for an e-mail address', call: (a) => a.acceptSpaceInvitation('space-club', undefined, 'demo@brambleworth.test'), method: 'POST', url: '/api/v1/spaces/space-club/accept-invitation', body: { userEmail: 'demo@brambleworth.test' } },
  { name: 'updateResource', call: (a) => run(a.updateResource({ resourceId: 'res-gd-page', updates: { title: 'Descent' } })), method: 'PUT', url: '/api/v1/resources/res-gd-page', body: { title: 'Descent' } },
  { name: 'deleteResource', call: (a) => run(a.deleteResource('res-gd-page')), method: 'DELETE', url: '/api/v1/resources/res-gd-page' },
  { name: 'getRecentResources', call: (a) => run(a.getRecentResources({})), method: 'GET', url: '/api/v1/resources/recent?limit=10&shuffle=false' },
  { name: 'getRecentResources with no space ids', call: (a) => run(a.getRecentResources({ shuffle: true, spaceIds: [] })), method: 'GET', url: '/api/v1/resources/recent?limit=10&shuffle=true&spaceIds=' },
  { name: 'getRecentResources with space ids', call: (a) => run(a.getRecentResources({ limit: 5, spaceIds: ['space-ml', 'space-web'] })), method: 'GET', url: '/api/v1/resources/recent?limit=5&shuffle=false&spaceIds=space-ml,space-web' },
  { name: 'updateUserMap', call: (a) => run(a.updateUserMap({ spaceId: 'space-ml', analysisId: 'analysis-nn-1', nodeLocation: { type: 'branch', branchIndex: 0, field: 'name' }, value: 'Layers', mapType: 'BreakDown' })), method: 'PUT', url: '/api/v1/maps/analysis-nn-1', body: { spaceId: 'space-ml', analysis_id: 'analysis-nn-1', nodeLocation: { type: 'branch', branchIndex: 0, field: 'name' }, value: 'Layers', mapType: 'BreakDown' } },
  { name: 'getPostsBySpaceIdResourceId', call: (a) => run(a.getPostsBySpaceIdResourceId({ spaceId: 'space-ml', resourceId: 'res-nn-video' })), method: 'GET', url: '/api/v1/posts/space/space-ml/res-nn-video' },
  { name: 'getPostsBySpaceIdResourceId with an access token', call: (a) => run(a.getPostsBySpaceIdResourceId({ spaceId: 'space-ml', resourceId: 'res-nn-video', accessToken: 'pub-space-ml' })), method: 'GET', url: '/api/v1/posts/public/space/space-ml/res-nn-video/?token=pub-space-ml' },
  { name: 'updateLearningMemory', call: (a) => run(a.updateLearningMemory({ memoryId: 'mem-nn-0', learningStatus: 'New' })), method: 'PATCH', url: '/api/v1/memory/mem-nn-0', body: { learningStatus: 'New' } },
  { name: 'listMemories', call: (a) => a.listMemories(), method: 'GET', url: '/api/v1/user-memory' },
  { name: 'listMemories of goals', call: (a) => a.listMemories('goal'), method: 'GET', url: '/api/v1/user-memory?memoryType=goal' },
  { name: 'createGoal', call: (a) => a.createGoal('Learn Rust ownership'), method: 'POST', url: '/api/v1/user-memory/goal', body: { goalText: 'Learn Rust ownership' } },
  { name: 'activateGoal', call: (a) => a.activateGoal('goal-nn'), method: 'PATCH', url: '/api/v1/user-memory/goal-nn/activate' },
  { name: 'deleteMemory', call: (a) => a.deleteMemory('goal-nn'), method: 'DELETE', url: '/api/v1/user-memory/goal-nn' },
  { name: 'pinFocusSpaces', call: (a) => a.pinFocusSpaces('goal-nn', ['space-ml']), method: 'POST', url: '/api/v1/user-memory/goal-nn/focus-spaces/pin', body: { spaceIds: ['space-ml'] } },
  { name: 'removeFocusSpaces', call: (a) => a.removeFocusSpaces('goal-nn', ['space-web']), method: 'POST', url: '/api/v1/user-memory/goal-nn/focus-spaces/remove', body: { spaceIds: ['space-web'] } },
];

describe('every service call reaches the service with its exact request', () => {
  it.each(callTable)('$name', async ({ call, method, url, body, contentType }) => {
    await call(api);
    const request = lastRequest();
    expect(request.method).toBe(method);
    expect(request.url).toBe(url);
    expect(request.body).toEqual(body);
    expect(request.headers.authorization).toBe(`Bearer ${session.token}`);
    if (contentType) expect(request.headers['content-type']).toMatch(contentType);
  });
});

describe('the service client', () => {
  async function client() {
    return (await import('./apiClient')).apiClient;
  }

  it('joins a path with or without its leading slash to the same address', async () => {
    const apiClient = await client();
    await apiClient.get('spaces/space-ml');
    const without = lastRequest().url;
    await apiClient.get('/spaces/space-ml');
    expect(lastRequest().url).toBe(without);
    expect(without).toBe('/api/v1/spaces/space-ml');
  });

  it('sends no Authorization header at all without a session token, and reads the token per request', async () => {
    const apiClient = await client();
    session.token = '';
    await expect(apiClient.get('/spaces/space-ml')).rejects.toMatchObject({ response: { status: 401 } });
    expect('authorization' in lastRequest().headers).toBe(false);
    session.token = standin.state.accounts.sessionFor('demo@brambleworth.test');
    await apiClient.get('/spaces/space-ml');
    expect(lastRequest().headers.authorization).toBe(`Bearer ${session.token}`);
  });

  it.each([
    ['an absolute address', 'https://elsewhere.example/api/v1/spaces', {}],
    ['a protocol-relative address', '//elsewhere.example/api/v1/spaces', {}],
    ['another base address', '/spaces', { baseURL: 'https://elsewhere.example/api/v1' }],
  ])('refuses %s before sending, so the token never leaves the service', async (_label, url, config) => {
    const apiClient = await client();
    await expect(apiClient.get(url, config)).rejects.toThrow(/Refusing to send a service request/);
    expect(standin.state.log).toHaveLength(0);
  });

  it('escapes path parameters and share tokens, so a crafted value stays one value', async () => {
    await expect(run(api.getSpaceById({ spaceId: '../user-memory' }))).rejects.toThrow();
    expect(lastRequest().url).toBe('/api/v1/spaces/..%2Fuser-memory');
    await expect(run(api.getSpaceById({ spaceId: 'space-ml', token: 'a&b#c' }))).rejects.toThrow();
    expect(lastRequest().url).toBe('/api/v1/public/spaces/space-ml/?token=a%26b%23c');
    await expect(run(api.getUserProfile('a+b/c#d@x.test'))).rejects.toThrow();
    expect(lastRequest().url).toBe('/api/v1/users/email/a%2Bb%2Fc%23d%40x.test');
  });

  it.each([
    ['deletePlaylist with the playlist ".."', () => api.deletePlaylist('space-ml', '..'), '..'],
    ['deletePlaylist with the playlist "."', () => api.deletePlaylist('space-ml', '.'), '.'],
    ['getPlaylist with an empty playlist id', () => api.getPlaylist('space-ml', ''), ''],
    ['updateResource with the resource ".."', () => run(api.updateResource({ resourceId: '..', updates: { title: 'T' } })), '..'],
  ])('refuses %s before sending, since the address would name another path', async (_case, call, value) => {
    await expect(call()).rejects.toThrow(`Refusing to send a service request with the path parameter "${value}"`);
    expect(standin.state.log).toHaveLength(0);
  });

  it('lets the service turn down a body that names another account', async () => {
    const rejected = await api.createSpace({ userId: 'user-bea', data: { title: 'T', description: '', resources: [] } })(vi.fn(), () => ({}), undefined);
    expect(rejected.payload).toBe('User id does not match the signed-in account');
  });
});

describe('call results and failures', () => {
  function script(method: string, path: string, answer: { status?: number; body?: unknown; drop?: boolean }) {
    standin.state.scripts.add({ method, path, ...answer });
  }

  it.each([
    ['createSpace', 'POST', '/api/v1/spaces', () => api.createSpace({ userId: demo, data: { title: 'T', description: '', resources: [] } }), 'Failed to create space'],
    ['cloneSpace', 'POST', '/api/v1/spaces/space-ml/clone', () => api.cloneSpace({ spaceId: 'space-ml', userId: demo }), 'Failed to clone space'],
    ['searchSpaces', 'POST', '/api/v1/spaces/search', () => api.searchSpaces({ userId: demo, query: 'x' }), 'Failed to search spaces'],
  ])('%s rejects with the service text, or its own sentence when there is none', async (_name, method, path, thunk, sentence) => {
    script(method, path, { status: 402, body: { error: 'Quota reached' } });
    expect((await thunk()(vi.fn(), () => ({}), undefined)).payload).toBe('Quota reached');
    script(method, path, { status: 500 });
    expect((await thunk()(vi.fn(), () => ({}), undefined)).payload).toBe(sentence);
  });

  it('passes a transport failure on with its own message', async () => {
    script('GET', '/api/v1/spaces/user/user-demo', { status: 503, body: { error: 'Down' } });
    const action = await api.getUserSpaces({ userId: demo })(vi.fn(), () => ({}), undefined);
    expect(api.getUserSpaces.rejected.match(action) && action.error.message).toBe('Request failed with status code 503');
    expect(action.payload).toBeUndefined();
  });

  it('resolves deletions with the id passed in, whatever the service answers', async () => {
    script('DELETE', '/api/v1/spaces/space-web', { status: 200, body: { id: 'something-else' } });
    expect(await run(api.deleteSpace({ spaceId: 'space-web' }))).toBe('space-web');
    script('DELETE', '/api/v1/resources/res-gd-page', { status: 204 });
    expect(await run(api.deleteResource('res-gd-page'))).toEqual({ resourceId: 'res-gd-page' });
  });

  it('reads missing lists as empty ones', async () => {
    script('GET', '/api/v1/spaces/space-ml/playlists', { status: 200, body: null });
    expect(await api.listPlaylists('space-ml')).toEqual([]);
    script('GET', '/api/v1/user-memory', { status: 200, body: { success: true } });
    expect(await api.listMemories('goal')).toEqual([]);
  });

  it('reads the goal calls out of their envelope', async () => {
    const goals = await api.listMemories('goal');
    expect(goals.map((g) => g.id)).toEqual(['goal-nn', 'goal-web']);
    const created = await api.createGoal('Learn Rust ownership');
    expect(created?.payload?.model?.keywords.map((k) => k.term)).toEqual(['learn', 'rust', 'ownership']);
    expect((await api.activateGoal(created!.id))?.isActive).toBe(true);
  });

  it('lets a goal call fail with the transport error', async () => {
    await expect(api.activateGoal('no-such-goal')).rejects.toMatchObject({ response: { status: 404 } });
  });

  it('rethrows an invitation failure that is an error, and names one that is not', async () => {
    script('POST', '/api/v1/spaces/space-club/accept-invitation', { drop: true });
    const dropped = await api.acceptSpaceInvitation('space-club', demo, undefined).catch((e: unknown) => e);
    expect(dropped).toBeInstanceOf(Error);
    expect((dropped as Error).message).not.toMatch(/unknown error/);

    const { apiClient } = await import('./apiClient');
    vi.spyOn(apiClient, 'post').mockRejectedValueOnce('not an error');
    await expect(api.acceptSpaceInvitation('space-club', demo, undefined)).rejects.toThrow(
      'An unknown error occurred while accepting the space invitation',
    );
  });
});
