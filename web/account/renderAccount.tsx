import { configureStore } from '@reduxjs/toolkit';
import { render } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { ReactElement, ReactNode } from 'react';
import { Provider } from 'react-redux';
import { MemoryRouter, useLocation } from 'react-router';
import { billingReducer, type BillingState } from './billing/billingSlice';

function Location() {
  const location = useLocation();
  return <output aria-label="location">{`${location.pathname}${location.search}`}</output>;
}

/** Renders one of this folder's components over a store of its own slices, at a route, with the address shown. */
export function renderAccount(ui: ReactElement, { billing = {}, route = '/' }: { billing?: Partial<BillingState>; route?: string } = {}) {
  const initial = billingReducer(undefined, { type: 'init' });
  const store = configureStore({ reducer: { billing: billingReducer }, preloadedState: { billing: { ...initial, ...billing } } });
  function Wrapper({ children }: { children: ReactNode }) {
    return (
      <Provider store={store}>
        <MemoryRouter initialEntries={[route]}>
          {children}
          <Location />
        </MemoryRouter>
      </Provider>
    );
  }
  return { store, user: userEvent.setup(), ...render(ui, { wrapper: Wrapper }) };
}
