import { act, screen } from '@testing-library/react';
import toast from 'react-hot-toast';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderWithProviders } from '../../test/renderWithProviders';
import { LoginPage, SIGN_IN_FLOW_TIMEOUT_MS } from './LoginPage';
import type { SignInFlowProps } from './sdk';

const sdk = vi.hoisted(() => ({
  flows: [] as SignInFlowProps[],
  logout: vi.fn(() => Promise.resolve()),
}));

// A flow the test drives through its callbacks.
vi.mock('./sdk', () => ({
  SignInFlow: (props: SignInFlowProps) => {
    sdk.flows.push(props);
    return <p>sign-in flow {sdk.flows.length}</p>;
  },
  useAuthInstance: () => ({ getRefreshToken: () => '', refresh: vi.fn(), me: vi.fn(), logout: sdk.logout }),
  getSessionToken: () => '',
}));

vi.mock('react-hot-toast', () => ({ default: { success: vi.fn(), error: vi.fn() } }));

const UNREACHABLE = "Can't reach the sign-in service. Check your connection and try again.";
const latestFlow = () => sdk.flows[sdk.flows.length - 1];

beforeEach(() => {
  vi.useFakeTimers({ shouldAdvanceTime: true });
  sdk.flows.length = 0;
  sdk.logout.mockClear();
  vi.mocked(toast.error).mockClear();
});
afterEach(() => vi.useRealTimers());

describe('the sign-in page', () => {
  it('says the sign-in service is out of reach when the flow has not drawn itself within 10 s, and tries again', async () => {
    renderWithProviders(<LoginPage />, { route: '/login' });
    act(() => vi.advanceTimersByTime(SIGN_IN_FLOW_TIMEOUT_MS - 1));
    expect(screen.queryByText(UNREACHABLE)).not.toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole('alert')).toHaveTextContent(UNREACHABLE);

    act(() => screen.getByRole('button', { name: 'Try again' }).click());
    expect(screen.queryByText(UNREACHABLE)).not.toBeInTheDocument();
    expect(screen.getByText(/sign-in flow/)).toBeInTheDocument();
    act(() => latestFlow().onReady());
    act(() => vi.advanceTimersByTime(SIGN_IN_FLOW_TIMEOUT_MS * 2));
    expect(screen.queryByText(UNREACHABLE)).not.toBeInTheDocument();
  });

  it('treats an error before the flow is ready as an unreachable service, and one after it as a failed sign-in', () => {
    renderWithProviders(<LoginPage />, { route: '/login' });
    act(() => latestFlow().onError(new CustomEvent('error', { detail: { errorMessage: 'offline' } })));
    expect(screen.getByRole('alert')).toHaveTextContent(UNREACHABLE);
    expect(toast.error).not.toHaveBeenCalled();

    act(() => screen.getByRole('button', { name: 'Try again' }).click());
    act(() => latestFlow().onReady());
    act(() => latestFlow().onError(new CustomEvent('error', { detail: { errorMessage: 'Wrong code' } })));
    expect(toast.error).toHaveBeenCalledWith('Wrong code');
    expect(screen.queryByText(UNREACHABLE)).not.toBeInTheDocument();
  });

  it.each([
    ['a name', { email: 'nameless@x.test', name: '' }],
    ['an e-mail address', { email: '', name: 'No Mail' }],
  ])('refuses a user without %s and ends the sign-in session', async (_missing, user) => {
    renderWithProviders(<LoginPage />, { route: '/login' });
    act(() => latestFlow().onReady());
    await act(() => latestFlow().onSuccess(new CustomEvent('success', { detail: { user } })));
    expect(toast.error).toHaveBeenCalledWith('Authentication failed: Missing user information');
    expect(sdk.logout).toHaveBeenCalledTimes(1);
  });
});
