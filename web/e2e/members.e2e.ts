import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { inject } from 'vitest';
import { DEMO, pageUrl, signInAs, waitForPath } from './harness/app';
import { chromiumPages } from './harness/browser';
import { standin } from './harness/standinControl';

// The members page against the stand-in's sample organisation, which the
// demo learner owns: Ada (admin), Milo (member), Vera (viewer) and Sid
// (suspended). One signed-in page serves the file; each test puts the
// organisation back and loads the page afresh.

const openPage = chromiumPages();
const shotsDir = join(import.meta.dirname, '../../build/e2e-screenshots');
const ADA = { email: 'ada@brambleworth.test', name: 'Ada Thornbury' };

async function resetOrganization() {
  const answer = await fetch(`${inject('standinOrigin')}/__standin/organization/reset`, { method: 'POST' });
  if (!answer.ok) throw new Error(`resetting the organisation answered ${answer.status}`);
}

/** The organisation and member calls made since the last clearing, without the page's other calls. */
async function memberCalls(): Promise<{ call: string; body: unknown }[]> {
  return (await standin.requests())
    .filter((r) => /^\/api\/v1\/(members|organization-profile|users\/email|org\/)/.test(r.url))
    .map((r) => ({ call: `${r.method} ${r.url.slice('/api/v1'.length)}`, body: r.body ? JSON.parse(r.body) : undefined }));
}

const row = (page: Page, name: string) => page.getByRole('row').filter({ hasText: name });
const snackbar = (page: Page, text: string) => page.locator('.MuiSnackbar-root').getByText(text);
const popover = (page: Page) => page.getByRole('dialog').filter({ has: page.getByRole('button', { name: /Member$|\.\.\.$/ }) });

/** Opens the members page and waits until the table lists the organisation's people. */
async function openMembers(page: Page, path = '/org-members') {
  await page.goto(pageUrl(path));
  await row(page, 'Sid Hollow').waitFor();
  await standin.clearRequests();
}

async function chooseRoles(page: Page, toggle: string[]) {
  await popover(page).getByRole('combobox', { name: 'Roles' }).click();
  for (const role of toggle) await page.getByRole('option', { name: role }).click();
  await page.keyboard.press('Escape');
}

let page: Page;

beforeAll(async () => {
  ({ page } = await openPage({ forWholeFile: true }));
  await signInAs(page, DEMO);
});

beforeEach(async () => {
  await resetOrganization();
  await standin.clearScripts();
});

describe('adding a member', () => {
  it("refuses an unknown address without posting, then adds a known one and reloads the list once, leaving the user's own profile alone", async () => {
    await openMembers(page, '/settings/org-members');
    await page.getByRole('button', { name: 'Add Member' }).click();
    await popover(page).getByLabel('Email').fill('nobody@brambleworth.test');
    await popover(page).getByRole('button', { name: 'Add Member' }).click();
    await popover(page).getByText('Failed to add member. Please check the email.').waitFor();
    expect(await memberCalls()).toEqual([{ call: 'GET /users/email/nobody%40brambleworth.test', body: undefined }]);
    expect(await popover(page).getByLabel('Email').inputValue()).toBe('nobody@brambleworth.test');

    await standin.clearRequests();
    await popover(page).getByLabel('Email').fill('  noor@brambleworth.test ');
    await popover(page).getByRole('button', { name: 'Add Member' }).click();
    await snackbar(page, 'Member added successfully').waitFor();
    await row(page, 'Noor Ashdown').waitFor();
    await expect.poll(memberCalls).toEqual([
      { call: 'GET /users/email/noor%40brambleworth.test', body: undefined },
      { call: 'POST /members', body: { userId: 'user-noor', orgRoles: ['member'], invitedBy: DEMO.name } },
      { call: 'GET /members/query', body: undefined },
    ]);
    expect(await page.getByRole('dialog').count()).toBe(0);
    expect(await page.getByText('Total Members: 6').count()).toBe(1);
    await page.screenshot({ path: join(shotsDir, 'members-added.png') });

    await page.getByRole('navigation', { name: 'Account settings' }).getByRole('button', { name: 'General' }).click();
    const userName = page.getByRole('region', { name: 'User' }).locator('.general-settings-value').first();
    expect(await userName.textContent()).toBe(DEMO.name);
  });

  it('says what is missing before sending anything', async () => {
    await openMembers(page);
    await page.getByRole('button', { name: 'Add Member' }).click();
    await popover(page).getByRole('button', { name: 'Add Member' }).click();
    await popover(page).getByText('Please enter a valid email.').waitFor();
    await popover(page).getByLabel('Email').fill('noor@brambleworth.test');
    await chooseRoles(page, ['Member']);
    await popover(page).getByRole('button', { name: 'Add Member' }).click();
    await popover(page).getByText('Please select at least one role.').waitFor();
    await page.screenshot({ path: join(shotsDir, 'members-popover.png') });
    expect(await memberCalls()).toEqual([]);
  });

  it('looks up a typed path as one escaped address and sends nothing else', async () => {
    await openMembers(page);
    await page.getByRole('button', { name: 'Add Member' }).click();
    await popover(page).getByLabel('Email').fill('x/../billing/subscription');
    await popover(page).getByRole('button', { name: 'Add Member' }).click();
    await popover(page).getByText('Failed to add member. Please check the email.').waitFor();
    expect(await standin.serviceCalls()).toEqual(['GET /users/email/x%2F..%2Fbilling%2Fsubscription']);
  });
});

describe('changing and removing members', () => {
  it('edits a suspended member, which makes the member active', async () => {
    await openMembers(page);
    await row(page, 'Sid Hollow').getByRole('button', { name: 'Edit Sid Hollow' }).click();
    expect(await popover(page).getByLabel('Email').isDisabled()).toBe(true);
    await chooseRoles(page, ['Viewer']);
    await popover(page).getByRole('button', { name: 'Update Member' }).click();
    await snackbar(page, 'Member updated successfully').waitFor();
    await row(page, 'Sid Hollow').getByText('viewer').waitFor();
    expect((await memberCalls()).slice(0, 1)).toEqual([
      { call: 'PUT /members/member-sid', body: { orgRoles: ['member', 'viewer'], status: 'active' } },
    ]);
  });

  it('removes a member after asking, and keeps the row when the service refuses', async () => {
    await openMembers(page);
    await row(page, 'Vera Quill').getByRole('button', { name: 'Remove Vera Quill' }).click();
    const confirm = page.getByRole('dialog', { name: 'Remove Member' });
    await confirm.getByText('Are you sure you want to remove this member?').waitFor();
    expect(await confirm.getByRole('button', { name: 'Remove' }).evaluate((button) => button === document.activeElement)).toBe(true);
    await confirm.getByRole('button', { name: 'Remove' }).click();
    await snackbar(page, 'Member removed successfully').waitFor();
    await row(page, 'Vera Quill').waitFor({ state: 'detached' });
    await confirm.waitFor({ state: 'detached' });

    await standin.script({ method: 'DELETE', path: '/api/v1/members/member-milo', times: 1, status: 500, body: { error: 'Storage down' } });
    await row(page, 'Milo Fenwick').getByRole('button', { name: 'Remove Milo Fenwick' }).click();
    await confirm.getByRole('button', { name: 'Remove' }).click();
    await snackbar(page, 'Failed to remove member').waitFor();
    await confirm.waitFor({ state: 'detached' });
    expect(await row(page, 'Milo Fenwick').count()).toBe(1);
  });

  it('shows the members when the list answers before the organisation', async () => {
    await standin.script({ method: 'GET', path: '/api/v1/organization-profile/', times: 1, delayMs: 600 });
    await page.goto(pageUrl('/org-members'));
    await row(page, 'Sid Hollow').waitFor();
    expect(await page.getByText('No members found.').count()).toBe(0);
    expect(await page.getByText('Total Members: 5').count()).toBe(1);
  });
});

describe('an admin who owns no organisation', () => {
  let adminPage: Page;

  // A second sign-in costs seconds on a busy machine: it belongs to the
  // set-up, not to the test's own time.
  beforeAll(async () => {
    ({ page: adminPage } = await openPage({ forWholeFile: true }));
    await signInAs(adminPage, ADA);
  });

  it('sees the failure and an unchanged table when demoted on the service before saving', async () => {
    await adminPage.goto(pageUrl('/org-members'));
    await row(adminPage, 'Milo Fenwick').getByRole('button', { name: 'Edit Milo Fenwick' }).click();
    await chooseRoles(adminPage, ['Admin']);

    const sessionToken = await standin.session(DEMO.email);
    const demoted = await fetch(`${inject('standinOrigin')}/api/v1/members/member-ada`, {
      method: 'PUT',
      headers: { Authorization: `Bearer ${sessionToken}`, 'Content-Type': 'application/json' },
      body: JSON.stringify({ orgRoles: ['member'], status: 'active' }),
    });
    expect(demoted.status).toBe(200);
    await standin.clearRequests();

    await popover(adminPage).getByRole('button', { name: 'Update Member' }).click();
    await popover(adminPage).getByText('Failed to update member. Please try again.').waitFor();
    // The open popover hides the table from the accessibility tree.
    await adminPage.keyboard.press('Escape');
    await popover(adminPage).waitFor({ state: 'detached' });
    expect(await row(adminPage, 'Milo Fenwick').locator('.MuiChip-label').allTextContents()).toEqual(['member']);
    expect((await memberCalls()).map((c) => c.call)).toEqual(['PUT /members/member-milo']);
    await waitForPath(adminPage, '/org-members');
  });
});
