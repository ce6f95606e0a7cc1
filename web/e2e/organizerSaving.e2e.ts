import type { Page } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, inject, it } from 'vitest';
import { DEMO, pageUrl, signInAs } from './harness/app';
import { chromiumPages, pauseClock } from './harness/browser';
import { standin } from './harness/standinControl';

// Pebbleton saving checked links into a new space and merging spaces,
// against the stand-in's spaces and its loopback probe targets. One
// signed-in page serves the file (a reset would end its session, so the
// spaces one test creates stay for the next); the page clock stands in for
// the waits before saving and before opening the new space.

const openPage = chromiumPages();
let page: Page;

beforeAll(async () => {
  ({ page } = await openPage({ forWholeFile: true, clock: true, support: { launcher: false } }));
  await signInAs(page, DEMO);
});

beforeEach(async () => {
  await standin.clearRequests();
  await page.clock.resume();
});

const organizer = () => page.locator('.chatbot-container');
const lastBotText = () => organizer().locator('.message.bot .message-text').last();
const answering = (name: string) => `${inject('standinOrigin')}/links/answering/${name}`;

async function sendMessage(text: string): Promise<void> {
  const field = organizer().getByRole('textbox', { name: 'Message' });
  await field.fill(text);
  await field.press('Enter');
}

async function answerGreeting(text: string): Promise<void> {
  await organizer().getByRole('textbox', { name: 'Please enter a space name here.' }).fill(text);
  await organizer().getByRole('button', { name: 'Submit' }).click();
}

/** The service calls since the last look, with their bodies. */
async function serviceCalls(): Promise<{ call: string; body: Record<string, unknown> | null }[]> {
  const logged = (await standin.requests()).filter((r) => r.url.startsWith('/api/v1/') && r.method !== 'OPTIONS');
  await standin.clearRequests();
  return logged.map((r) => ({ call: `${r.method} ${r.url.slice('/api/v1'.length).split('?')[0]}`, body: r.body ? JSON.parse(r.body) : null }));
}

describe('saving checked links', () => {
  it('probes pasted loopback links once each, then creates the space a second later and opens it two seconds after', async () => {
    await page.goto(pageUrl('/create-space'));
    await answerGreeting('Tidepools');
    await organizer().getByText('Perfect! "Tidepools" is a great name.', { exact: false }).waitFor();
    await standin.clearRequests();
    await pauseClock(page);
    await sendMessage(`${answering('one')}\n${answering('two')}`);
    await organizer().getByText('Perfect! I found 2 total links. Let me validate them...').waitFor();
    await expect.poll(async () => (await standin.requests()).filter((r) => r.url.startsWith('/links/')).length).toBe(2);
    const probes = (await standin.requests()).filter((r) => r.url.startsWith('/links/'));
    expect(probes.map((r) => `${r.method} ${r.url} ${r.headers.accept}`)).toEqual([
      'GET /links/answering/one */*',
      'GET /links/answering/two */*',
    ]);
    await standin.clearRequests();

    await page.clock.runFor(1000);
    await organizer().getByText('has been created successfully with 2 links!', { exact: false }).waitFor();
    const [created] = await serviceCalls();
    expect(created.call).toBe('POST /spaces');
    expect(created.body).toEqual({
      userId: 'user-demo',
      title: 'Tidepools',
      description: '',
      resources: [
        { title: '127.0.0.1 Link', url: answering('one') },
        { title: '127.0.0.1 Link', url: answering('two') },
      ],
    });
    await page.getByRole('status').filter({ hasText: 'Space created successfully!' }).first().waitFor();
    await page.clock.runFor(1999);
    expect(new URL(page.url()).pathname).toBe('/create-space');
    await page.clock.runFor(1);
    await page.waitForURL((url) => /^\/open-space\/space-\d+$/.test(url.pathname), { timeout: 10_000 });
  });

  it('lists a link that does not answer as an issue and saves nothing', async () => {
    await page.goto(pageUrl('/create-space'));
    await answerGreeting('Kelp Forest');
    await organizer().getByText('Perfect! "Kelp Forest" is a great name.', { exact: false }).waitFor();
    await sendMessage(`${answering('one')}\nhttp://127.0.0.1:9/closed`);
    await organizer().getByText("✨ I've analyzed 2 total links:", { exact: false }).waitFor();
    expect(await lastBotText().textContent()).toContain('  • http://127.0.0.1:9/closed\n    Link is not accessible');
    await organizer().getByRole('button', { name: '🚀 Create Space (1 links)' }).waitFor();
    expect((await serviceCalls()).map((c) => c.call)).not.toContain('POST /spaces');
  });
});

describe('merging spaces', () => {
  it('merges the two picked spaces in the add-links dialog and opens the new one three seconds later', async () => {
    await page.goto(pageUrl('/'));
    await page.getByRole('combobox', { name: 'Add Links' }).click();
    await page.getByRole('option', { name: 'Add Links', exact: true }).click();
    await answerGreeting('web');
    await organizer().getByText('I found 1 existing spaces that might be similar to "web".').waitFor();
    await sendMessage('merge');
    const list = organizer().locator('.merge-space-list');
    await list.waitFor();
    await list.getByRole('button', { name: /Machine Learning Foundations/ }).click();
    await list.getByRole('button', { name: /Web Craft/ }).click();
    await list.getByText('2 selected').waitFor();
    await list.getByRole('button', { name: '🔗 Confirm Merge (2 spaces)' }).click();
    const field = organizer().getByRole('textbox', { name: 'Message' });
    expect(await field.inputValue()).toBe('confirm merge');
    await field.press('Enter');
    await organizer().getByText('What would you like to name the new merged space?', { exact: false }).waitFor();
    await sendMessage('Deep');
    await organizer().getByText('Into a new space called "Deep" with approximately 6 resources.', { exact: false }).waitFor();
    await standin.clearRequests();
    await pauseClock(page);
    await sendMessage('yes');
    await organizer().getByText('🎉 Success! Created "Deep" with 6 unique resources from 2 spaces!', { exact: false }).waitFor();
    const calls = await serviceCalls();
    expect(calls.map((c) => c.call)).toEqual(['GET /spaces/space-ml', 'GET /spaces/space-web', 'POST /spaces']);
    expect(calls.at(-1)?.body).toMatchObject({ title: 'Deep', description: 'Merged from: Machine Learning Foundations, Web Craft' });
    expect((calls.at(-1)?.body?.resources as unknown[]).length).toBe(6);
    await page.clock.runFor(3000);
    await page.waitForURL((url) => /^\/open-space\/space-\d+$/.test(url.pathname), { timeout: 10_000 });
    await page.getByRole('dialog').waitFor({ state: 'detached' });
  });
});

describe('the automatic analysis after adding links', () => {
  const RESOURCES = [1, 2, 3, 4, 5, 6, 7].map((n) => ({ title: `Tide chart ${n}`, url: `https://github.com/example/tides-${n}` }));

  /** A space of the demo account's with seven resources and no analysis run waiting for them. */
  async function seedSpace(): Promise<{ spaceId: string; resourceIds: string[] }> {
    const origin = inject('standinOrigin');
    const headers = { Authorization: `Bearer ${await standin.session(DEMO.email)}`, 'Content-Type': 'application/json' };
    const created = (await (
      await fetch(`${origin}/api/v1/spaces`, {
        method: 'POST',
        headers,
        body: JSON.stringify({ userId: 'user-demo', title: 'Tide Tables', description: '', resources: [] }),
      })
    ).json()) as { id: string };
    // Resources set by an update start no analysis, so only the pushed events reach their streams.
    const updated = (await (
      await fetch(`${origin}/api/v1/spaces/${created.id}`, { method: 'PUT', headers, body: JSON.stringify({ resources: RESOURCES }) })
    ).json()) as { resources: { id: string }[] };
    return { spaceId: created.id, resourceIds: updated.resources.map((r) => r.id) };
  }

  const card = (title: string) => page.locator('article.resource-card', { has: page.getByRole('heading', { name: title, exact: true }) });
  const cardLabel = (n: number) => card(`Tide chart ${n}`).locator('.resource-button');

  it('labels the queued cards as their streams report, five streams at a time', async () => {
    const { spaceId, resourceIds } = await seedSpace();
    await standin.autoAnalyze({ autoAnalyzeIds: resourceIds });
    await page.goto(pageUrl(`/open-space/${spaceId}`));
    await cardLabel(1).waitFor();
    await page.getByRole('combobox', { name: 'Add Links' }).click();
    await page.getByRole('option', { name: 'Add Links', exact: true }).click();
    await organizer().getByText('Please paste new link(s) for space "Tide Tables"...').waitFor();
    await pauseClock(page);
    await sendMessage(`${answering('tide-a')} ${answering('tide-b')}`);
    await organizer().getByText('Perfect! I found 2 total links. Let me validate them...').waitFor();
    await expect.poll(async () => (await standin.requests()).filter((r) => r.url.startsWith('/links/')).length).toBe(2);
    await page.clock.runFor(1000);
    await page.clock.resume();
    await page.getByRole('dialog').waitFor({ state: 'detached' });
    const put = (await standin.requests()).find((r) => r.method === 'PUT' && r.url === `/api/v1/spaces/${spaceId}/links`);
    expect(put && JSON.parse(put.body)).toEqual({
      resources: [
        { title: '127.0.0.1 Link', url: answering('tide-a') },
        { title: '127.0.0.1 Link', url: answering('tide-b') },
      ],
      addMode: 'individual',
    });

    for (const n of [1, 2, 3, 4, 5, 6, 7]) await expect.poll(() => cardLabel(n).textContent()).toBe('Queued');
    await expect.poll(async () => Object.keys((await standin.progressStreams()).byResource).sort()).toEqual(resourceIds.slice(0, 5).sort());

    expect(await standin.pushProgress(resourceIds[0], [{ type: 'signal', status: 'analysis', percent: 40 }])).toBe(1);
    await expect.poll(() => cardLabel(1).textContent()).toBe('Analyzing…');
    for (const [i, id] of resourceIds.entries()) {
      await expect.poll(async () => (await standin.progressStreams()).byResource[id]).toBe(1);
      // The service ends a stream once its run is over, so the stream is gone at the stand-in before the page opens the next one.
      await standin.pushProgress(
        id,
        [
          { type: 'signal', status: 'completed', percent: 100, hasFollowUp: true },
          { type: 'question', status: 'completed', percent: 100 },
        ],
        'close',
      );
      await expect.poll(() => cardLabel(i + 1).textContent()).toBe('View Insights');
    }
    await expect.poll(async () => (await standin.progressStreams()).open).toBe(0);
    expect((await standin.progressStreams()).mostOpen).toBe(5);
  });
});
