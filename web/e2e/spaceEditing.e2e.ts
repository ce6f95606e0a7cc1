import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { DEMO, expectToast, pageUrl, runToastsGone, signInAs, toastsGone } from './harness/app';
import { chromiumPages } from './harness/browser';
import { standin } from './harness/standinControl';

// The space editor, the share dialog and cloning against the stand-in
// service, with the editor's link probes going over the network: the
// space's own links lie outside (refused here), new ones on loopback.

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const ANSWERING = 'http://127.0.0.1:8787/links/answering/new-notes';
// Nothing listens on the discard port inside the test's own network.
const CLOSED = 'http://127.0.0.1:9/gone';

let page: Page;

/** The service calls with their bodies, as "METHOD /path" and the parsed JSON. */
async function callsWithBodies(method: string): Promise<{ call: string; body: unknown }[]> {
  return (await standin.requests())
    .filter((r) => r.method === method && r.url.startsWith('/api/v1/'))
    .map((r) => ({ call: `${r.method} ${r.url.slice('/api/v1'.length)}`, body: r.body ? JSON.parse(r.body) : null }));
}

const editor = () => page.locator('.content-link-input');
const mark = (position: number) => editor().getByLabel(`Link ${position + 1} status`);

beforeAll(async () => {
  await standin.reset();
  ({ page } = await openPage({ forWholeFile: true }));
  await signInAs(page, DEMO);
});

afterAll(async () => {
  await standin.reset();
});

describe('the space editor', () => {
  it('saves the title, the unchanged links whatever their probe said and a new reachable one, leaving out a new unreachable one', async () => {
    await page.goto(pageUrl('/open-space/space-web'));
    await page.getByRole('button', { name: 'Edit' }).click();
    await editor().getByRole('heading', { name: 'Edit Space' }).waitFor();
    // The space's links are probed at once and, being outside, fail.
    for (const position of [0, 1, 2]) await expect.poll(() => mark(position).textContent()).toBe('✕');

    await editor().getByRole('button', { name: '+ Add more links' }).click();
    await editor().getByLabel('Address of link 1').fill(ANSWERING);
    await expect.poll(() => mark(0).textContent()).toBe('✓');
    await editor().getByRole('button', { name: '+ Add more links' }).click();
    await editor().getByLabel('Address of link 1').fill(CLOSED);
    await expect.poll(() => mark(0).textContent()).toBe('✕');
    await editor().getByLabel('Space name').fill('Web Craft, revised');
    mkdirSync(shotsDir, { recursive: true });
    await page.screenshot({ path: join(shotsDir, 'space-editor.png') });

    await standin.clearRequests();
    await editor().getByRole('button', { name: 'Save' }).click();
    await expectToast(page, 'Update space successfully!');
    await editor().waitFor({ state: 'detached' });
    expect(await callsWithBodies('PUT')).toEqual([
      { call: 'PUT /spaces/space-web', body: { title: 'Web Craft, revised' } },
      {
        call: 'PUT /spaces/space-web',
        body: {
          resources: [
            { title: ANSWERING, url: ANSWERING },
            { title: 'tiny-router', url: 'https://github.com/example/tiny-router' },
            { title: 'Routing notes', url: 'https://www.notion.so/example/Routing-notes-0123456789abcdef' },
            { title: 'A thread on caching', url: 'https://x.com/example/status/1790000000000000000' },
          ],
        },
      },
    ]);
    await page.getByRole('heading', { name: 'Web Craft, revised', level: 1 }).waitFor();
    await expect.poll(() => page.locator('.resource-card').count()).toBe(4);
  });

  it('refuses a duplicate in other letter case, and asks before discarding the change', async () => {
    await toastsGone(page);
    await page.getByRole('button', { name: 'Edit' }).click();
    await editor().getByRole('button', { name: '+ Add more links' }).click();
    await editor().getByLabel('Address of link 1').fill('HTTPS://GITHUB.COM/example/tiny-router');
    await editor().getByText('This URL already exists').waitFor();
    await standin.clearRequests();
    await editor().getByRole('button', { name: 'Save' }).click();
    await expectToast(page, 'Please fix duplicate URL before saving');
    expect(await callsWithBodies('PUT')).toEqual([]);

    await editor().getByTitle('Cancel and close').click();
    const question = page.getByRole('dialog', { name: 'Discard Unsaved Changes?' });
    await question.getByRole('button', { name: 'Discard' }).click();
    await editor().waitFor({ state: 'detached' });
  });
});

describe('sharing', () => {
  let publicLink = '';

  it('invites one trimmed address, then makes the space public and copies its link', async () => {
    await page.goto(pageUrl('/open-space/space-ml'));
    await page.getByRole('button', { name: 'Share' }).click();
    const dialog = page.getByRole('dialog', { name: "Share 'Machine Learning Foundations'" });
    await standin.clearRequests();
    await dialog.getByLabel('Invite by email').fill('  friend@example.org ');
    await dialog.getByRole('button', { name: 'Invite' }).click();
    await dialog.locator('.share-space-dialog-person', { hasText: 'friend@example.org' }).getByText('pending').waitFor();
    expect(await dialog.getByLabel('Invite by email').inputValue()).toBe('');

    await dialog.getByRole('button', { name: 'Enable & Copy link' }).click();
    await dialog.getByRole('button', { name: 'Copied' }).first().waitFor();
    publicLink = await page.evaluate(() => navigator.clipboard.readText());
    expect(publicLink).toBe(pageUrl('/public/spaces/space-ml?token=pub-space-ml'));
    await dialog.getByRole('button', { name: 'Copy link', exact: true }).waitFor();
    await page.screenshot({ path: join(shotsDir, 'share-dialog.png') });
    expect((await callsWithBodies('POST')).map((c) => c.body)).toEqual([
      { sharingSetting: { isPublic: false, sharedUsers: ['friend@example.org'], sharedTeams: [] } },
      { sharingSetting: { isPublic: true, sharedUsers: [], sharedTeams: [] } },
    ]);
    expect(await standin.serviceCalls()).toContain('GET /spaces/space-ml/public');
  });

  it('lets a visitor open the copied link, and turns their clone down until they sign in', async () => {
    const { page: visitor } = await openPage();
    await visitor.goto(publicLink);
    await visitor.getByRole('heading', { name: 'Machine Learning Foundations', level: 1 }).waitFor();
    await visitor.getByRole('button', { name: 'Clone space' }).click();
    await visitor.getByRole('dialog', { name: 'Clone this space?' }).getByRole('button', { name: 'Clone' }).click();
    await expectToast(visitor, 'Please log in to clone this space');
  });

  it('removes the invited person and makes the space restricted again', async () => {
    const dialog = page.getByRole('dialog', { name: "Share 'Machine Learning Foundations'" });
    await standin.clearRequests();
    await dialog.getByRole('button', { name: 'Remove friend@example.org' }).click();
    await page.getByRole('dialog', { name: 'Remove User from Space?' }).getByRole('button', { name: 'Remove' }).click();
    // While the question is open the share dialog is hidden from the accessibility tree, so the wait is on the service.
    await expect
      .poll(() => callsWithBodies('DELETE'))
      .toEqual([{ call: 'DELETE /spaces/space-ml/shared-users', body: { email: 'friend@example.org' } }]);
    await page.locator('.share-space-dialog-person', { hasText: 'friend@example.org' }).waitFor({ state: 'detached' });

    await dialog.getByLabel('Permission').click();
    await page.getByRole('option', { name: 'Restricted' }).click();
    // The open dialog hides the rest of the page, its toasts too, from the accessibility tree.
    await page.getByText('Space is now restricted').waitFor();
    expect((await callsWithBodies('POST')).map((c) => c.body)).toEqual([{ sharingSetting: { isPublic: false, sharedUsers: [], sharedTeams: [] } }]);
    await dialog.getByRole('button', { name: 'Enable & Copy link' }).waitFor();
  });
});

describe('cloning', () => {
  it('copies the space into the learner’s account and opens the copy', async () => {
    await page.goto(pageUrl('/open-space/space-web/res-thread'));
    await runToastsGone(page);
    await page.getByRole('button', { name: 'Clone Space' }).click();
    await page.getByRole('dialog', { name: 'Clone this space?' }).getByRole('button', { name: 'Clone' }).click();
    await expectToast(page, 'Space cloned successfully!');
    await page.waitForURL((url) => /^\/open-space\/space-[^/]+$/.test(url.pathname) && url.pathname !== '/open-space/space-web');
    await page.getByRole('heading', { name: /\(copy\)$/, level: 1 }).waitFor();
  });
});
