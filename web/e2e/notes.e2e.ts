import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { analysisRuns } from './harness/analysisRuns';
import { DEMO, pageUrl, signInAs } from './harness/app';
import { chromiumPages } from './harness/browser';
import { serviceAs } from './harness/serviceAs';
import { standin } from './harness/standinControl';

// The notes panel in the workspace's right pane, beside the insight map that
// loads the notes, driven with the real mouse and keyboard. The tests build
// on each other's notes, in order.

vi.setConfig({ testTimeout: 60_000 });

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const SPACE = 'space-ml';
const VIDEO = 'res-nn-video';
const LONG = `${'Gradient descent walks downhill one small step at a time. '.repeat(5)}`.slice(0, 250);

let page: Page;

beforeAll(async () => {
  await standin.reset();
  ({ page } = await openPage({ forWholeFile: true }));
  page.setDefaultTimeout(15_000);
  await signInAs(page, DEMO);
});

afterAll(async () => {
  await standin.reset();
});

const threads = () => page.locator('.notes-panel-thread');
const thread = (id: string) => page.locator(`.notes-panel-thread[data-thread-id="${id}"]`);
const comment = (id: string) => page.locator(`.note-comment[data-comment-id="${id}"]`);
const composer = () => page.locator('.note-composer-input');
const markers = () => page.locator('.map-visualization .react-flow__node-thread');

/** Opens the video with its map drawn at once and the notes pane open, its notes listed. */
async function openNotes() {
  await analysisRuns.script({ resourceId: VIDEO, times: 1, steps: [{ completed: { type: 'signal' } }] });
  await standin.clearRequests();
  await page.goto(pageUrl(`/open-space/${SPACE}/${VIDEO}`));
  await page.getByRole('button', { name: 'Comments' }).click();
  await page.locator('.map-visualization .branch-node').first().waitFor();
  await threads().first().waitFor();
}

async function calls(prefix: string): Promise<string[]> {
  return (await standin.serviceCalls()).filter((call) => call.startsWith(prefix));
}

async function bodiesOf(method: string, path: string): Promise<unknown[]> {
  return (await standin.requests()).filter((r) => r.method === method && r.url === `/api/v1${path}`).map((r) => JSON.parse(r.body));
}

describe('the notes panel', () => {
  it('lists the notes by their last comment, asks each comment for its reactions once, and offers deletion to creators only', async () => {
    await serviceAs(DEMO.email, 'POST', '/threads', { resourceId: VIDEO, positionX: 0, positionY: 0, comment: LONG });
    await standin.script({ method: 'GET', path: '/api/v1/comments/comment-questions-1/reactions', status: 500 });
    await openNotes();
    await page.screenshot({ path: join(shotsDir, 'notes-panel.png') });

    const ids = await threads().evaluateAll((sections) => sections.map((s) => s.getAttribute('data-thread-id')));
    expect(ids.slice(0, 3)).toEqual(['thread-bea', 'thread-questions', 'thread-weights']);
    expect(ids).toHaveLength(4);
    expect(await thread('thread-weights').locator('.note-comment-author').allTextContents()).toEqual(['Demo Learner', 'Bea Marlow']);
    expect(await thread('thread-weights').locator('.note-comment-avatar').allTextContents()).toEqual(['D', 'B']);
    expect(await comment('comment-weights-1').locator('.note-comment-age').textContent()).toMatch(/ ago$/);

    // Bea's note has no bin for the signed-in learner; her own notes do.
    expect(await thread('thread-bea').getByRole('button', { name: 'Delete thread' }).count()).toBe(0);
    expect(await thread('thread-questions').getByRole('button', { name: 'Delete thread' }).count()).toBe(1);

    const groups = comment('comment-weights-1').locator('.reaction-group');
    await expect.poll(() => groups.allTextContents()).toEqual(['👍2', '💡1']);
    // Every answer changes the store; none makes the panel ask again, the failed one included.
    const reactionCalls = async () => (await calls('GET /comments/')).filter((call) => call.endsWith('/reactions')).sort();
    await expect.poll(reactionCalls).toHaveLength(5);
    await comment('comment-weights-1').hover();
    await comment('comment-weights-1').getByRole('button', { name: 'Add reaction' }).click();
    await page.locator('em-emoji-picker').waitFor();
    await page.mouse.click(5, 5);
    await page.locator('em-emoji-picker').waitFor({ state: 'detached' });
    const asked = await reactionCalls();
    expect(new Set(asked).size).toBe(5);
    expect(asked).toContain('GET /comments/comment-questions-1/reactions');

    const long = page.locator('.note-comment', { hasText: LONG.slice(0, 40) });
    expect(await long.locator('.note-comment-text').textContent()).toBe(`${LONG.slice(0, 200).trim()}… Read more`);
    await long.getByRole('button', { name: 'Read more' }).click();
    expect(await long.locator('.note-comment-text').textContent()).toBe(`${LONG} Show less`);
  });

  it("counts three users' 👍 in one group, and the signed-in user's second click takes the own one back", async () => {
    const thumbs = comment('comment-weights-1').locator('.reaction-group', { hasText: '👍' });
    expect(await thumbs.getAttribute('aria-pressed')).toBe('false');
    await thumbs.click();
    await expect.poll(() => thumbs.textContent()).toBe('👍3');
    expect(await thumbs.getAttribute('aria-pressed')).toBe('true');
    expect(await bodiesOf('POST', '/comments/comment-weights-1/reactions')).toEqual([{ emoji: '👍' }]);

    await thumbs.click();
    await expect.poll(() => thumbs.textContent()).toBe('👍2');
    const removals = await calls('DELETE /reactions/');
    expect(removals).toHaveLength(1);
    expect(removals[0]).not.toMatch(/reaction-sample/);
  });

  it('adds a note at (0, 0) without a marker, a reply with Enter, a line break with Shift+Enter, and keeps a refused text', async () => {
    const markersBefore = await markers().count();
    await composer().click();
    await page.keyboard.type('First line');
    await page.keyboard.press('Shift+Enter');
    await page.keyboard.type('second line');
    expect(await composer().inputValue()).toBe('First line\nsecond line');
    await page.keyboard.press('Enter');
    await page.locator('.note-comment-text', { hasText: 'second line' }).waitFor();
    expect(await composer().inputValue()).toBe('');
    expect(await bodiesOf('POST', '/threads')).toEqual([{ resourceId: VIDEO, positionX: 0, positionY: 0, comment: 'First line\nsecond line' }]);
    expect(await markers().count()).toBe(markersBefore);

    await comment('comment-questions-1').hover();
    await comment('comment-questions-1').getByRole('button', { name: 'Reply' }).click();
    await page.getByText('Replying to thread').waitFor();
    expect(await composer().getAttribute('placeholder')).toBe('Click Reply on a message to add a comment');
    await composer().click();
    await page.keyboard.type('Next week it is.');
    await page.keyboard.press('Enter');
    await thread('thread-questions').getByText('Next week it is.').waitFor();
    expect(await bodiesOf('POST', '/comments')).toEqual([{ threadId: 'thread-questions', comment: 'Next week it is.', createdBy: 'user-demo' }]);
    expect(await composer().getAttribute('placeholder')).toBe('Add a note...');
    expect(await page.getByText('Replying to thread').count()).toBe(0);

    await standin.script({ method: 'POST', path: '/api/v1/threads', status: 500, times: 1 });
    await composer().fill('A note the service refuses');
    await page.keyboard.press('Enter');
    await expect.poll(() => composer().inputValue()).toBe('A note the service refuses');
    expect(await page.locator('.note-comment-text', { hasText: 'refuses' }).count()).toBe(0);
    await composer().fill('');
  });

  it('deletes an own thread and an own comment once each deletion is confirmed', async () => {
    await thread('thread-questions').getByRole('button', { name: 'Delete thread' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete thread' });
    await dialog.getByText('Are you sure you want to delete this thread and all its comments?').waitFor();
    await dialog.getByRole('button', { name: 'Delete' }).click();
    await thread('thread-questions').waitFor({ state: 'detached' });
    expect(await calls('DELETE /threads/')).toEqual(['DELETE /threads/thread-questions']);

    await comment('comment-weights-1').hover();
    await comment('comment-weights-1').getByRole('button', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete comment' });
    await confirm.getByText('Are you sure you want to delete this comment?').waitFor();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await comment('comment-weights-1').waitFor({ state: 'detached' });
    expect(await thread('thread-weights').locator('.note-comment-author').allTextContents()).toEqual(['Bea Marlow']);
  });
});
