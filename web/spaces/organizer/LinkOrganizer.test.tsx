import { act, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { useState } from 'react';
import { Route, Routes, useLocation } from 'react-router';
import { untilAnswered } from '../../test/answers';
import { renderWithProviders } from '../../test/renderWithProviders';
import { delay, HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { onTestFinished } from 'vitest';
import { ADA } from './conversationHarness';
import { LinkOrganizer } from './LinkOrganizer';

const { server, seen } = setUpServiceMocks();

function Where() {
  return <p data-testid="where">{useLocation().pathname}</p>;
}

function renderOrganizer(props: Parameters<typeof LinkOrganizer>[0] = {}) {
  return renderWithProviders(
    <Routes>
      <Route path="/create-space" element={<LinkOrganizer {...props} />} />
      <Route path="*" element={<Where />} />
    </Routes>,
    { route: '/create-space', preloadedState: { user: { currentUser: ADA, isLoading: false, error: null } } },
  );
}

let releaseReply: () => void = () => {};

beforeEach(() => {
  const held = new Promise<void>((resolve) => {
    releaseReply = resolve;
  });
  server.use(
    http.get(serviceUrl('/spaces/user/:userId'), () => HttpResponse.json([{ id: 's1', title: 'Web Craft' }])),
    http.post(serviceUrl('/chat/classify'), () => HttpResponse.json({ success: true, data: { intent: 'chat' } })),
    http.post(serviceUrl('/chat/stream'), async () => {
      await held;
      await delay(0);
      return new HttpResponse('data: {"token":"Hello "}\ndata: {"token":"Ada"}\ndata: [DONE]\n');
    }),
  );
});

describe('LinkOrganizer', () => {
  it('greets with its inline input, then takes over with the message input', async () => {
    const { user } = renderOrganizer({ isCreateSpaceMode: true });
    expect(screen.getByRole('heading', { name: "👋 I'm Pebbleton, your friendly link organizer!" })).toBeInTheDocument();
    await screen.findByText('What should we call your new space?');
    expect(screen.queryByRole('textbox', { name: 'Message' })).not.toBeInTheDocument();
    await user.type(screen.getByRole('textbox', { name: 'Please enter a space name here.' }), 'web{Enter}');
    await screen.findByText('I found 1 existing spaces that might be similar to "web".');
    expect(screen.getByText('search space web')).toBeInTheDocument();
    expect(screen.getByRole('textbox', { name: 'Message' })).toHaveAttribute('placeholder', 'Type your message...');
  });

  it('locks every input while a reply is awaited and shows the reply in one "ai" message', async () => {
    const { user } = renderOrganizer();
    await user.type(await screen.findByRole('textbox', { name: 'Please enter a space name here.' }), 'web{Enter}');
    const field = await screen.findByRole('textbox', { name: 'Message' });
    await user.type(field, 'hi there{Enter}');
    await waitFor(() => expect(field).toBeDisabled());
    for (const name of ['/new', '/search', '/reset', 'Send message']) {
      expect(screen.getByRole('button', { name })).toBeDisabled();
    }
    expect(document.querySelector('.message.ai.streaming .message-typing-dot')).not.toBeNull();
    releaseReply();
    await screen.findByText('Hello Ada');
    expect(field).toBeEnabled();
    expect(document.querySelectorAll('.message.ai')).toHaveLength(1);
    expect(seen.filter((r) => r.url.endsWith('/chat/stream'))).toHaveLength(1);
  });

  it('puts a command into the draft, sends on Enter but not on Shift+Enter, and resets with "/reset"', async () => {
    const { user } = renderOrganizer();
    await user.type(await screen.findByRole('textbox', { name: 'Please enter a space name here.' }), 'web{Enter}');
    const field = await screen.findByRole('textbox', { name: 'Message' });
    await user.click(screen.getByRole('button', { name: '/new' }));
    expect(field).toHaveValue('/new ');
    await waitFor(() => expect(field).toHaveFocus());
    await user.type(field, 'Garden{Shift>}{Enter}{/Shift}');
    expect(field).toHaveValue('/new Garden\n');
    await user.keyboard('{Enter}');
    await screen.findByText('Got it! I\'ll create "Garden". Now, please share your links with me - paste multiple or send one by one.');
    expect(field).toHaveValue('');
    expect(field).toHaveAttribute('placeholder', 'Paste new links here...');
    await user.click(screen.getByRole('button', { name: '/reset' }));
    await waitFor(() => expect(document.querySelectorAll('.message')).toHaveLength(1));
    expect(screen.getByText("Let's first pick space you want to save or create...")).toBeInTheDocument();
  });

  it.each([
    ['goes home without a close handler', undefined],
    ['calls its close handler', vi.fn()],
  ])('%s', async (_, onClose) => {
    const { user } = renderOrganizer({ onClose });
    await user.click(screen.getByRole('button', { name: 'close' }));
    if (onClose) expect(onClose).toHaveBeenCalledTimes(1);
    else expect(screen.getByTestId('where')).toHaveTextContent('/');
  });

  it('lists the spaces to merge, marks the picked ones, and puts the confirm command into the input without sending it', async () => {
    server.use(
      http.get(serviceUrl('/spaces/user/:userId'), () =>
        HttpResponse.json([
          { id: 's1', title: 'Web Craft' },
          { id: 's2', title: 'Web Notes' },
          { id: 's3', title: 'Cooking' },
        ]),
      ),
    );
    const { user } = renderOrganizer();
    await user.type(await screen.findByRole('textbox', { name: 'Please enter a space name here.' }), 'web{Enter}');
    const field = await screen.findByRole('textbox', { name: 'Message' });
    await user.type(field, 'merge{Enter}');
    await screen.findByText('🔗 Select spaces to merge (click to select/deselect):');
    const list = document.querySelector('.merge-space-list') as HTMLElement;
    const row = (title: RegExp) => within(list).getByRole('button', { name: title });
    expect(within(list).queryByText(/selected$/)).not.toBeInTheDocument();
    await user.click(row(/Web Craft/));
    expect(within(list).getByText('1 selected')).toBeInTheDocument();
    expect(within(list).queryByRole('button', { name: /Confirm Merge/ })).not.toBeInTheDocument();
    await user.click(row(/Cooking/));
    expect(row(/Cooking/)).toHaveClass('suggested-space', 'selected');
    expect(row(/Cooking/)).toHaveTextContent('✓ Cooking✓');
    expect(row(/Web Notes/)).toHaveClass('suggested-space');
    expect(row(/Web Notes/)).not.toHaveClass('selected');
    expect(row(/Web Notes/)).toHaveTextContent('Web Notes→');
    const sentBefore = seen.length;
    const messages = document.querySelectorAll('.message').length;
    await user.click(within(list).getByRole('button', { name: '🔗 Confirm Merge (2 spaces)' }));
    expect(field).toHaveValue('confirm merge');
    expect(document.querySelectorAll('.message')).toHaveLength(messages);
    expect(seen).toHaveLength(sentBefore);
  });

  it('saves a second after the links were checked and opens the new space two seconds later, also once closed', async () => {
    server.use(http.post(serviceUrl('/spaces'), () => HttpResponse.json({ id: 'new-1', title: 'Tidepools' })));
    function ClosableOrganizer() {
      const [open, setOpen] = useState(true);
      return open ? <LinkOrganizer onClose={() => setOpen(false)} /> : <p>closed</p>;
    }
    const { user } = renderWithProviders(
      <Routes>
        <Route path="/create-space" element={<ClosableOrganizer />} />
        <Route path="*" element={<Where />} />
      </Routes>,
      { route: '/create-space', preloadedState: { user: { currentUser: ADA, isLoading: false, error: null } } },
    );
    await user.type(await screen.findByRole('textbox', { name: 'Please enter a space name here.' }), 'web{Enter}');
    const field = await screen.findByRole('textbox', { name: 'Message' });
    await user.type(field, '/new Tidepools{Enter}');
    await screen.findByText(/Got it! I'll create "Tidepools"/);

    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    onTestFinished(() => void vi.useRealTimers());
    // Links of a popular site count as reachable unasked: checking them takes no time.
    fireEvent.change(field, { target: { value: 'https://google.com/tides' } });
    await act(async () => fireEvent.keyDown(field, { key: 'Enter' }));
    expect(screen.getByText('Perfect! I found 1 link. Let me validate it...')).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(999));
    expect(screen.queryByText('🚀 Creating your space now...')).toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByText('🚀 Creating your space now...')).toBeInTheDocument();
    await untilAnswered(() => screen.queryByText(/has been created successfully with 1 links!/) !== null);

    // The organizer closes meanwhile; the new space opens all the same.
    act(() => screen.getByRole('button', { name: 'close' }).click());
    expect(screen.getByText('closed')).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1999));
    expect(screen.queryByTestId('where')).toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByTestId('where')).toHaveTextContent('/open-space/new-1');
  });
});

