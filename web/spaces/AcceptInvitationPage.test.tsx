import { act, fireEvent, screen } from '@testing-library/react';
import { Route, Routes, useLocation } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { untilAnswered } from '../test/answers';
import { renderWithProviders } from '../test/renderWithProviders';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../test/serviceMocks';
import { AcceptInvitationPage } from './AcceptInvitationPage';

vi.mock('../foundation/auth/sdk', () => ({ getSessionToken: () => '' }));

const { server, seen } = setUpServiceMocks();

function Where() {
  return <output aria-label="where">{useLocation().pathname}</output>;
}

function openInvitation(path: string) {
  return renderWithProviders(
    <>
      <Routes>
        <Route path="/spaces/:spaceId/accept-invitation/:identifier" element={<AcceptInvitationPage />} />
        <Route path="*" element={null} />
      </Routes>
      <Where />
    </>,
    { route: path },
  );
}

const where = () => screen.getByLabelText('where').textContent;
const settled = () => document.querySelector('main.accept-invitation[aria-busy="false"]') !== null;

afterEach(() => vi.useRealTimers());

describe('accepting an invitation', () => {
  it.each([
    ['a user id', 'u42', { userId: 'u42' }],
    ['an e-mail address', 'a@b.co', { userEmail: 'a@b.co' }],
  ])('accepts for %s and goes home 3 s after the answer', async (_case, identifier, body) => {
    server.use(http.post(serviceUrl('/spaces/s1/accept-invitation'), () => HttpResponse.json({ success: true })));
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const path = `/spaces/s1/accept-invitation/${identifier}`;
    openInvitation(path);
    await untilAnswered(settled);
    expect(seen.map((r) => JSON.parse(r.body))).toEqual([body]);
    act(() => vi.advanceTimersByTime(2999));
    expect(where()).toBe(path);
    expect(screen.queryByRole('alert')).toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(where()).toBe('/');
  });

  it('holds a refusal on screen until "Go to Home"', async () => {
    server.use(
      http.post(serviceUrl('/spaces/s1/accept-invitation'), () =>
        HttpResponse.json({ error: 'There is no invitation to this space for this account' }, { status: 404 }),
      ),
    );
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    openInvitation('/spaces/s1/accept-invitation/nobody@b.co');
    await untilAnswered(settled);
    expect(screen.getByRole('alert')).toHaveTextContent('There is no invitation to this space for this account');
    act(() => vi.advanceTimersByTime(10_000));
    expect(where()).toBe('/spaces/s1/accept-invitation/nobody@b.co');
    fireEvent.click(screen.getByRole('button', { name: 'Go to Home' }));
    expect(where()).toBe('/');
  });
});
