import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useHiddenSupportLauncher } from './useHiddenSupportLauncher';

function addLauncher(className = 'cc-chat-bubble'): HTMLElement {
  const launcher = document.createElement('div');
  launcher.className = className;
  document.body.append(launcher);
  return launcher;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  document.body.replaceChildren();
});

describe("the support launcher while the organizer's page shows", () => {
  it('is hidden at once when it is there already, and given its display back when the page goes', () => {
    const launcher = addLauncher();
    const { unmount } = renderHook(() => useHiddenSupportLauncher());
    expect(launcher.style.display).toBe('none');
    unmount();
    expect(launcher.getAttribute('style')).toBe('');
  });

  it('is hidden at the next check, every 500 ms, when the widget adds it later', () => {
    renderHook(() => useHiddenSupportLauncher());
    act(() => vi.advanceTimersByTime(300));
    const launcher = addLauncher('widget late cc-chat-bubble-round');
    act(() => vi.advanceTimersByTime(199));
    expect(launcher.style.display).toBe('');
    act(() => vi.advanceTimersByTime(1));
    expect(launcher.style.display).toBe('none');
  });

  it('is left alone once the page has gone', () => {
    const { unmount } = renderHook(() => useHiddenSupportLauncher());
    unmount();
    const launcher = addLauncher();
    act(() => vi.advanceTimersByTime(5000));
    expect(launcher.style.display).toBe('');
  });
});
