import { act, fireEvent, render, screen } from '@testing-library/react';
import { createMemoryRouter } from 'react-router';
import toast from 'react-hot-toast';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { expectConsoleError } from '../test/consoleGuard';
import { HttpResponse, http, setUpServiceMocks } from '../test/serviceMocks';
import { settings } from '../foundation/config';
import { appRoutes } from './routes';
import { makeStore } from './store';
import { App } from './App';
import { ErrorBoundary } from './ErrorBoundary';
import { ErrorFallback } from './ErrorFallback';

beforeAll(() => {
  // jsdom has no matchMedia; the toaster asks it about reduced motion.
  vi.stubGlobal('matchMedia', (query: string) => ({ matches: false, media: query, addEventListener() {}, removeEventListener() {} }));
});

const { server } = setUpServiceMocks();

afterEach(() => {
  vi.useRealTimers();
  act(() => toast.remove());
});

beforeEach(() => {
  // The stand-in sign-in flow draws its form once the sign-in service has answered for it.
  server.use(http.get(`${settings.apiOrigin}/__standin/auth/flow/:flowId`, () => HttpResponse.json({ flowId: 'sign-up-or-in' })));
});

function renderApp() {
  const router = createMemoryRouter(appRoutes, { initialEntries: ['/login'] });
  return render(<App store={makeStore()} router={router} headerSlots={{}} />);
}

describe('App', () => {
  it('opens the bug report on Control+B, also on the sign-in page', async () => {
    renderApp();
    expect(await screen.findByRole('form', { name: 'Sign in' })).toBeInTheDocument();
    expect(screen.queryByRole('heading', { name: 'Report a Bug' })).not.toBeInTheDocument();
    const event = new KeyboardEvent('keydown', { key: 'b', ctrlKey: true, cancelable: true });
    act(() => {
      window.dispatchEvent(event);
    });
    expect(event.defaultPrevented).toBe(true);
    expect(screen.getByRole('heading', { name: 'Report a Bug' })).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(screen.queryByRole('heading', { name: 'Report a Bug' })).not.toBeInTheDocument();
  });

  it.each([
    ['Control+Shift+B', { key: 'B', ctrlKey: true, shiftKey: true }],
    ['a plain b', { key: 'b' }],
    ['Alt+B', { key: 'b', altKey: true }],
  ])('does not open the bug report on %s', async (_name, init) => {
    renderApp();
    await screen.findByRole('form', { name: 'Sign in' });
    fireEvent.keyDown(window, init);
    expect(screen.queryByRole('heading', { name: 'Report a Bug' })).not.toBeInTheDocument();
  });

  it('stops listening once unmounted', async () => {
    const removed = vi.spyOn(window, 'removeEventListener');
    const view = renderApp();
    await screen.findByRole('form', { name: 'Sign in' });
    view.unmount();
    expect(removed).toHaveBeenCalledWith('keydown', expect.any(Function));
  });
});

describe('the toaster', () => {
  // Shown, a toast's wrapper carries the toaster's class; dismissed, it loses
  // it and leaves the page a second later.
  const shown = (text: string) => screen.getByText(text).closest('[data-rht-toaster] > div')!.className !== '';

  it.each([
    ['a success', () => toast.success('Saved')],
    ['an error', () => toast.error('Saved')],
    ['a loading toast', () => toast.loading('Saved')],
  ])('dismisses %s after 3 s', async (_kind, raise) => {
    renderApp();
    await screen.findByRole('form', { name: 'Sign in' });
    vi.useFakeTimers();
    act(() => void raise());
    act(() => vi.advanceTimersByTime(2999));
    expect(shown('Saved')).toBe(true);
    act(() => vi.advanceTimersByTime(1));
    expect(shown('Saved')).toBe(false);
    act(() => vi.advanceTimersByTime(1000));
    expect(screen.queryByText('Saved')).not.toBeInTheDocument();
  });

  it('keeps a toast with its own duration for that long', async () => {
    renderApp();
    await screen.findByRole('form', { name: 'Sign in' });
    vi.useFakeTimers();
    act(() => void toast('Limit reached', { duration: 9000 }));
    act(() => vi.advanceTimersByTime(8999));
    expect(shown('Limit reached')).toBe(true);
    act(() => vi.advanceTimersByTime(1));
    expect(shown('Limit reached')).toBe(false);
  });
});

describe('ErrorBoundary', () => {
  it('replaces everything below it with the fallback after a rendering error', () => {
    expectConsoleError(/render failed/);
    function Broken(): never {
      throw new Error('render failed');
    }
    render(
      <ErrorBoundary fallback={<ErrorFallback />}>
        <p>sibling content</p>
        <Broken />
      </ErrorBoundary>,
    );
    expect(screen.getByRole('heading', { name: 'Something went wrong' })).toBeInTheDocument();
    expect(screen.getByText("We've been notified and will fix this issue as soon as possible.")).toBeInTheDocument();
    expect(screen.queryByText('sibling content')).not.toBeInTheDocument();
    expect(document.querySelector('.error-fallback')).not.toBeNull();
  });
});
