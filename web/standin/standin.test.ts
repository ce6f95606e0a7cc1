// @vitest-environment node
import { beforeEach, describe, expect, it } from 'vitest';
import { standinForTests } from './testStandin';

const running = standinForTests();
let token: string;

beforeEach(() => {
  token = running.standin.state.accounts.sessionFor('demo@brambleworth.test');
});

function call(method: string, path: string, options: { body?: unknown; token?: string | null; headers?: Record<string, string> } = {}) {
  const headers: Record<string, string> = { ...options.headers };
  const bearer = options.token === undefined ? token : options.token;
  if (bearer) headers.Authorization = `Bearer ${bearer}`;
  if (options.body !== undefined) headers['Content-Type'] = 'application/json';
  return fetch(`${running.standin.origin}${path}`, {
    method,
    headers,
    body: options.body === undefined ? undefined : JSON.stringify(options.body),
  });
}

/** Reads an event stream until it has `count` messages or it ends. */
async function readEvents(response: Response, count: number): Promise<string[]> {
  const reader = response.body!.getReader();
  const decoder = new TextDecoder();
  let text = '';
  const events = () => text.split('\n\n').filter((block) => block.startsWith('data: ')).map((block) => block.slice(6));
  while (events().length < count) {
    const { value, done } = await reader.read();
    if (done) break;
    text += decoder.decode(value);
  }
  await reader.cancel().catch(() => {});
  return events().slice(0, count);
}

describe('the stand-in service', () => {
  it.each([
    ['without a token', null, 401],
    ['with an unknown token', 'st_made_up', 401],
  ])('turns down a service call %s', async (_label, bearer, status) => {
    const answer = await call('GET', '/api/v1/spaces/space-ml', { token: bearer });
    expect(answer.status).toBe(status);
    expect(await answer.json()).toEqual({ error: 'Not signed in' });
  });

  it.each([
    ['a profile for another e-mail', 'POST', '/api/v1/users', { email: 'bea@brambleworth.test', name: 'Bea' }],
    ['spaces of another user', 'GET', '/api/v1/spaces/user/user-bea', undefined],
    ['an invitation answered for someone else', 'PUT', '/api/v1/spaces/update/pendingInviatation', { email: 'bea@brambleworth.test', status: 'accepted' }],
    ['an invitation accepted as someone else', 'POST', '/api/v1/spaces/space-club/accept-invitation', { userEmail: 'bea@brambleworth.test' }],
  ])('refuses %s with 403', async (_label, method, path, body) => {
    expect((await call(method, path, { body })).status).toBe(403);
  });

  describe('accepting an invitation', () => {
    const accept = (spaceId: string, body: unknown, bearer?: string | null) =>
      call('POST', `/api/v1/spaces/${spaceId}/accept-invitation`, { body, token: bearer });
    const statusOfDemo = () =>
      running.standin.state.db.spaces.get('space-club')!.sharingSetting.sharedUsers.find((s) => s.inviteEmail === 'demo@brambleworth.test')!
        .invitationStatus;

    it.each([
      ['a user id, without a sign-in', { userId: 'user-demo' }, null],
      ['an e-mail address in another case, without a sign-in', { userEmail: 'DEMO@brambleworth.test' }, null],
      ["the signed-in account's own user id", { userId: 'user-demo' }, undefined],
    ])('takes a registered invitation for %s', async (_case, body, bearer) => {
      expect((await accept('space-club', body, bearer)).status).toBe(200);
      expect(statusOfDemo()).toBe('accepted');
    });

    it.each([
      ['an identity with no invitation to the space', 'space-club', { userEmail: 'nobody@brambleworth.test' }, null],
      ['an unknown user id', 'space-club', { userId: 'user-nobody' }, null],
      ['a space that does not exist', 'space-none', { userId: 'user-demo' }, null],
      ['both a user id and an e-mail address', 'space-club', { userId: 'user-demo', userEmail: 'demo@brambleworth.test' }, null],
      ['no identity', 'space-club', {}, null],
      ['an invitation of another account, with a session', 'space-club', { userId: 'user-demo' }, 'bea'],
    ])('refuses %s with 403 and a text', async (_case, spaceId, body, bearer) => {
      const session = bearer === 'bea' ? running.standin.state.accounts.sessionFor('bea@brambleworth.test') : bearer;
      const answer = await accept(spaceId, body, session);
      expect(answer.status).toBe(403);
      expect(((await answer.json()) as { error: string }).error).not.toBe('');
      expect(statusOfDemo()).toBe('pending');
    });
  });

  it('answers a preflight from another origin with what the page needs', async () => {
    const answer = await fetch(`${running.standin.origin}/api/v1/spaces/space-ml/shared-users`, {
      method: 'OPTIONS',
      headers: { Origin: 'http://localhost:9527', 'Access-Control-Request-Method': 'DELETE', 'Access-Control-Request-Headers': 'authorization,content-type' },
    });
    expect(answer.status).toBe(204);
    expect(answer.headers.get('access-control-allow-origin')).toBe('http://localhost:9527');
    expect(answer.headers.get('access-control-allow-methods')).toContain('DELETE');
    expect(answer.headers.get('access-control-allow-headers')).toBe('authorization,content-type');
  });

  it('logs each request with its raw address and body', async () => {
    await call('POST', '/api/v1/spaces/search', { body: { userId: 'user-demo', query: 'a b', limit: 10 } });
    await call('GET', '/api/v1/users/email/demo%40brambleworth.test');
    const log = (await (await call('GET', '/__standin/requests')).json()) as { method: string; url: string; body: string }[];
    expect(log.map((r) => `${r.method} ${r.url}`)).toEqual(['POST /api/v1/spaces/search', 'GET /api/v1/users/email/demo%40brambleworth.test']);
    expect(JSON.parse(log[0].body)).toEqual({ userId: 'user-demo', query: 'a b', limit: 10 });
  });

  it('decodes an escaped path parameter as one value', async () => {
    expect((await call('GET', '/api/v1/users/email/demo%40brambleworth.test')).status).toBe(200);
    expect((await call('GET', '/api/v1/spaces/space-ml%2F..%2F')).status).toBe(404);
  });

  it('plays scripted answers for their number of times, then answers as usual', async () => {
    await call('POST', '/__standin/script', { body: { method: 'GET', path: '/api/v1/spaces/space-ml', status: 500, body: { error: 'Broken' }, times: 1 } });
    const scripted = await call('GET', '/api/v1/spaces/space-ml');
    expect(scripted.status).toBe(500);
    expect(await scripted.json()).toEqual({ error: 'Broken' });
    expect((await call('GET', '/api/v1/spaces/space-ml')).status).toBe(200);
  });

  it('delays an answer that is only scripted to wait, and drops one scripted to drop', async () => {
    running.standin.state.scripts.add({ method: 'GET', path: '/api/v1/spaces/space-ml', delayMs: 60, times: 1 });
    const started = Date.now();
    expect((await call('GET', '/api/v1/spaces/space-ml')).status).toBe(200);
    expect(Date.now() - started).toBeGreaterThanOrEqual(50);
    running.standin.state.scripts.add({ method: 'GET', path: '/api/v1/spaces/space-ml', drop: true });
    await expect(call('GET', '/api/v1/spaces/space-ml')).rejects.toThrow();
  });

  it('returns to the sample data on reset', async () => {
    expect((await call('DELETE', '/api/v1/spaces/space-web')).status).toBe(200);
    expect((await call('GET', '/api/v1/spaces/space-web')).status).toBe(404);
    await call('POST', '/__standin/reset');
    token = running.standin.state.accounts.sessionFor('demo@brambleworth.test');
    expect((await call('GET', '/api/v1/spaces/space-web')).status).toBe(200);
  });

  it('reports the usual analysis run on the progress stream, without a token, once the analysis is asked for', async () => {
    const stream = await call('GET', '/api/v1/resources/res-attention-pdf/analysis-progress', { token: null });
    expect(stream.headers.get('content-type')).toBe('text/event-stream');
    await call('POST', '/api/v1/spaces/space-ml/analyze?resourceId=res-attention-pdf&forceUpdate=false');
    const events = (await readEvents(stream, 5)).map((data) => JSON.parse(data) as { type: string; status: string; hasFollowUp?: boolean });
    expect(events.map((e) => `${e.type}:${e.status}`)).toEqual([
      'signal:extraction',
      'signal:analysis',
      'signal:visualization',
      'signal:completed',
      'question:completed',
    ]);
    expect(events[3].hasFollowUp).toBe(true);
    expect(events[4].hasFollowUp).toBe(false);
  });

  it('plays a scripted stream and then ends it as asked', async () => {
    running.standin.state.scripts.add({
      method: 'GET',
      path: '/api/v1/resources/r9/analysis-progress',
      stream: { events: [{ data: { status: 'analysis', percent: 5 } }, { data: 'not json' }], end: 'close' },
    });
    const stream = await call('GET', '/api/v1/resources/r9/analysis-progress', { token: null });
    expect(await readEvents(stream, 3)).toEqual(['{"status":"analysis","percent":5}', 'not json']);
  });
});

describe('what the stand-in build loads besides the service', () => {
  it.each([
    ['GET', '/__standin/support/loader.js', 'text/javascript'],
    ['GET', '/__standin/support/frame.html', 'text/html'],
    ['POST', '/__standin/analytics/i/v0/e/', 'application/json'],
    ['GET', '/__standin/fonts.css', 'text/css'],
  ])('answers %s %s', async (method, path, type) => {
    const answer = await call(method, path, { token: null });
    expect(answer.status).toBe(200);
    expect(answer.headers.get('content-type')).toContain(type);
  });
});

describe('the stand-in sign-in', () => {
  const signIn = (body: unknown) => call('POST', '/__standin/auth/sign-in', { body, token: null });

  it('signs in the sample account, and turns down an unknown one unless it signs up', async () => {
    const known = await signIn({ email: 'demo@brambleworth.test', name: 'Demo Learner' });
    expect(await known.json()).toMatchObject({ user: { email: 'demo@brambleworth.test', name: 'Demo Learner' }, firstSeen: false });
    const unknown = await signIn({ email: 'new@x.test', name: 'New' });
    expect(unknown.status).toBe(401);
    expect(await unknown.json()).toHaveProperty('errorMessage');
    const signedUp = await signIn({ email: 'new@x.test', name: 'New', signUp: true });
    expect(await signedUp.json()).toMatchObject({ firstSeen: true, user: { email: 'new@x.test' } });
  });

  it('takes scripted answers like the service paths do', async () => {
    running.standin.state.scripts.add({ method: 'POST', path: '/__standin/auth/sign-in', status: 503, body: { errorMessage: 'Sign-in is down' } });
    const answer = await signIn({ email: 'demo@brambleworth.test', name: 'Demo Learner' });
    expect(answer.status).toBe(503);
    expect(await answer.json()).toEqual({ errorMessage: 'Sign-in is down' });
  });

  it('refreshes a live session and ends it on logout', async () => {
    const { refreshToken } = (await (await signIn({ email: 'demo@brambleworth.test', name: 'Demo Learner' })).json()) as { refreshToken: string };
    const refreshed = (await (await call('POST', '/__standin/auth/refresh', { body: { refreshToken }, token: null })).json()) as { sessionToken: string };
    expect((await call('GET', '/api/v1/spaces/space-ml', { token: refreshed.sessionToken })).status).toBe(200);
    expect((await call('POST', '/__standin/auth/logout', { body: { refreshToken }, token: null })).status).toBe(204);
    expect((await call('GET', '/api/v1/spaces/space-ml', { token: refreshed.sessionToken })).status).toBe(401);
    expect((await call('POST', '/__standin/auth/refresh', { body: { refreshToken }, token: null })).status).toBe(401);
  });
});

describe('the bug-report receiver', () => {
  const report = {
    description: 'The map is empty',
    screenshot: null,
    userEmail: 'demo@brambleworth.test',
    userAgent: 'test',
    timestamp: '2026-12-15T10:00:00.000Z',
    url: 'http://localhost:9527/',
  };

  it('keeps a report sent without a token and lists it through the controls, until a reset', async () => {
    const answer = await call('POST', '/api/bug-reports', { body: report, token: null });
    expect(answer.status).toBe(201);
    const { id } = (await answer.json()) as { id: string };
    const listed = (await (await call('GET', '/__standin/bug-reports', { token: null })).json()) as Record<string, unknown>[];
    expect(listed).toEqual([{ ...report, id, receivedAt: expect.any(String) }]);
    running.standin.state.reset();
    expect(await (await call('GET', '/__standin/bug-reports', { token: null })).json()).toEqual([]);
  });

  it.each([
    ['without a description', { ...report, description: undefined }],
    ['with a screenshot that is not text', { ...report, screenshot: 42 }],
  ])('turns down a report %s', async (_case, body) => {
    expect((await call('POST', '/api/bug-reports', { body, token: null })).status).toBe(400);
    expect(await (await call('GET', '/__standin/bug-reports', { token: null })).json()).toEqual([]);
  });
});

describe('the stand-in sign-in flow', () => {
  it('answers for the sign-up-or-in flow and no other', async () => {
    expect((await call('GET', '/__standin/auth/flow/sign-up-or-in', { token: null })).status).toBe(200);
    expect((await call('GET', '/__standin/auth/flow/other', { token: null })).status).toBe(404);
  });
});

describe("the space page's routes", () => {
  const PUBLIC = '/api/v1/public/spaces/space-library/';

  it.each([
    ['its own token', `${PUBLIC}?token=pub-library%26share%231`, null, 200],
    ['another token', `${PUBLIC}?token=pub-space-ml`, null, 404],
    ['no token', PUBLIC, null, 404],
    ['the token of a space that is not public', '/api/v1/public/spaces/space-ml/?token=pub-space-ml', null, 404],
  ])('opens a public space by %s only', async (_label, path, bearer, status) => {
    expect((await call('GET', path, { token: bearer })).status).toBe(status);
  });

  it.each([
    ['its owner', 'space-ml', 200],
    ['an invitee who accepted', 'space-habits', 200],
    ['an invitee who has not answered yet', 'space-club', 404],
  ])('shows a space to %s', async (_label, spaceId, status) => {
    expect((await call('GET', `/api/v1/spaces/${spaceId}`)).status).toBe(status);
  });

  it('holds the sixty-resource space with its two playlists and a resource without a link', async () => {
    const space = (await (await call('GET', '/api/v1/spaces/space-library')).json()) as { resources: { link: string }[] };
    expect(space.resources).toHaveLength(60);
    expect(space.resources.filter((r) => r.link === '')).toHaveLength(1);
    const playlists = (await (await call('GET', '/api/v1/spaces/space-library/playlists')).json()) as { name: string }[];
    expect(playlists.map((p) => p.name)).toEqual(['Reading list', 'Watch later']);
  });

  it('answers an addition to a playlist with the playlist and its resources, and changes nothing for an id from elsewhere', async () => {
    const path = '/api/v1/spaces/space-library/playlists/pl-library-reading/resources';
    const refused = await call('POST', path, { body: { resourceIds: ['res-lib-01', 'res-nn-video'] } });
    expect(refused.status).toBe(400);
    const added = (await (await call('POST', path, { body: { resourceIds: ['res-lib-01'] } })).json()) as { resources: unknown[] };
    expect(added.resources).toHaveLength(5);
  });

  it('serves the four thumbnail sizes of any video as JPEG pictures', async () => {
    const answer = await call('GET', '/thumbnails/vi/lib00000001/hqdefault.jpg', { token: null });
    expect(answer.headers.get('content-type')).toBe('image/jpeg');
    expect([...new Uint8Array(await answer.arrayBuffer()).slice(0, 2)]).toEqual([0xff, 0xd8]);
    expect((await call('GET', '/thumbnails/vi/lib00000001/huge.jpg', { token: null })).status).toBe(404);
  });

  it('logs when each request was answered', async () => {
    await call('GET', '/api/v1/spaces/space-ml');
    const [entry] = (await (await call('GET', '/__standin/requests')).json()) as { at: string; answeredAt?: string }[];
    expect(Date.parse(entry.answeredAt ?? '')).toBeGreaterThanOrEqual(Date.parse(entry.at));
  });
});
