import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { openExternalUrl } from './openExternalUrl';

let windowOpen: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  windowOpen = vi.spyOn(window, 'open').mockReturnValue(null);
});

afterEach(() => {
  delete window.__BRAMBLEWORTH__;
  vi.restoreAllMocks();
});

describe('openExternalUrl in a browser', () => {
  it.each([
    ['https://example.com/a?b=1', true],
    ['http://example.com', true],
    ['mailto:help@brambleworth.app', true],
    ['tel:+441234567', true],
    ['', false],
    ['javascript:alert(1)', false],
    ['JavaScript:alert(1)', false],
    ['data:text/html,<script>alert(1)</script>', false],
    ['file:///etc/passwd', false],
    ['vbscript:msgbox', false],
    ['/relative/path', false],
    ['www.example.com', false],
  ])('%s opened: %s', async (url, opened) => {
    await openExternalUrl(url);
    if (opened) expect(windowOpen).toHaveBeenCalledWith(url, '_blank', 'noopener,noreferrer');
    else expect(windowOpen).not.toHaveBeenCalled();
  });

  it('navigates the page itself for "_self"', async () => {
    const assign = vi.fn();
    vi.spyOn(window, 'location', 'get').mockReturnValue({ ...window.location, assign });
    await openExternalUrl('https://example.com/pricing', { webTarget: '_self' });
    expect(assign).toHaveBeenCalledWith('https://example.com/pricing');
    expect(windowOpen).not.toHaveBeenCalled();
  });

  it('never rejects when the browser refuses to open', async () => {
    windowOpen.mockImplementation(() => {
      throw new Error('blocked');
    });
    await expect(openExternalUrl('https://example.com')).resolves.toBeUndefined();
  });
});

describe('openExternalUrl inside the shell', () => {
  it("asks the shell's opener and opens no browser window when that works", async () => {
    const invoke = vi.fn().mockResolvedValue(null);
    window.__BRAMBLEWORTH__ = { invoke };
    await openExternalUrl('https://example.com/x');
    expect(invoke).toHaveBeenCalledWith('opener:open_url', { url: 'https://example.com/x' });
    expect(windowOpen).not.toHaveBeenCalled();
  });

  it('falls back to a new browser window when the shell refuses', async () => {
    window.__BRAMBLEWORTH__ = { invoke: vi.fn().mockRejectedValue('Not allowed to open url') };
    await openExternalUrl('https://example.com/y');
    expect(windowOpen).toHaveBeenCalledWith('https://example.com/y', '_blank', 'noopener,noreferrer');
  });

  it('does not hand a refused scheme to the shell either', async () => {
    const invoke = vi.fn().mockResolvedValue(null);
    window.__BRAMBLEWORTH__ = { invoke };
    await openExternalUrl('file:///home/user/.ssh/id_rsa');
    expect(invoke).not.toHaveBeenCalled();
    expect(windowOpen).not.toHaveBeenCalled();
  });
});
