// The page's side of the desktop shell's bridge. The shell defines
// window.__BRAMBLEWORTH__ in the top frame; everywhere else (a browser, a
// sub-frame) it is absent and every call rejects.
export { Commands } from './commands';
export type { Command, CapturableWindow, CapturableMonitor } from './commands';

export type InvokeArgs = Record<string, unknown>;

interface ShellGlobal {
  invoke(command: string, args: InvokeArgs): Promise<unknown>;
}

declare global {
  interface Window {
    __BRAMBLEWORTH__?: ShellGlobal;
  }
}

function shell(): ShellGlobal | undefined {
  return typeof window === 'undefined' ? undefined : window.__BRAMBLEWORTH__;
}

export function isDesktopShell(): boolean {
  return shell() !== undefined;
}

/**
 * The shell's own refusal of a command: it rejects with plain text, which
 * arrives here as this Error with that text as its message, so callers can
 * show or match it and still tell it from the page's own failures.
 */
export class ShellRejection extends Error {
  override name = 'ShellRejection';
}

export async function invoke<T>(command: string, args: InvokeArgs = {}): Promise<T> {
  const target = shell();
  if (!target) throw new Error(`Not running in the desktop shell: ${command}`);
  try {
    return (await target.invoke(command, args)) as T;
  } catch (reason) {
    throw reason instanceof Error ? reason : new ShellRejection(String(reason));
  }
}

// The shell serves no local files to the page: this address names the file
// the way the web view would load one if it did, and fails to load, so a
// caller goes on to its next way of reading the file.
export function localFileAddress(path: string): string {
  return `asset://localhost/${encodeURIComponent(path)}`;
}
