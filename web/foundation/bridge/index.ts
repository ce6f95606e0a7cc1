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

// Rejects with an Error whose message is the shell's own text, so callers can
// show or match it without caring whether the shell rejected with a string.
export async function invoke<T>(command: string, args: InvokeArgs = {}): Promise<T> {
  const target = shell();
  if (!target) throw new Error(`Not running in the desktop shell: ${command}`);
  try {
    return (await target.invoke(command, args)) as T;
  } catch (reason) {
    throw reason instanceof Error ? reason : new Error(String(reason));
  }
}
