import { describe, expect, it, vi } from 'vitest';
import { makeStore } from '../../app/store';
import { startSupportWidget } from '../support';
import { signOutUser } from './signOutUser';
import type { AuthInstance } from './sdk';

describe('signOutUser', () => {
  it('tells support, drops the token key, resets the chat and the store, then ends the session unawaited', () => {
    const order: string[] = [];
    window.ChatCove = {
      identify: () => order.push('identify'),
      setUser: () => order.push('setUser'),
      logActivity: ({ eventName }) => order.push(`support ${eventName}`),
      resetSession: () => order.push('support reset'),
    };
    startSupportWidget();
    localStorage.setItem('token', 'legacy');
    const profile = { id: 'u-a', email: 'a@x.test', name: 'A' };
    const store = makeStore({ user: { currentUser: profile, isLoading: false, error: null } });
    const initial = makeStore().getState();
    store.subscribe(() => order.push(`store reset, token ${localStorage.getItem('token') ?? 'gone'}`));
    const auth: AuthInstance = {
      getRefreshToken: () => 'rt',
      refresh: vi.fn(),
      me: vi.fn(),
      // Never settles: sign-out must not wait for it.
      logout: vi.fn(() => {
        order.push('sdk logout');
        return new Promise(() => undefined);
      }),
    };

    signOutUser(store.dispatch, auth);

    expect(order).toEqual(['support logout', 'support reset', 'store reset, token gone', 'sdk logout']);
    expect(store.getState()).toEqual(initial);
    delete window.ChatCove;
  });

  it('still signs out when the SDK fails to end its session', async () => {
    const store = makeStore();
    const auth: AuthInstance = {
      getRefreshToken: () => '',
      refresh: vi.fn(),
      me: vi.fn(),
      logout: vi.fn().mockRejectedValue(new Error('offline')),
    };
    expect(() => signOutUser(store.dispatch, auth)).not.toThrow();
    await Promise.resolve();
    expect(auth.logout).toHaveBeenCalledTimes(1);
  });
});
