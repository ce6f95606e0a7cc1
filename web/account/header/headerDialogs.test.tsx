import { act, fireEvent, screen, within } from '@testing-library/react';
import toast from 'react-hot-toast';
import { useLocation } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { FRAME_SANDBOX } from '../../foundation/frames';
import { renderWithProviders } from '../../test/renderWithProviders';
import { DiscountDialog } from './DiscountDialog';
import { ProductDemoDialog } from './ProductDemoDialog';

const support = vi.hoisted(() => ({ loaded: false, started: 0, chats: [] as string[] }));
vi.mock('react-hot-toast', () => ({ default: { success: vi.fn(), error: vi.fn() } }));
vi.mock('../../foundation/support', () => ({
  isSupportWidgetLoaded: () => support.loaded,
  startSupportWidget: () => {
    support.started += 1;
    support.loaded = true;
  },
  openSupportChat: (message: string) => support.chats.push(message),
}));

afterEach(() => {
  vi.restoreAllMocks();
  vi.clearAllMocks();
  vi.useRealTimers();
  Object.assign(support, { loaded: false, started: 0, chats: [] });
});

function Location() {
  const { pathname, search } = useLocation();
  return <output aria-label="location">{`${pathname}${search}`}</output>;
}

const location = () => screen.getByLabelText('location').textContent;

describe('the discount dialog', () => {
  function openDiscount() {
    const onClose = vi.fn();
    return { onClose, ...renderWithProviders(
        <>
          <DiscountDialog open onClose={onClose} />
          <Location />
        </>,
        { route: '/spaces' },
      ) };
  }

  it('marks the code copied for two seconds once the clipboard took it', async () => {
    // The dialog's own opening transition runs on these timers too, so they stand still from the start.
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    openDiscount();
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Copy discount code' })));
    expect(await navigator.clipboard.readText()).toBe('BRAMBLEPRO40');
    expect(toast.success).toHaveBeenCalledWith('Discount code copied!');
    act(() => vi.advanceTimersByTime(1999));
    expect(screen.getByRole('button', { name: 'Discount code copied' })).toHaveClass('discount-dialog-copy--copied');
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole('button', { name: 'Copy discount code' })).not.toHaveClass('discount-dialog-copy--copied');
  });

  it.each([
    ['refused', () => vi.spyOn(navigator.clipboard, 'writeText').mockRejectedValue(new DOMException('denied', 'NotAllowedError'))],
    ['missing', () => vi.spyOn(navigator, 'clipboard', 'get').mockReturnValue(undefined as never)],
  ])('says it could not copy when the clipboard is %s', async (_label, breakClipboard) => {
    const { user } = openDiscount();
    breakClipboard();
    await user.click(screen.getByRole('button', { name: 'Copy discount code' }));
    expect(toast.error).toHaveBeenCalledWith("Couldn't copy the discount code");
    expect(toast.success).not.toHaveBeenCalled();
    expect(screen.getByRole('button', { name: 'Copy discount code' })).not.toHaveClass('discount-dialog-copy--copied');
  });

  it.each([
    ['Apply Discount', '/upgrade?discount=BRAMBLEPRO40'],
    ['View All Plans', '/upgrade'],
  ])('"%s" closes and goes to %s', async (button, path) => {
    const { user, onClose } = openDiscount();
    expect(within(screen.getByRole('dialog')).getByText('50% OFF')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: button }));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(location()).toBe(path);
  });
});

describe('the product demo dialog', () => {
  it('plays the demo with the player chrome hidden, sandboxed', () => {
    renderWithProviders(<ProductDemoDialog open onClose={vi.fn()} />);
    const frame = screen.getByTitle('Product Demo');
    const src = new URL(frame.getAttribute('src') ?? '');
    expect(`${src.origin}${src.pathname}`).toBe('http://127.0.0.1:8787/__standin/demo');
    expect(Object.fromEntries(src.searchParams)).toEqual({
      hide_owner: 'true',
      hide_share: 'true',
      hide_title: 'true',
      hideEmbedTopBar: 'true',
    });
    expect(frame.getAttribute('sandbox')).toBe(FRAME_SANDBOX.productDemo);
    expect(frame.getAttribute('allow')).toBe('fullscreen; autoplay');
  });

  it.each([
    ['starts the support widget first when it has not started', false, 1100, 1],
    ['opens the chat right away when the widget runs', true, 100, 0],
  ])('"Book a call" closes, then %s', async (_label, loaded, untilChat, starts) => {
    support.loaded = loaded;
    vi.useFakeTimers();
    const onClose = vi.fn();
    renderWithProviders(<ProductDemoDialog open onClose={onClose} />);
    act(() => screen.getByRole('button', { name: 'Book a call' }).click());
    expect(onClose).toHaveBeenCalledTimes(1);
    act(() => vi.advanceTimersByTime(untilChat - 1));
    expect(support.chats).toEqual([]);
    act(() => vi.advanceTimersByTime(1));
    expect(support.chats).toEqual(['book call']);
    expect(support.started).toBe(starts);
  });
});
