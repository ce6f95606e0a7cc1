import type { Page } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { currentPath, DEMO, pageUrl, signInAs, waitForPath } from './harness/app';
import { chromiumPages, pauseClock } from './harness/browser';
import { standin } from './harness/standinControl';

// Pebbleton in the add-links dialog and on "/create-space", against the
// stand-in's spaces and its scripted chat service. One signed-in page serves
// the file; each test starts from the chat service's built-in answers.

const openPage = chromiumPages();
const ML_ID = 'space-ml';
const ML_TITLE = 'Machine Learning Foundations';
const PASTE_ML = `Please paste new link(s) for space "${ML_TITLE}"...`;
const PLAYLIST_ML = `Please paste a YouTube playlist or LinkedIn playlist for space "${ML_TITLE}"...`;
const GREETING_PICK = "Let's first pick space you want to save or create...";

let page: Page;

beforeAll(async () => {
  ({ page } = await openPage({ forWholeFile: true, clock: true, support: { launcher: false } }));
  await signInAs(page, DEMO);
});

beforeEach(async () => {
  await standin.chat({ stream: null, classify: null });
  await standin.clearRequests();
  await page.clock.resume();
});


/** Moves inside the page, so the store keeps what it holds. */
async function moveTo(target: Page, path: string): Promise<void> {
  await target.evaluate((to) => {
    history.pushState({}, '', to);
    dispatchEvent(new PopStateEvent('popstate'));
  }, path);
  await waitForPath(target, path);
}

const dialog = (target: Page) => target.getByRole('dialog');
const organizer = (target: Page) => target.locator('.chatbot-container');
const botTexts = (target: Page) => organizer(target).locator('.message .message-text').allTextContents();

async function openAddLinks(target: Page, option: 'Add Links' | 'Add Playlist' = 'Add Links'): Promise<void> {
  await target.getByRole('combobox', { name: 'Add Links' }).click();
  await target.getByRole('option', { name: option, exact: true }).click();
  await dialog(target).locator('.message').first().waitFor();
}

/** Shows a space's page, which makes that space the store's current space. */
async function showSpacePage(target: Page, spaceId: string, title: string): Promise<void> {
  await target.goto(pageUrl(`/open-space/${spaceId}`));
  await target.getByRole('heading', { name: title, level: 1 }).waitFor();
}

async function closeDialog(target: Page): Promise<void> {
  await target.keyboard.press('Escape');
  await dialog(target).waitFor({ state: 'detached' });
}

async function sendMessage(target: Page, text: string): Promise<void> {
  const field = organizer(target).getByRole('textbox', { name: 'Message' });
  await field.fill(text);
  await field.press('Enter');
}

/** Answers the greeting's name input with a word that finds "Web Craft". */
async function searchWeb(target: Page): Promise<void> {
  await organizer(target).getByRole('textbox', { name: 'Please enter a space name here.' }).fill('web');
  await organizer(target).getByRole('button', { name: 'Submit' }).click();
  await organizer(target).getByText('I found 1 existing spaces that might be similar to "web".').waitFor();
}

describe('the add-links dialog', () => {
  it('starts a new conversation at each opening', async () => {
    await page.goto(pageUrl('/'));
    await openAddLinks(page);
    expect(await botTexts(page)).toEqual([GREETING_PICK]);
    await searchWeb(page);
    await closeDialog(page);
    await openAddLinks(page);
    expect(await botTexts(page)).toEqual([GREETING_PICK]);
    await closeDialog(page);
  });

  it('targets the space of the page behind it, and no space visited earlier', async () => {
    await showSpacePage(page, ML_ID, ML_TITLE);
    await openAddLinks(page);
    expect(await botTexts(page)).toEqual([PASTE_ML]);
    await closeDialog(page);
    await openAddLinks(page, 'Add Playlist');
    expect(await botTexts(page)).toEqual([PLAYLIST_ML]);
    await closeDialog(page);
    await moveTo(page, '/');
    await openAddLinks(page);
    expect(await botTexts(page)).toEqual([GREETING_PICK]);
    await closeDialog(page);
  });

  it('loads a picked suggestion without changing the space of the page behind', async () => {
    await showSpacePage(page, ML_ID, ML_TITLE);
    await openAddLinks(page);
    await organizer(page).getByRole('button', { name: '/reset' }).click();
    await searchWeb(page);
    await standin.clearRequests();
    await organizer(page).getByRole('button', { name: /Web Craft/ }).click();
    await organizer(page).getByText('Great choice! Space "Web Craft" is selected. Now, you can paste content link(s) with me...').waitFor();
    expect(await standin.serviceCalls()).toEqual(['GET /spaces/space-web']);
    await closeDialog(page);
    expect(currentPath(page)).toBe(`/open-space/${ML_ID}`);
    await openAddLinks(page);
    expect(await botTexts(page)).toEqual([PASTE_ML]);
    await closeDialog(page);
  });

  it('closes when the address changes', async () => {
    await page.goto(pageUrl(`/open-space/${ML_ID}`));
    await openAddLinks(page);
    await moveTo(page, '/open-space/space-web');
    await dialog(page).waitFor({ state: 'detached' });
  });

  it('shows a reply of three tokens in one "ai" message', async () => {
    await standin.chat({
      stream: { lines: ['data: {"token":"Links "}', 'data: {"token":"are "}', 'data: {"token":"welcome."}', 'data: [DONE]'] },
      classify: { intent: 'chat' },
    });
    await page.goto(pageUrl('/'));
    await openAddLinks(page);
    await searchWeb(page);
    await standin.clearRequests();
    await sendMessage(page, 'Tell me a joke');
    const reply = organizer(page).locator('.message.ai');
    await reply.locator('.message-text', { hasText: 'Links are welcome.' }).waitFor();
    expect(await reply.count()).toBe(1);
    const calls = (await standin.requests()).filter((r) => r.url === '/api/v1/chat/stream' && r.method === 'POST');
    expect(calls.map((r) => JSON.parse(r.body))).toEqual([{ messages: [{ role: 'user', content: 'Tell me a joke' }] }]);
    await closeDialog(page);
  });
});

describe('the create-space page', () => {
  it('targets the space of its address', async () => {
    await page.goto(pageUrl(`/create-space?spaceId=${ML_ID}`));
    await organizer(page).locator('.message').first().waitFor();
    expect(await botTexts(page)).toEqual([PASTE_ML]);
  });

  it('greets as a plain create page when the space does not load', async () => {
    await page.goto(pageUrl('/create-space?spaceId=unknown'));
    await organizer(page).locator('.message').first().waitFor();
    expect(await botTexts(page)).toEqual(['What should we call your new space?']);
    expect(await standin.serviceCalls()).toContain('GET /spaces/unknown');
  });

  it("keeps the support launcher hidden while shown, also one added later, and gives it back after", async () => {
    await page.goto(pageUrl('/create-space'));
    await organizer(page).locator('.message').first().waitFor();
    await pauseClock(page);
    await page.evaluate(() => {
      setTimeout(() => {
        const bubble = document.createElement('div');
        bubble.className = 'late cc-chat-bubble';
        document.body.appendChild(bubble);
      }, 300);
    });
    await page.clock.runFor(300);
    const late = page.locator('.late.cc-chat-bubble');
    expect(await late.evaluate((el: HTMLElement) => el.style.display)).toBe('');
    await page.clock.runFor(500);
    expect(await late.evaluate((el: HTMLElement) => el.style.display)).toBe('none');
    await page.clock.resume();
    await organizer(page).getByRole('button', { name: 'close' }).click();
    await waitForPath(page, '/');
    expect(await late.evaluate((el: HTMLElement) => el.style.display)).toBe('');
  });
});

describe('a user without spaces', () => {
  // Signs a second account up and opens three screens, the busy home page among them: twice the usual time.
  it('is greeted at once', { timeout: 60_000 }, async () => {
    const { page: fresh } = await openPage();
    await signInAs(fresh, { email: 'no.spaces@brambleworth.test', name: 'No Spaces', signUp: true }, '/onboarding');
    await fresh.goto(pageUrl('/create-space'));
    await organizer(fresh).locator('.message').first().waitFor();
    expect(await botTexts(fresh)).toEqual(['What should we call your new space?']);
    await moveTo(fresh, '/');
    await openAddLinks(fresh);
    expect(await botTexts(fresh)).toEqual([GREETING_PICK]);
  });
});
