import { act, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';
import { setupServer } from 'msw/node';
import toast, { Toaster } from 'react-hot-toast';
import { Provider } from 'react-redux';
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { settings } from '../config/settings';
import type { BugReport } from '../records';
import { makeStore, type RootState } from '../../app/store';
import { BugReportModal } from './BugReportModal';

const html2canvas = vi.hoisted(() => vi.fn());
vi.mock('html2canvas', () => ({ default: html2canvas }));

const reportUrl = `${window.location.origin}/api/bug-reports`;
const received: { body: BugReport; headers: Headers }[] = [];
const server = setupServer();

beforeAll(() => {
  server.listen({ onUnhandledRequest: 'error' });
  // jsdom has no matchMedia; the toaster asks it about reduced motion.
  vi.stubGlobal('matchMedia', (query: string) => ({ matches: false, media: query, addEventListener() {}, removeEventListener() {} }));
});
afterEach(() => {
  act(() => toast.remove());
  server.resetHandlers();
  received.length = 0;
  html2canvas.mockReset();
});
afterAll(() => server.close());

function answerWith(response: () => Response, url = reportUrl) {
  server.use(
    http.post(url, async ({ request }) => {
      received.push({ body: (await request.json()) as BugReport, headers: request.headers });
      return response();
    }),
  );
}

function renderModal(preloadedState?: Partial<RootState>) {
  const onClose = vi.fn();
  const store = makeStore(preloadedState);
  const ui = (isOpen: boolean) => (
    <Provider store={store}>
      <Toaster />
      <BugReportModal isOpen={isOpen} onClose={onClose} />
    </Provider>
  );
  const view = render(ui(true));
  return { onClose, user: userEvent.setup(), reopen: () => view.rerender(ui(true)), close: () => view.rerender(ui(false)) };
}

describe('BugReportModal', () => {
  it('sends an anonymous report without a picture and closes on success', async () => {
    answerWith(() => HttpResponse.json({ id: 'r1' }, { status: 201 }));
    const { user, onClose } = renderModal();
    expect(screen.getByRole('heading', { name: 'Report a Bug' })).toBeInTheDocument();
    await user.type(screen.getByPlaceholderText('Describe the bug...'), 'The map is blank');
    await user.click(screen.getByRole('button', { name: 'Submit' }));
    expect(await screen.findByText('Bug report submitted successfully!')).toBeInTheDocument();
    expect(onClose).toHaveBeenCalledTimes(1);
    const [{ body, headers }] = received;
    expect(body).toEqual({
      description: 'The map is blank',
      screenshot: null,
      userEmail: 'Anonymous',
      userAgent: navigator.userAgent,
      timestamp: expect.stringMatching(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/),
      url: window.location.href,
    });
    expect(headers.get('content-type')).toBe('application/json');
    expect(headers.get('authorization')).toBeNull();
  });

  it("sends the signed-in profile's e-mail address", async () => {
    answerWith(() => new HttpResponse(null, { status: 204 }));
    const profile = { id: 'u1', email: 'demo@brambleworth.test', name: 'Demo Learner' };
    const { user } = renderModal({ user: { currentUser: profile, isLoading: false, error: null } });
    await user.type(screen.getByPlaceholderText('Describe the bug...'), 'x');
    await user.click(screen.getByRole('button', { name: 'Submit' }));
    await screen.findByText('Bug report submitted successfully!');
    expect(received[0].body.userEmail).toBe('demo@brambleworth.test');
  });

  it.each([
    ['a server error', () => HttpResponse.json({ error: 'down' }, { status: 500 })],
    ['the start page answered in place of a receiver', () => HttpResponse.html('<!doctype html><div id="root"></div>')],
    ['a network failure', () => HttpResponse.error()],
  ])('stays open with the text kept after %s', async (_case, response) => {
    answerWith(response);
    const { user, onClose } = renderModal();
    await user.type(screen.getByPlaceholderText('Describe the bug...'), 'Lost my notes');
    await user.click(screen.getByRole('button', { name: 'Submit' }));
    expect(await screen.findByText('Failed to submit bug report')).toBeInTheDocument();
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByPlaceholderText('Describe the bug...')).toHaveValue('Lost my notes');
  });

  it("sends the report to the service's API origin from inside the desktop shell, where the page's origin keeps nothing", async () => {
    window.__BRAMBLEWORTH__ = { invoke: vi.fn() };
    try {
      answerWith(() => HttpResponse.json({ id: 'bug-1' }, { status: 201 }), `${settings.apiOrigin}/api/bug-reports`);
      const { user } = renderModal();
      await user.type(screen.getByPlaceholderText('Describe the bug...'), 'Capture is black');
      await user.click(screen.getByRole('button', { name: 'Submit' }));
      expect(await screen.findByText('Bug report submitted successfully!')).toBeInTheDocument();
      expect(received[0].body.description).toBe('Capture is black');
      expect(received[0].headers.get('authorization')).toBeNull();
    } finally {
      delete window.__BRAMBLEWORTH__;
    }
  });

  it('sends nothing without a description', async () => {
    const { user } = renderModal();
    await user.click(screen.getByRole('button', { name: 'Submit' }));
    expect(received).toHaveLength(0);
  });

  it('keeps the text and the picture across closing and opening again', async () => {
    html2canvas.mockResolvedValue({ toDataURL: () => 'data:image/png;base64,iVBORw0KGgo=' });
    const { user, close, reopen } = renderModal();
    await user.type(screen.getByPlaceholderText('Describe the bug...'), 'Half typed');
    await user.click(screen.getByRole('button', { name: 'Capture Screenshot' }));
    expect(await screen.findByAltText('Screenshot preview')).toHaveAttribute('src', 'data:image/png;base64,iVBORw0KGgo=');
    expect(html2canvas).toHaveBeenCalledWith(document.body);
    close();
    expect(screen.queryByRole('heading', { name: 'Report a Bug' })).not.toBeInTheDocument();
    reopen();
    expect(screen.getByPlaceholderText('Describe the bug...')).toHaveValue('Half typed');
    expect(screen.getByAltText('Screenshot preview')).toBeInTheDocument();
  });

  it('says so when the picture cannot be taken', async () => {
    html2canvas.mockRejectedValue(new Error('tainted canvas'));
    const { user } = renderModal();
    await user.click(screen.getByRole('button', { name: 'Capture Screenshot' }));
    expect(await screen.findByText('Failed to capture screenshot')).toBeInTheDocument();
    await waitFor(() => expect(screen.queryByAltText('Screenshot preview')).not.toBeInTheDocument());
  });
});
