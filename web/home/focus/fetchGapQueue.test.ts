// @vitest-environment node
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { startStandin, type Standin } from '../../standin/server';

// The queue call through the real client to the stand-in service, which
// answers only the signed-in account's own goals.

const session = vi.hoisted(() => ({ token: '', origin: '' }));

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: async () => session.token }));
vi.mock('../../foundation/config/settings', () => ({
  get settings() {
    return { apiOrigin: session.origin };
  },
}));

let standin: Standin;
let fetchGapQueue: typeof import('./fetchGapQueue').fetchGapQueue;

beforeAll(async () => {
  standin = await startStandin({ port: 0, progressStepMs: 1 });
  session.origin = standin.origin;
  ({ fetchGapQueue } = await import('./fetchGapQueue'));
});

afterAll(() => standin.close());

beforeEach(() => {
  standin.state.reset();
  session.token = standin.state.accounts.sessionFor('demo@brambleworth.test');
});

const lastUrl = () => standin.state.log[standin.state.log.length - 1].url;

describe('fetchGapQueue', () => {
  it('asks for the given goal and gives the body\'s data', async () => {
    const queue = await fetchGapQueue('goal-web');
    expect(lastUrl()).toBe('/api/v1/gap-to-queue?goalId=goal-web');
    expect(queue?.goalId).toBe('goal-web');
    expect(queue?.queue.map((item) => item.title)).toEqual(['Routing notes', 'A thread on caching', 'tiny-router']);
    expect(queue?.nodes.filter((node) => node.type === 'gap').map((node) => node.id)).toEqual([
      'gap:goal-web:routing',
      'gap:goal-web:caching',
      'gap:goal-web:router',
    ]);
  });

  it('leaves the goal out without an id and gets the active goal\'s queue', async () => {
    const queue = await fetchGapQueue();
    expect(lastUrl()).toBe('/api/v1/gap-to-queue');
    expect(queue?.goalId).toBe('goal-nn');
  });

  it('gives null for a body without data', async () => {
    standin.state.scripts.add({ method: 'GET', path: '/api/v1/gap-to-queue?goalId=g', body: { success: true } });
    expect(await fetchGapQueue('g')).toBeNull();
  });

  it('rejects for a goal of another account', async () => {
    session.token = standin.state.accounts.sessionFor('rowan@brambleworth.test');
    await expect(fetchGapQueue('goal-nn')).rejects.toMatchObject({ response: { status: 404 } });
  });
});
