import { servicePath } from '../api/servicePath';
import { settings } from '../config/settings';
import type { AnalysisProgressEvent } from '../records';

export const CONNECT_FAILED_MESSAGE = 'Failed to connect to analysis progress stream';
export const CONNECT_TIMEOUT_MESSAGE = 'Connection timeout';
export const OPEN_TIMEOUT_MS = 10_000;

export interface ProgressSubscriptionOptions {
  /**
   * Called once when the stream breaks after it opened (the service closed it
   * or the connection dropped) before the run was over and before the caller
   * closed it. The stream is not reopened, so a caller waiting for the run's
   * end learns here that it will not come.
   */
  onClosed?: () => void;
  /**
   * Closes the stream when aborted, open or still opening; a subscription
   * still opening then rejects. A stream that is slow to open holds one of
   * the browser's few connections to the service until it gives up.
   */
  signal?: AbortSignal;
}

const ABORTED_MESSAGE = 'Progress stream closed before it opened';

/** The progress stream of one resource, on the API origin; it carries no token and no cookies. */
export function progressStreamUrl(resourceId: string): string {
  return `${settings.apiOrigin}/api/v1${servicePath`/resources/${resourceId}/analysis-progress`}`;
}

function isRunOver(event: AnalysisProgressEvent): boolean {
  return event.status === 'failed' || (event.status === 'completed' && event.hasFollowUp !== true);
}

/**
 * Opens the resource's progress stream and hands each message to `onEvent`.
 * Resolves with the stream's close function once it is open; rejects when it
 * fails before opening or has not opened within ten seconds.
 */
export function subscribeToProgress(
  resourceId: string,
  onEvent: (event: AnalysisProgressEvent) => void,
  options: ProgressSubscriptionOptions = {},
): Promise<() => void> {
  return new Promise((resolve, reject) => {
    const { signal } = options;
    if (signal?.aborted) {
      reject(new Error(ABORTED_MESSAGE));
      return;
    }
    const source = new EventSource(progressStreamUrl(resourceId));
    let settled = false;
    let closed = false;

    const close = () => {
      if (closed) return;
      closed = true;
      clearTimeout(openTimer);
      signal?.removeEventListener('abort', aborted);
      source.close();
    };
    const aborted = () => {
      if (settled) close();
      else fail(ABORTED_MESSAGE);
    };
    signal?.addEventListener('abort', aborted);
    const fail = (message: string) => {
      settled = true;
      reject(new Error(message));
      close();
    };
    const openTimer = setTimeout(() => {
      if (!settled) fail(CONNECT_TIMEOUT_MESSAGE);
    }, OPEN_TIMEOUT_MS);

    source.onopen = () => {
      if (settled) return;
      settled = true;
      clearTimeout(openTimer);
      resolve(close);
    };
    source.onmessage = (message: MessageEvent<string>) => {
      if (closed) return;
      let event: AnalysisProgressEvent;
      try {
        event = JSON.parse(message.data) as AnalysisProgressEvent;
        onEvent(event);
      } catch {
        // A message that does not parse, or that its handler trips over, is skipped.
        return;
      }
      if (isRunOver(event)) close();
    };
    source.onerror = () => {
      if (!settled) {
        fail(CONNECT_FAILED_MESSAGE);
        return;
      }
      const brokeOnItsOwn = !closed;
      close();
      if (brokeOnItsOwn) options.onClosed?.();
    };
  });
}

export const analysisProgressClient = { subscribeToProgress };
