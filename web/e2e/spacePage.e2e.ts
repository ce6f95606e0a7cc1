import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { DEMO, currentPath, expectToast, toastsGone, waitForPath } from './harness/app';
import { openApp, type World } from './harness/world';

const LIBRARY_TOKEN = encodeURIComponent('pub-library&share#1');

async function spaceGets(world: World, spaceId: string): Promise<string[]> {
  return (await world.serviceCalls()).filter((call) => call === `GET /spaces/${spaceId}`);
}

/** The demo learner's analysed video, open in its space's insight map view. */
async function openAnalysedVideo(): Promise<{ page: Page; world: World }> {
  const opened = await openApp({ as: DEMO, path: '/open-space/space-ml/res-nn-video' });
  await opened.page.getByRole('tab', { name: '1. Insight Map', selected: true }).waitFor({ timeout: 10_000 });
  return opened;
}

describe('a space by its private address', () => {
  it('opens a resource in the insight map view with one request for the space', async () => {
    const { page, world } = await openAnalysedVideo();
    expect(await page.locator('.content-preview .youtube-embed-container').count()).toBe(1);
    expect(await page.getByRole('button', { name: 'Delete resource' }).count()).toBe(1);
    await expect.poll(() => spaceGets(world, 'space-ml')).toHaveLength(1);
    expect(await page.locator('.map-header-resource-title').textContent()).toBe('How a neural network learns');
    expect(await page.locator('.main-layout > main.main-content .space-page').count()).toBe(1);
  });

  it('goes home by the breadcrumb without loading the space again', async () => {
    const { page, world } = await openAnalysedVideo();
    await expect.poll(() => spaceGets(world, 'space-ml')).toHaveLength(1);
    await page.getByTitle('Back to Home').click();
    await waitForPath(page, '/open-space/space-ml');
    await page.getByRole('heading', { name: 'Machine Learning Foundations', level: 1 }).waitFor();
    expect(await page.locator('.resource-card').count()).toBe(3);
    expect(await spaceGets(world, 'space-ml')).toHaveLength(1);
  });

  it('shows the no-access text for a space the viewer may not open', async () => {
    const { page } = await openApp({ as: DEMO, path: '/open-space/space-club' });
    await page.getByText('You do not have the permissions to open this space. Please contact the space owner.').waitFor();
    await expectToast(page, 'Failed to load space');
  });
});

describe('a space by its public address', () => {
  it('reads the space with its token, keeps the token on every address and offers nothing to change', async () => {
    const { page: visitor, world } = await openApp({ path: `/public/spaces/space-library?token=${LIBRARY_TOKEN}` });
    await visitor.getByRole('heading', { name: 'Study Library', level: 1 }).waitFor();
    expect(await visitor.locator('.create-space-layout .space-page').count()).toBe(1);
    const calls = await world.serviceCalls();
    expect(calls).toContain(`GET /public/spaces/space-library/?token=${LIBRARY_TOKEN}`);

    expect(await visitor.getByRole('button', { name: 'Select', exact: true }).count()).toBe(0);
    expect(await visitor.getByRole('button', { name: 'Space settings' }).count()).toBe(0);
    await visitor.locator('.resource-card').first().getByRole('button', { name: 'More options' }).click();
    expect(await visitor.getByRole('menuitem').allTextContents()).toEqual(['Copy']);
    await visitor.getByRole('menuitem', { name: 'Copy' }).click();
    await expectToast(visitor, 'Link copied to clipboard');
    expect(await visitor.evaluate(() => navigator.clipboard.readText())).toBe('https://essays.example.org/library/59');

    await visitor.getByRole('button', { name: 'Clone space' }).click();
    await visitor.getByRole('dialog', { name: 'Clone this space?' }).getByRole('button', { name: 'Clone' }).click();
    await expectToast(visitor, 'Please log in to clone this space');

    await visitor.locator('.resource-card', { hasText: 'Linear algebra note 57' }).getByRole('button', { name: 'Deep Dive' }).click();
    await waitForPath(visitor, `/public/spaces/space-library/res-lib-57?token=${LIBRARY_TOKEN}`);
    // The page opens the resource (and its insight map) once the address has changed.
    await visitor.locator('.map-header-resource-title', { hasText: 'Linear algebra note 57' }).waitFor();
    // The screenshots view reads the resource's files through the share token.
    // Its tab lies under the top-right toasts, which wait out a mouse on them.
    await toastsGone(visitor);
    await visitor.getByRole('tab', { name: '5. Screenshots' }).click({ timeout: 10_000 });
    await visitor.locator('.snapshot-gallery').waitFor();
    await expect.poll(async () => (await world.serviceCalls()).includes(`GET /getFiles/public/res-lib-57/?token=${LIBRARY_TOKEN}`)).toBe(true);
    expect(await visitor.getByRole('button', { name: 'Delete resource' }).count()).toBe(0);

    await visitor.getByTitle('Back to Home').click();
    await waitForPath(visitor, `/public/spaces/space-library?token=${LIBRARY_TOKEN}`);
    expect(currentPath(visitor)).toBe(`/public/spaces/space-library?token=${LIBRARY_TOKEN}`);
  });
});

describe('bulk deletion', () => {
  it('deletes one at a time and stops at the first failure, keeping the dialog open', async () => {
    const { page, world } = await openApp({ as: DEMO, path: '/open-space/space-ml' });
    await page.locator('.resource-card').nth(2).waitFor();
    await page.getByRole('button', { name: 'Select', exact: true }).click();
    for (const card of await page.locator('.resource-card').all()) await card.locator('.resource-card-title').click();
    const bar = page.getByRole('toolbar', { name: 'Selected resources' });
    expect(await bar.locator('.resource-gallery-selection-count').textContent()).toBe('3 selected');

    await world.script([
      { method: 'DELETE', path: '/api/v1/resources/res-nn-video', delayMs: 300, times: 1 },
      { method: 'DELETE', path: '/api/v1/resources/res-attention-pdf', status: 500, body: { error: 'Disk full' } },
    ]);
    await bar.getByRole('button', { name: 'Delete' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete Resources' });
    expect(await dialog.textContent()).toContain('Delete 3 selected resources? This cannot be undone.');
    await dialog.getByRole('button', { name: 'Delete' }).click();
    await dialog.getByRole('button', { name: 'Deleting…' }).waitFor();
    // The open dialog hides the rest of the page from the accessibility tree, the toast included.
    await page.getByText('Failed to delete some resources').waitFor();

    const deletes = (await world.requests()).filter((r) => r.method === 'DELETE');
    expect(deletes.map((r) => r.url)).toEqual(['/api/v1/resources/res-nn-video', '/api/v1/resources/res-attention-pdf']);
    expect(Date.parse(deletes[1].at)).toBeGreaterThanOrEqual(Date.parse(deletes[0].answeredAt ?? ''));
    expect(await dialog.isVisible()).toBe(true);
    expect(await dialog.textContent()).toContain('Delete 2 selected resources?');
    await expect.poll(() => page.locator('.resource-card').count()).toBe(2);
    expect(await page.locator('.resource-card', { hasText: 'How a neural network learns' }).count()).toBe(0);
  });
});
