import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderWithProviders } from '../../test/renderWithProviders';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { OnboardingChatbot } from './OnboardingChatbot';

// The chat's timing, with the clock in the test's hands once the welcome is
// shown: steps are not queued, and leaving the screen stops them.

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));

const { server, seen } = setUpServiceMocks();
const IVO = { id: 'user-ivo', email: 'ivo@acme.test', name: 'Ivo Acreman' };

beforeEach(() => {
  server.use(
    http.get(serviceUrl('billing/plans'), () => HttpResponse.json({ success: true, data: [] })),
    http.get(serviceUrl('organization-profile/'), () => HttpResponse.json({ success: true, data: { id: 'org-acme', orgName: 'Acme' } })),
    http.put(serviceUrl('spaces/update/pendingInviatation'), () => HttpResponse.json({ success: true })),
    http.get(serviceUrl('org/org-acme/member'), () => HttpResponse.json({ success: true, data: { id: 'm1' } })),
  );
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

async function openChat() {
  const rendered = renderWithProviders(<OnboardingChatbot />, {
    route: '/onboarding',
    preloadedState: { user: { currentUser: IVO, isLoading: false, error: null } },
  });
  await screen.findByRole('button', { name: 'Join Organization: Acme' });
  await waitFor(() => expect(seen.some((r) => r.method === 'PUT')).toBe(true));
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  return rendered;
}

const RESTART =
  'Welcome to join brambleworthWhat is your account you would like to setup?For Personal UseFor My Organization(Show Org Name, Show Org Link)';
const bubbles = () => [...document.querySelectorAll('.onboarding-message-row-bubble')].map((b) => b.textContent);
const advance = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

describe('the onboarding chat', () => {
  it('lets a step still waiting when "Reset Chat" is pressed add its message after the restart', async () => {
    await openChat();
    vi.spyOn(Math, 'random').mockReturnValueOnce(0.999).mockReturnValueOnce(0);
    fireEvent.click(screen.getByRole('button', { name: 'For Personal Use' }));
    fireEvent.click(screen.getByRole('button', { name: 'Reset Chat' }));
    expect(screen.getByLabelText('Pebbleton is typing')).toBeInTheDocument();
    await advance(1000);
    expect(bubbles()).toEqual([RESTART]);
    await advance(999);
    expect(bubbles()).toEqual([RESTART, 'Great choice! Let me show you a quick demo of Brambleworth']);
  });

  it('stops a waiting step when the screen closes: no membership check, no message', async () => {
    const { unmount } = await openChat();
    fireEvent.click(screen.getByRole('button', { name: 'Join Organization: Acme' }));
    unmount();
    await advance(5000);
    expect(seen.filter((r) => r.url.includes('/org/'))).toEqual([]);
  });
});
