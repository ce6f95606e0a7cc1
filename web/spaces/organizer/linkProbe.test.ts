// @vitest-environment node
import { createServer } from 'node:net';
import { startStandin, type Standin } from '../../standin/server';
import { isLinkAccessible, PROBE_TIMEOUT_MS } from './linkProbe';
import { validateOrganizerLink } from './links';

// The page's own probe against loopback targets of the stand-in, whose log
// shows which probes were sent.

let standin: Standin;
let closedPort: number;

beforeAll(async () => {
  standin = await startStandin({ port: 0 });
  const server = createServer();
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  closedPort = (server.address() as { port: number }).port;
  await new Promise((resolve) => server.close(resolve));
});
afterAll(() => standin.close());
beforeEach(() => standin.state.reset());
afterEach(() => vi.useRealTimers());

const probes = () => standin.state.log.filter((r) => r.url.startsWith('/links/')).map((r) => `${r.method} ${r.url} ${r.headers.accept}`);

describe('validating a link by probing it', () => {
  it('sends no request for a link to a popular site', async () => {
    expect(await validateOrganizerLink('https://github.com/example/repo', [])).toMatchObject({ isValid: true, isAccessible: true });
    expect(await isLinkAccessible('https://www.reddit.com/r/x')).toBe(true);
    expect(standin.state.log).toEqual([]);
  });

  it('finds a loopback address that answers valid, with one GET accepting anything', async () => {
    expect(await validateOrganizerLink(`${standin.origin}/links/answering/1`, [])).toEqual({
      isValid: true,
      isChecking: false,
      isAccessible: true,
      message: 'Link is valid',
    });
    expect(probes()).toEqual(['GET /links/answering/1 */*']);
  });

  it('finds a closed port not accessible', async () => {
    expect(await validateOrganizerLink(`http://127.0.0.1:${closedPort}/x`, [])).toMatchObject({
      isValid: true,
      isAccessible: false,
      message: 'Link is not accessible',
    });
  });

  it('gives up on a listener that never answers at ten seconds, and probes the next link only then', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const silent = validateOrganizerLink(`${standin.origin}/links/silent/1`, []);
    const next = isLinkAccessible(`${standin.origin}/links/answering/2`);
    await vi.waitFor(() => expect(probes()).toEqual(['GET /links/silent/1 */*']));
    await vi.advanceTimersByTimeAsync(PROBE_TIMEOUT_MS - 1);
    expect(probes()).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(await silent).toMatchObject({ isValid: true, isAccessible: false, message: 'Link is not accessible' });
    expect(await next).toBe(true);
    expect(probes()).toEqual(['GET /links/silent/1 */*', 'GET /links/answering/2 */*']);
  });
});
