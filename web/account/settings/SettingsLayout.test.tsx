import { screen, waitFor, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { Route, Routes, useLocation } from 'react-router';
import { settings } from '../../foundation/config';
import type { UserProfile } from '../../foundation/records';
import { renderWithProviders } from '../../test/renderWithProviders';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { SettingsLayout } from './SettingsLayout';
import { SettingsSection } from './SettingsSection';

const signIn = vi.hoisted(() => ({ email: 'me@test' as string | undefined }));
vi.mock('../../foundation/auth/sdk', () => ({
  getSessionToken: () => 'session-1',
  useUser: () => ({ user: signIn.email ? { email: signIn.email } : undefined, isUserLoading: false }),
}));

const { server } = setUpServiceMocks();

const PROFILE: UserProfile = {
  id: 'me',
  email: 'me@test',
  name: 'Mia',
  createdAt: '2026-03-05',
  ownedOrg: { id: 'org-1', orgName: 'Readers', orgUrl: 'https://readers.test', createdAt: '2026-04-01T12:00:00' },
};

let profileAnswer: () => Response;

beforeEach(() => {
  signIn.email = 'me@test';
  profileAnswer = () => HttpResponse.json(PROFILE);
  server.use(
    http.get(serviceUrl('users/email/:email'), () => profileAnswer()),
    http.get(serviceUrl('billing/subscription'), () => HttpResponse.json({ success: true, data: {} })),
    http.get(serviceUrl('billing/payments'), () => HttpResponse.json({ success: true, data: [] })),
    http.get(serviceUrl('billing/plans'), () => HttpResponse.json({ success: true, data: [] })),
  );
});

function Address() {
  return <output aria-label="Address">{useLocation().pathname}</output>;
}

function openSettings(path: string, profile: UserProfile | null = null) {
  return renderWithProviders(
    <>
      <Routes>
        <Route path="/settings" element={<SettingsLayout />}>
          <Route path="org-members" element={<p>The members page</p>} />
          <Route path=":section" element={<SettingsSection />} />
        </Route>
        <Route path="/" element={<p>Home</p>} />
      </Routes>
      <Address />
    </>,
    { route: path, preloadedState: { user: { currentUser: profile, isLoading: false, error: null } } },
  );
}

const tabs = () => within(screen.getByRole('navigation', { name: 'Account settings' }));
const activeTabs = () => tabs().queryAllByRole('button', { current: 'page' }).map((tab) => tab.textContent);

describe('the settings frame', () => {
  it.each([
    ['general', ['General'], 'General Information'],
    ['billing', ['Billing'], 'No subscription yet.'],
    ['org-members', ['Members'], 'The members page'],
    ['members', [], 'Active 1'],
  ])('on "%s" marks %j and shows its section', async (section, active, text) => {
    openSettings(`/settings/${section}`);
    expect(await screen.findByText(text)).toBeInTheDocument();
    expect(activeTabs()).toEqual(active);
    expect(tabs().queryAllByRole('button').filter((tab) => tab.classList.contains('is-active')).map((t) => t.textContent)).toEqual(active);
  });

  it.each([
    ['reports', 'Reports', 'Configure your reports settings and preferences.', []],
    ['api', 'API & Webhooks', 'Manage API keys, webhooks, and developer settings.', ['API key management', 'Webhook configuration', 'Developer documentation']],
    ['<img src=x onerror=alert(1)>', '<img src=x onerror=alert(1)>', 'Configure your <img src=x onerror=alert(1)> settings and preferences.', []],
  ])('on "%s" says the section is coming soon', async (section, heading, description, items) => {
    openSettings(`/settings/${encodeURIComponent(section)}`);
    expect(screen.getByRole('heading', { level: 2 })).toHaveTextContent(heading);
    expect(screen.getByText(description)).toBeInTheDocument();
    expect(screen.getByRole('heading', { name: 'What to expect:' })).toBeInTheDocument();
    expect(screen.queryAllByRole('listitem').map((item) => item.textContent?.replace('✓', ''))).toEqual(items);
    expect(document.querySelector('img')).toBeNull();
    expect(activeTabs()).toEqual([]);
  });

  it('moves between tabs and back home, and keeps the contact box hidden once closed', async () => {
    const { user } = openSettings('/settings/general', PROFILE);
    const contact = screen.getByRole('region', { name: 'Contact Us' });
    expect(contact).toHaveTextContent(`please email ${settings.supportEmailAddress}`);
    await user.click(within(contact).getByRole('button', { name: 'Close' }));
    await user.click(tabs().getByRole('button', { name: 'Billing' }));
    expect(screen.getByRole('status', { name: 'Address' })).toHaveTextContent('/settings/billing');
    expect(screen.queryByRole('region', { name: 'Contact Us' })).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Settings' }));
    expect(screen.getByText('Home')).toBeInTheDocument();
  });
});

describe('the general information', () => {
  const field = (group: string, label: string) =>
    within(screen.getByRole('region', { name: group })).getByText(label, { selector: '.general-settings-label' }).nextSibling?.textContent;

  it("shows the profile and its organisation with long US dates", () => {
    openSettings('/settings/general', PROFILE);
    expect([field('User', 'Name'), field('User', 'Email'), field('User', 'Creation Date')]).toEqual(['Mia', 'me@test', 'March 5, 2026']);
    expect([field('Organization', 'Name'), field('Organization', 'Website'), field('Organization', 'Creation Date')]).toEqual([
      'Readers',
      'https://readers.test',
      'April 1, 2026',
    ]);
  });

  it('leaves the organisation empty without one, and says "Not set" for a missing name', () => {
    openSettings('/settings/general', { id: 'me', email: 'me@test', name: '', createdAt: 'garbled' });
    expect([field('User', 'Name'), field('User', 'Creation Date')]).toEqual(['Not set', '']);
    expect(['Name', 'Website', 'Creation Date'].map((label) => field('Organization', label))).toEqual(['', '', '']);
  });

  it('asks for a missing profile and shows it once it arrives', async () => {
    openSettings('/settings/general');
    expect(screen.getByText('Loading profile...')).toBeInTheDocument();
    expect(await screen.findByText('Mia')).toBeInTheDocument();
  });

  it('keeps saying the profile is loading when its request fails', async () => {
    profileAnswer = () => HttpResponse.json({ error: 'down' }, { status: 500 });
    const { store } = openSettings('/settings/general');
    await waitFor(() => expect(store.getState().user.error).not.toBeNull());
    expect(screen.getByText('Loading profile...')).toBeInTheDocument();
  });
});
