import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { VendorWidget } from './chatWidget';

// The started flag lives as long as the page, so each test gets a fresh module.
async function freshGlue() {
  vi.resetModules();
  return import('./index');
}

function fakeVendor(): VendorWidget & { calls: [string, unknown][] } {
  const calls: [string, unknown][] = [];
  return {
    calls,
    identify: (identity) => calls.push(['identify', identity]),
    setUser: (user) => calls.push(['setUser', user]),
    logActivity: (activity) => calls.push(['logActivity', activity]),
    resetSession: () => calls.push(['resetSession', undefined]),
  };
}

let vendor: ReturnType<typeof fakeVendor>;

beforeEach(() => {
  vendor = fakeVendor();
  window.ChatCove = vendor;
});

afterEach(() => {
  delete window.ChatCove;
  document.head.innerHTML = '';
  document.body.innerHTML = '';
  vi.useRealTimers();
});

describe('support glue', () => {
  it('does nothing before the widget is started', async () => {
    const glue = await freshGlue();
    glue.logSupportActivity('login');
    glue.identifySupportUser({ id: 'u1', firstName: 'Ann', email: 'ann@x.test' });
    glue.setSupportUser({ id: 'u1', name: 'Ann', email: 'ann@x.test' });
    glue.resetSupportSession();
    expect(vendor.calls).toEqual([]);
  });

  it('adds the loader script once however often it is started', async () => {
    delete window.ChatCove;
    const glue = await freshGlue();
    glue.startSupportWidget();
    glue.startSupportWidget();
    const scripts = document.querySelectorAll('script#cc-widget-script');
    expect(scripts).toHaveLength(1);
    expect((scripts[0] as HTMLScriptElement).src).toBe('http://127.0.0.1:8787/__standin/support/loader.js');
    expect((scripts[0] as HTMLScriptElement).dataset.widgetId).toMatch(/^[a-z0-9]{6}-[a-z0-9]{5}$/);
    expect(glue.isSupportWidgetLoaded()).toBe(true);
  });

  it('identifies with the e-mail local part when the first name is empty', async () => {
    const glue = await freshGlue();
    glue.startSupportWidget();
    glue.identifySupportUser({ id: 'u1', firstName: '', email: 'ann.lee@x.test' });
    expect(vendor.calls).toEqual([['identify', { id: 'u1', firstName: 'ann.lee', primaryEmail: 'ann.lee@x.test' }]]);
  });

  it('sets the user and then identifies them from a profile', async () => {
    const glue = await freshGlue();
    glue.startSupportWidget();
    glue.setSupportUser({ id: 'u7', name: 'Bo', email: 'bo@x.test' });
    glue.setSupportUser(null);
    expect(vendor.calls).toEqual([
      ['setUser', { name: 'Bo', email: 'bo@x.test' }],
      ['identify', { id: 'u7', firstName: 'Bo', primaryEmail: 'bo@x.test' }],
    ]);
  });

  it('swallows a vendor call that throws', async () => {
    const glue = await freshGlue();
    glue.startSupportWidget();
    vendor.logActivity = () => {
      throw new Error('vendor broke');
    };
    expect(() => glue.logSupportActivity('logout')).not.toThrow();
    glue.resetSupportSession();
    expect(vendor.calls).toEqual([['resetSession', undefined]]);
  });
});

describe('openSupportChat', () => {
  const widgetOrigin = 'http://127.0.0.1:8787';

  function addLauncher(onClick: () => void) {
    const bubble = document.createElement('div');
    bubble.className = 'cc-chat-bubble';
    bubble.addEventListener('click', onClick);
    document.body.appendChild(bubble);
  }

  function addFrame(parent: HTMLElement) {
    const frame = document.createElement('iframe');
    frame.src = `${widgetOrigin}/__standin/support/frame.html`;
    parent.appendChild(frame);
    return frame;
  }

  function fixedButton(parent: HTMLElement, onClick: () => void) {
    const button = document.createElement('button');
    button.style.position = 'fixed';
    button.style.bottom = '0px';
    button.addEventListener('click', onClick);
    parent.appendChild(button);
    return button;
  }

  it('logs the click and opens the launcher once, at 100 ms', async () => {
    vi.useFakeTimers();
    const glue = await freshGlue();
    glue.startSupportWidget();
    const opened = vi.fn();
    addLauncher(opened);
    glue.openSupportChat('book call');
    expect(vendor.calls).toEqual([['logActivity', { eventName: 'book_call_clicked' }]]);
    vi.advanceTimersByTime(99);
    expect(opened).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(opened).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(2000);
    expect(opened).toHaveBeenCalledTimes(1);
  });

  it('tries again at 1000 ms when there was no launcher at first', async () => {
    vi.useFakeTimers();
    const glue = await freshGlue();
    const opened = vi.fn();
    glue.openSupportChat('book call');
    vi.advanceTimersByTime(500);
    addLauncher(opened);
    vi.advanceTimersByTime(499);
    expect(opened).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(opened).toHaveBeenCalledTimes(1);
  });

  it('falls back to the last element whose class names a chat bubble', async () => {
    vi.useFakeTimers();
    const glue = await freshGlue();
    const first = vi.fn();
    const last = vi.fn();
    for (const [cls, handler] of [
      ['cc-Widget-Chat-Bubble', first],
      ['cc-Launcher Chat-Bubble', last],
    ] as const) {
      const element = document.createElement('span');
      element.setAttribute('class', cls);
      element.addEventListener('click', handler);
      document.body.appendChild(element);
    }
    glue.openSupportChat('book call');
    vi.advanceTimersByTime(100);
    expect(first).not.toHaveBeenCalled();
    expect(last).toHaveBeenCalledTimes(1);
  });

  it("clicks the fixed controls of the widget's own container", async () => {
    vi.useFakeTimers();
    const glue = await freshGlue();
    const container = document.createElement('div');
    document.body.appendChild(container);
    addFrame(container);
    const toggle = vi.fn();
    fixedButton(container, toggle);
    glue.openSupportChat('book call');
    vi.advanceTimersByTime(100);
    expect(toggle).toHaveBeenCalledTimes(1);
  });

  it("never clicks the application's own fixed elements when the frame hangs in the body", async () => {
    vi.useFakeTimers();
    const glue = await freshGlue();
    const root = document.createElement('div');
    root.id = 'root';
    document.body.appendChild(root);
    const dialogButton = vi.fn();
    fixedButton(root, dialogButton);
    const portalButton = vi.fn();
    fixedButton(document.body, portalButton);
    addFrame(document.body);
    glue.openSupportChat('book call');
    vi.advanceTimersByTime(1500);
    expect(dialogButton).not.toHaveBeenCalled();
    expect(portalButton).not.toHaveBeenCalled();
  });

  it('posts the first message to the widget frames in three forms at 1500 ms', async () => {
    vi.useFakeTimers();
    const glue = await freshGlue();
    const frame = addFrame(document.body);
    const other = document.createElement('iframe');
    other.src = 'https://elsewhere.test/frame.html';
    document.body.appendChild(other);
    const posted = vi.spyOn(frame.contentWindow!, 'postMessage');
    const postedElsewhere = vi.spyOn(other.contentWindow!, 'postMessage');
    glue.openSupportChat('book call');
    vi.advanceTimersByTime(1499);
    expect(posted).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(posted.mock.calls).toEqual([
      [{ type: 'sendMessage', message: 'book call' }, '*'],
      [{ type: 'message', text: 'book call' }, '*'],
      [{ action: 'sendMessage', data: 'book call' }, '*'],
    ]);
    expect(postedElsewhere).not.toHaveBeenCalled();
  });
});
