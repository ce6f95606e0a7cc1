import { render, type RenderOptions } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { ReactElement, ReactNode } from 'react';
import { Provider } from 'react-redux';
import { MemoryRouter } from 'react-router';
import { makeStore, type AppStore, type RootState } from '../app/store';
import { HeaderSlotsProvider, type HeaderSlots } from '../foundation/layout';

export interface ProviderOptions extends Omit<RenderOptions, 'queries' | 'wrapper'> {
  preloadedState?: Partial<RootState>;
  /** A store of the test's own; a fresh app store (with `preloadedState`) otherwise. */
  store?: AppStore;
  /** The address the router starts at; "/" when absent. */
  route?: string;
  /** The header's slots the test fills; the others keep their empty defaults. */
  headerSlots?: Partial<HeaderSlots>;
}

/** Renders a component inside a fresh app store and a memory router, with a user-event session to drive it. */
export function renderWithProviders(ui: ReactElement, options: ProviderOptions = {}) {
  const { preloadedState, store = makeStore(preloadedState), route = '/', headerSlots = {}, ...renderOptions } = options;
  function Wrapper({ children }: { children: ReactNode }) {
    return (
      <Provider store={store}>
        <HeaderSlotsProvider slots={headerSlots}>
          <MemoryRouter initialEntries={[route]}>{children}</MemoryRouter>
        </HeaderSlotsProvider>
      </Provider>
    );
  }
  return { store, user: userEvent.setup(), ...render(ui, { wrapper: Wrapper, ...renderOptions }) };
}
