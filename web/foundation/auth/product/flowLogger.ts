/**
 * What the flow logs, and nothing more, when it cannot load from the sign-in
 * service: its configuration could not be fetched, or none of its scripts.
 * Its requests fail within moments offline, yet the flow raises no error
 * event of its own for it.
 */
const CANNOT_LOAD = [/Cannot get config file/i, /All scripts failed to load/i];

/** The flow's log, to the console as the SDK's own would write it, telling `onCannotLoad` when the flow cannot load. */
export function flowLogger(onCannotLoad: (message: string) => void) {
  return {
    error(...parts: unknown[]) {
      console.error('[Descope]', ...parts);
      const message = parts.map(String).join(' ');
      if (CANNOT_LOAD.some((pattern) => pattern.test(message))) onCannotLoad(message);
    },
    warn: (...parts: unknown[]) => console.warn('[Descope]', ...parts),
    info: (...parts: unknown[]) => console.info('[Descope]', ...parts),
    debug: (...parts: unknown[]) => console.debug('[Descope]', ...parts),
  };
}
