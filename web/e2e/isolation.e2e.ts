import { describe, expect, inject, it } from 'vitest';
import { DEMO, expectToast, pageUrl, waitForPath } from './harness/app';
import { searchField, searchReady } from './harness/spaceSearch';
import { standin } from './harness/standinControl';
import { openApp } from './harness/world';

// The harness's own promise: each test works in a world of its own, so a
// test that changes data and makes calls leaves the next test none of them.

const CREATED_TITLE = 'Isolated chess openings';
const BROKEN_SPACE = '/api/v1/spaces/space-web';
/** What the first test left behind, for the second to look for. */
const left: { spaceId?: string } = {};

describe('two tests of one file', () => {
  it('the first creates a space, scripts a failure and makes calls in its own world', async () => {
    // A screen whose header alone asks for the searchable spaces.
    const { page, world } = await openApp({ as: DEMO, path: '/agents' });
    await world.script({ method: 'GET', path: BROKEN_SPACE, status: 500, body: { error: 'Broken in the first test' } });
    await searchReady(page);
    await searchField(page).fill(CREATED_TITLE);
    await page.getByRole('option', { name: `Create New Space: "${CREATED_TITLE} "` }).click();
    await expectToast(page, `Created space "${CREATED_TITLE}"`);
    await page.waitForURL((url) => url.pathname === '/create-space' && url.searchParams.has('spaceId'));
    left.spaceId = new URL(page.url()).searchParams.get('spaceId')!;

    const serviceRequests = (await world.requests()).filter((r) => r.url.startsWith('/api/v1/'));
    expect(serviceRequests.map((r) => `${r.method} ${r.url}`)).toContain('POST /api/v1/spaces');
    expect(new Set(serviceRequests.map((r) => r.account))).toEqual(new Set([DEMO.email]));
    expect((await world.callAs(DEMO.email, 'GET', '/spaces/space-web')).status).toBe(500);
  });

  it('the second sees none of its data, scripts or requests', async () => {
    expect(left.spaceId).toBeDefined();
    const { page, world } = await openApp({ as: DEMO, path: `/open-space/space-web` });
    await page.getByRole('heading', { name: 'Web Craft', level: 1 }).waitFor();
    expect((await world.callAs(DEMO.email, 'GET', `/spaces/${left.spaceId}`)).status).toBe(404);

    await searchReady(page);
    await searchField(page).fill(CREATED_TITLE);
    await page.getByRole('option', { name: `Create New Space: "${CREATED_TITLE} "` }).waitFor();
    const calls = await world.serviceCalls();
    expect(calls).toContain('GET /spaces/space-web');
    expect(calls).not.toContain('POST /spaces');
    expect((await world.requests()).every((r) => r.account === DEMO.email || r.account === null)).toBe(true);
    // Nor did the first test's calls go to the default world, which the other files share.
    expect((await standin.requests()).filter((r) => r.body.includes(CREATED_TITLE))).toEqual([]);
  });
});

describe('a page in its world', () => {
  it('names its world on every kind of request: a stream, an upload and a frame', async () => {
    const { page, world } = await openApp({ as: DEMO, path: '/' });
    await page.getByRole('button', { name: 'Account settings' }).waitFor();
    const standinOrigin = inject('standinOrigin');
    const token = await world.session(DEMO.email);
    const uploaded = await page.evaluate(
      async ({ origin, token }) => {
        const source = new EventSource(`${origin}/api/v1/resources/res-attention-pdf/analysis-progress`);
        await new Promise((resolve, reject) => {
          source.onopen = resolve;
          source.onerror = reject;
        });
        const form = new FormData();
        form.append('fileType', 'screenshot');
        form.append('file', new Blob([new Uint8Array([0xff, 0xd8, 0xff, 0x00, 0x01])], { type: 'image/jpeg' }), 'world-check.jpg');
        const answer = await fetch(`${origin}/api/v1/uploadFile`, { method: 'POST', headers: { Authorization: `Bearer ${token}` }, body: form });
        const frame = document.createElement('iframe');
        frame.src = `${origin}/fixtures/notes/world-check`;
        await new Promise((resolve) => {
          frame.onload = resolve;
          document.body.append(frame);
        });
        return answer.status;
      },
      { origin: standinOrigin, token },
    );
    expect(uploaded).toBe(200);
    expect((await world.progressStreams()).byResource).toEqual({ 'res-attention-pdf': 1 });
    const urls = (await world.requests()).map((r) => `${r.method} ${r.url}`);
    expect(urls).toEqual(
      expect.arrayContaining(['GET /api/v1/resources/res-attention-pdf/analysis-progress', 'POST /api/v1/uploadFile', 'GET /fixtures/notes/world-check']),
    );
    const upload = (await world.requests()).find((r) => r.url === '/api/v1/uploadFile')!;
    expect(upload.body).toContain('filename="world-check.jpg"');
  });

  it('opens signed in without the form, and stays signed out after a sign-out and a reload', async () => {
    const { page, world } = await openApp({ as: DEMO, path: '/spaces' });
    await page.getByRole('button', { name: 'Account settings' }).click();
    expect((await world.requests()).filter((r) => r.url.startsWith('/__standin/auth/')).map((r) => r.url)).toEqual(['/__standin/auth/refresh']);
    await page.getByRole('menuitem', { name: 'Logout' }).click();
    await waitForPath(page, '/login');
    await page.reload();
    await page.getByRole('form', { name: 'Sign in' }).waitFor();
    await page.goto(pageUrl('/spaces'));
    await waitForPath(page, '/login');
    expect((await world.requests()).filter((r) => r.url === '/__standin/auth/refresh')).toHaveLength(1);
  });
});
