// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { LoggedRequest } from './control';
import { standinForTests } from './testStandin';
import { WORLD_HEADER } from './worlds';

const running = standinForTests();
const DEMO = 'demo@brambleworth.test';

/** Calls the stand-in in a world (the default one for none), as the account with that session when one is given. */
function call(world: string | null, method: string, path: string, options: { body?: unknown; token?: string } = {}) {
  const headers: Record<string, string> = {};
  if (world) headers[WORLD_HEADER] = world;
  if (options.token) headers.Authorization = `Bearer ${options.token}`;
  if (options.body !== undefined) headers['Content-Type'] = 'application/json';
  return fetch(`${running.standin.origin}${path}`, {
    method,
    headers,
    body: options.body === undefined ? undefined : JSON.stringify(options.body),
  });
}

async function newWorld(): Promise<string> {
  const answer = await call(null, 'POST', '/__standin/worlds');
  expect(answer.status).toBe(201);
  return ((await answer.json()) as { world: string }).world;
}

async function session(world: string | null, email = DEMO): Promise<{ sessionToken: string; refreshToken: string }> {
  return (await call(world, 'POST', '/__standin/session', { body: { email } })).json() as Promise<{ sessionToken: string; refreshToken: string }>;
}

async function log(world: string | null): Promise<LoggedRequest[]> {
  return (await call(world, 'GET', '/__standin/requests')).json() as Promise<LoggedRequest[]>;
}

async function titleOf(world: string | null, spaceId: string, token: string): Promise<string> {
  return ((await (await call(world, 'GET', `/api/v1/spaces/${spaceId}`, { token })).json()) as { title: string }).title;
}

describe('stand-in worlds', () => {
  it("keep their data, scripts and request logs from each other's and the default world's", async () => {
    const [a, b] = [await newWorld(), await newWorld()];
    const inA = (await session(a)).sessionToken;
    const inB = (await session(b)).sessionToken;
    expect((await call(a, 'PUT', '/api/v1/spaces/space-ml', { token: inA, body: { title: 'Renamed in A' } })).status).toBe(200);
    await call(a, 'POST', '/__standin/script', { body: { method: 'GET', path: '/api/v1/spaces/space-web', status: 500, body: { error: 'Only in A' } } });
    expect((await call(a, 'GET', '/api/v1/spaces/space-web', { token: inA })).status).toBe(500);

    expect(await titleOf(a, 'space-ml', inA)).toBe('Renamed in A');
    expect(await titleOf(b, 'space-ml', inB)).toBe('Machine Learning Foundations');
    expect((await call(b, 'GET', '/api/v1/spaces/space-web', { token: inB })).status).toBe(200);
    expect(running.standin.state.db.spaces.get('space-ml')!.title).toBe('Machine Learning Foundations');

    expect((await log(a)).map((r) => `${r.method} ${r.url}`)).toEqual([
      'PUT /api/v1/spaces/space-ml',
      'GET /api/v1/spaces/space-web',
      'GET /api/v1/spaces/space-ml',
    ]);
    expect((await log(b)).map((r) => `${r.method} ${r.url}`)).toEqual(['GET /api/v1/spaces/space-ml', 'GET /api/v1/spaces/space-web']);
    expect(running.standin.state.log).toEqual([]);
  });

  it("answer a session only for their own accounts' tokens", async () => {
    const [a, b] = [await newWorld(), await newWorld()];
    const { sessionToken, refreshToken } = await session(a);
    expect((await call(b, 'GET', '/api/v1/spaces/space-ml', { token: sessionToken })).status).toBe(401);
    expect((await call(null, 'GET', '/api/v1/spaces/space-ml', { token: sessionToken })).status).toBe(401);
    expect((await call(b, 'POST', '/__standin/auth/refresh', { body: { refreshToken } })).status).toBe(401);
    const refreshed = await call(a, 'POST', '/__standin/auth/refresh', { body: { refreshToken } });
    expect(refreshed.status).toBe(200);
    expect(((await refreshed.json()) as { user: { email: string } }).user.email).toBe(DEMO);
  });

  it('log the account of each request: the bearer, the refresh token or the e-mail signing in', async () => {
    const world = await newWorld();
    const demo = await session(world);
    const bea = await session(world, 'bea@brambleworth.test');
    await call(world, 'GET', '/api/v1/spaces/space-ml', { token: demo.sessionToken });
    await call(world, 'GET', '/api/v1/spaces/space-club', { token: bea.sessionToken });
    await call(world, 'POST', '/__standin/auth/refresh', { body: { refreshToken: bea.refreshToken } });
    await call(world, 'POST', '/__standin/auth/sign-in', { body: { email: ' rowan@brambleworth.test', name: 'Rowan' } });
    await call(world, 'POST', '/__standin/auth/logout', { body: { refreshToken: demo.refreshToken } });
    await call(world, 'POST', '/__standin/auth/refresh', { body: { refreshToken: demo.refreshToken } });
    await call(world, 'GET', '/api/v1/public/spaces/space-library/?token=pub-library');
    expect((await log(world)).map((r) => r.account)).toEqual([
      DEMO,
      'bea@brambleworth.test',
      'bea@brambleworth.test',
      'rowan@brambleworth.test',
      DEMO,
      null,
      null,
    ]);
  });

  it('refuse every request of a deleted world and end its open answers', async () => {
    const world = await newWorld();
    const token = (await session(world)).sessionToken;
    await call(world, 'POST', '/__standin/script', { body: { method: 'GET', path: '/api/v1/spaces/space-ml', hold: true } });
    const held = call(world, 'GET', '/api/v1/spaces/space-ml', { token });
    await expect.poll(async () => (await log(world)).length).toBe(1);

    expect((await call(null, 'DELETE', `/__standin/worlds/${world}`)).status).toBe(204);
    await expect(held).rejects.toThrow();
    for (const [method, path] of [
      ['GET', '/api/v1/spaces/space-web'],
      ['GET', '/__standin/requests'],
      ['GET', '/__standin/auth/flow/sign-up-or-in'],
    ]) {
      const refused = await call(world, method, path, { token });
      expect(refused.status).toBe(410);
      expect(await refused.json()).toEqual({ error: `No stand-in world ${world}: it was deleted or never made` });
    }
    expect((await call(null, 'DELETE', `/__standin/worlds/${world}`)).status).toBe(404);
    expect(running.standin.worlds.find(world)).toBeNull();
  });

  it('leave the default world as the demo and the service tests know it', async () => {
    const token = (await session(null)).sessionToken;
    await newWorld();
    expect((await call(null, 'PUT', '/api/v1/spaces/space-ml', { token, body: { title: 'Renamed by default' } })).status).toBe(200);
    expect(running.standin.state.db.spaces.get('space-ml')!.title).toBe('Renamed by default');
    expect(running.standin.state.log.map((r) => r.url)).toEqual(['/api/v1/spaces/space-ml']);
    await call(null, 'POST', '/__standin/reset');
    expect(running.standin.state.db.spaces.get('space-ml')!.title).toBe('Machine Learning Foundations');
  });
});
