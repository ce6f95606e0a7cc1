import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { DEMO, expectToast, signInAs } from './harness/app';
import { chromiumPages } from './harness/browser';
import { API, answerQueue, calls, focusPageOf, goal, goalsAnswer, queueOf, queuePath } from './harness/focusPage';
import { standin } from './harness/standinControl';

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');

let page: Page;
const focus = focusPageOf(() => page);
const { rowTitles, selectedName } = focus;
const openFocus = focus.open;

beforeAll(async () => {
  await standin.reset();
  ({ page } = await openPage({ forWholeFile: true }));
  await signInAs(page, DEMO);
});

beforeEach(async () => {
  await standin.clearScripts();
  await standin.clearRequests();
});

const goalRow = (name: string) => page.locator('.goal-list-item').filter({ has: page.getByRole('button', { name: `🎯 ${name}`, exact: true }) });
const goalNames = () => page.locator('.goal-list-item-name').allTextContents();
const emptyMain = () => page.getByText('Select a goal from the left to see what to learn next.');
const field = () => page.getByRole('textbox', { name: 'What topic are you focusing on?' });

describe('the sample goals', () => {
  it('lists the goals newest first and shows the active one\'s queue', async () => {
    await openFocus();
    await expect.poll(goalNames).toEqual(['🎯 Neural networks', '🎯 Web routing']);
    expect(await selectedName()).toEqual(['🎯 Neural networks']);
    await expect.poll(rowTitles).toContain('Gradient descent, step by step');
    await page.screenshot({ path: join(shotsDir, 'focus-list.png') });
    await page.getByRole('button', { name: 'Graph', exact: true }).click();
    await page.locator('.react-flow__node-goalNode').waitFor();
    await page.screenshot({ path: join(shotsDir, 'focus-graph.png') });
  });
});

describe('choosing and removing goals', () => {
  const a = goal('g-a', 'Alpha', 3);
  const b = goal('g-b', 'Beta', 2);
  const c = goal('g-c', 'Gamma', 1);

  it('shows the empty state while no goal is active, and activates the one clicked', async () => {
    await standin.script([goalsAnswer([c, a, b]), { method: 'PATCH', path: `${API}/user-memory/g-b/activate`, body: { success: true, data: { ...b, isActive: true } } }, answerQueue('g-b', queueOf('g-b', ['Beta one']))]);
    await openFocus();
    await expect.poll(goalNames).toEqual(['🎯 Alpha', '🎯 Beta', '🎯 Gamma']);
    await emptyMain().waitFor();
    await page.getByRole('button', { name: '🎯 Beta' }).click();
    await expect.poll(rowTitles).toEqual(['Beta one']);
    expect(await selectedName()).toEqual(['🎯 Beta']);
    expect(await goalRow('Beta').evaluate((el) => getComputedStyle(el).borderColor)).toBe('rgb(6, 225, 158)');
    expect(await calls((call) => call.startsWith('PATCH'))).toEqual(['PATCH /user-memory/g-b/activate']);
  });

  it('keeps the selection when activation fails', async () => {
    await standin.script([goalsAnswer([{ ...a, isActive: true }, b]), { method: 'PATCH', path: `${API}/user-memory/g-b/activate`, status: 500, body: { error: 'down' } }, answerQueue('g-a', queueOf('g-a', ['Alpha one']))]);
    await openFocus();
    await expect.poll(rowTitles).toEqual(['Alpha one']);
    await page.getByRole('button', { name: '🎯 Beta' }).click();
    await expectToast(page, "Couldn't switch goal");
    expect(await selectedName()).toEqual(['🎯 Alpha']);
    expect(await rowTitles()).toEqual(['Alpha one']);
  });

  it('removes goals without selecting or activating them, and empties the page with the last one', async () => {
    await standin.script([
      goalsAnswer([{ ...a, isActive: true }, b, c]),
      ...['g-a', 'g-b', 'g-c'].map((id) => ({ method: 'DELETE', path: `${API}/user-memory/${id}`, body: { success: true } })),
      answerQueue('g-a', queueOf('g-a', ['Alpha one'])),
      answerQueue('g-c', queueOf('g-c', ['Gamma one'])),
    ]);
    await openFocus();
    await expect.poll(rowTitles).toEqual(['Alpha one']);
    await standin.clearRequests();

    await page.getByRole('button', { name: 'Remove goal: Beta' }).click();
    await expect.poll(goalNames).toEqual(['🎯 Alpha', '🎯 Gamma']);
    expect(await calls(() => true)).toEqual(['DELETE /user-memory/g-b']);
    expect(await selectedName()).toEqual(['🎯 Alpha']);

    await page.getByRole('button', { name: 'Remove goal: Alpha' }).click();
    await expect.poll(rowTitles).toEqual(['Gamma one']);
    expect(await selectedName()).toEqual(['🎯 Gamma']);
    expect(await calls((call) => call.startsWith('PATCH'))).toEqual([]);

    await page.getByRole('button', { name: 'Remove goal: Gamma' }).click();
    await page.getByText('No goals yet. Add one above.').waitFor();
    await emptyMain().waitFor();
  });

  it('keeps the goal when removal fails', async () => {
    await standin.script([goalsAnswer([a]), { method: 'DELETE', path: `${API}/user-memory/g-a`, status: 500, body: {} }]);
    await openFocus();
    await page.getByRole('button', { name: 'Remove goal: Alpha' }).click();
    await expectToast(page, "Couldn't remove goal");
    expect(await goalNames()).toEqual(['🎯 Alpha']);
  });
});

describe('setting a goal', () => {
  it('sends nothing for blanks, and refuses an eleventh goal', async () => {
    const ten = Array.from({ length: 10 }, (_, i) => goal(`g-${i}`, `Goal ${i}`, i + 1));
    await standin.script(goalsAnswer(ten));
    await openFocus();
    await expect.poll(async () => (await goalNames()).length).toBe(10);
    await field().fill('   ');
    await field().press('Enter');
    await field().fill('One more goal');
    await field().press('Shift+Enter');
    expect(await field().inputValue()).toBe('One more goal\n');
    await field().press('Enter');
    await expectToast(page, "That's 10 goals already — remove one to make room.");
    expect(await field().inputValue()).toBe('');
    expect(await calls((call) => call.startsWith('POST'))).toEqual([]);
  });

  it('selects the new goal and loads its queue once', async () => {
    const created = goal('g-new', 'Rust lifetimes', 20);
    await standin.script([goalsAnswer([goal('g-old', 'Old', 1, true)]), { method: 'POST', path: `${API}/user-memory/goal`, body: { success: true, data: created } }, answerQueue('g-new', queueOf('g-new', ['Borrowing explained'])), answerQueue('g-old', queueOf('g-old', ['Old one']))]);
    await openFocus();
    await expect.poll(rowTitles).toEqual(['Old one']);
    await field().fill('  I want to understand Rust lifetimes  ');
    await field().press('Enter');
    await expectToast(page, 'Goal set: Rust lifetimes');
    await expect.poll(rowTitles).toEqual(['Borrowing explained']);
    expect(await goalNames()).toEqual(['🎯 Rust lifetimes', '🎯 Old']);
    expect(await selectedName()).toEqual(['🎯 Rust lifetimes']);
    const posted = (await standin.requests()).filter((r) => r.method === 'POST' && r.url.endsWith('/user-memory/goal'));
    expect(posted.map((r) => JSON.parse(r.body) as unknown)).toEqual([{ goalText: 'I want to understand Rust lifetimes' }]);
    expect(await calls((call) => call === 'GET /gap-to-queue?goalId=g-new')).toHaveLength(1);
  });

  it('says so when the goal is not understood, and empties the field', async () => {
    await standin.script([goalsAnswer([]), { method: 'POST', path: `${API}/user-memory/goal`, status: 500, body: {} }]);
    await openFocus();
    await field().fill('Something');
    await page.getByRole('button', { name: 'Set goal' }).click();
    await expectToast(page, "Couldn't interpret goal — try again");
    expect(await field().inputValue()).toBe('');
    expect(await goalNames()).toEqual([]);
  });
});

describe('the queue', () => {
  const a = goal('g-a', 'Alpha', 3, true);
  const b = goal('g-b', 'Beta', 2);

  it('shows only the selected goal\'s answer, however late the other arrives', async () => {
    await standin.script([
      goalsAnswer([a, b]),
      answerQueue('g-a', queueOf('g-a', ['Alpha one']), { delayMs: 1500 }),
      answerQueue('g-b', queueOf('g-b', ['Beta one'])),
      { method: 'PATCH', path: `${API}/user-memory/g-b/activate`, body: { success: true, data: { ...b, isActive: true } } },
    ]);
    await openFocus();
    await page.getByText('Finding your best next resources…').waitFor();
    await page.getByRole('button', { name: '🎯 Beta' }).click();
    await expect.poll(rowTitles).toEqual(['Beta one']);
    await expect.poll(async () => (await standin.requests()).some((r) => r.url === queuePath('g-a') && r.answeredAt !== undefined)).toBe(true);
    // Give the late answer a frame to land before reading the page again.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    expect(await rowTitles()).toEqual(['Beta one']);
    expect(await page.getByText('Finding your best next resources…').count()).toBe(0);
  });

  it.each([
    ['the service\'s error', { error: 'Queue service is resting' }, 'Queue service is resting'],
    ['a fallback', {}, "Couldn't load recommendations."],
  ])('shows %s when the queue fails', async (_case, body, text) => {
    await standin.script([goalsAnswer([a]), { method: 'GET', path: queuePath('g-a'), status: 500, body }]);
    await openFocus();
    await page.getByRole('alert').filter({ hasText: text }).waitFor();
  });

  it('shows the caught-up text for an empty queue and the rows\' figures', async () => {
    await standin.script([goalsAnswer([a]), answerQueue('g-a', queueOf('g-a', []))]);
    await openFocus();
    await page.getByText('🎉 All caught up! No gaps to fill right now.').waitFor();
  });

  it.each([
    [{ totalSituationCount: 12, totalSituationLearned: 3, coverageScore: 0.456 }, '3/12 insights learned', '46%', '46%'],
    [{ totalSituationCount: 0, learnedCount: 2, totalCandidates: 9, coverageScore: 0 }, '2/9 resources covered', '0%', '1%'],
    [{ coverageScore: 'none', learnedCount: 0, totalCandidates: 0 }, '0/0 resources covered', '0%', '1%'],
  ])('counts progress from %o', async (figures, label, percent, width) => {
    await standin.script([goalsAnswer([a]), answerQueue('g-a', queueOf('g-a', ['One'], figures))]);
    await openFocus();
    const block = page.locator('.queue-progress');
    await block.waitFor();
    expect(await block.locator('.queue-progress-figures').textContent()).toBe(`${label}${percent}`);
    const bar = page.getByRole('progressbar', { name: `${percent} complete` });
    expect(await bar.getAttribute('aria-valuenow')).toBe(percent.replace('%', ''));
    expect(await bar.locator('.queue-progress-bar-fill').evaluate((el) => el.style.width)).toBe(width);
  });
});
