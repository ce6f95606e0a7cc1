import { afterEach, describe, expect, it, vi } from 'vitest';
import { Commands, invoke, isDesktopShell, ShellRejection } from './index';
import { openUrl } from './opener';

afterEach(() => {
  delete window.__BRAMBLEWORTH__;
});

describe('bridge client', () => {
  it('is outside the shell when the global is missing, and invoke rejects', async () => {
    expect(isDesktopShell()).toBe(false);
    await expect(invoke(Commands.listWindows)).rejects.toThrow('Not running in the desktop shell');
  });

  it('passes the command and arguments and resolves with the result', async () => {
    const fake = vi.fn().mockResolvedValue('QUJD');
    window.__BRAMBLEWORTH__ = { invoke: fake };
    expect(isDesktopShell()).toBe(true);
    await expect(invoke<string>(Commands.readFileAsBase64, { path: '/x.png' })).resolves.toBe('QUJD');
    expect(fake).toHaveBeenCalledWith('read_file_as_base64', { path: '/x.png' });
  });

  it('sends an empty arguments object when none are given', async () => {
    const fake = vi.fn().mockResolvedValue([]);
    window.__BRAMBLEWORTH__ = { invoke: fake };
    await invoke(Commands.listWindows);
    expect(fake).toHaveBeenCalledWith('screenshots:list_windows', {});
  });

  it('turns the shell\'s plain-text rejection into an Error with that message', async () => {
    window.__BRAMBLEWORTH__ = { invoke: () => Promise.reject('Command read_file not found') };
    const error = await invoke('read_file').catch((e: unknown) => e);
    expect(error).toBeInstanceOf(ShellRejection);
    expect((error as Error).message).toBe('Command read_file not found');
  });

  it('opens an address through the opener command', async () => {
    const fake = vi.fn().mockResolvedValue(null);
    window.__BRAMBLEWORTH__ = { invoke: fake };
    await openUrl('https://example.com/a?b=1');
    expect(fake).toHaveBeenCalledWith('opener:open_url', { url: 'https://example.com/a?b=1' });
  });
});
