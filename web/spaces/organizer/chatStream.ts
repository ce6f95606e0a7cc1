const DATA_PREFIX = 'data: ';
const DONE = '[DONE]';

/** A reply that the service itself reported as failed, with its text. */
export class ChatReplyError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'ChatReplyError';
  }
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null;
}

/**
 * Reads a whole event-stream reply: every "data: " line in order, stopping at
 * "[DONE]". Each token goes to `onChunk` as it is read, so the tokens before a
 * failing line have been handed on when this throws: a `ChatReplyError` with
 * the service's text for an error payload, the parse error for a payload that
 * is not JSON. Lines are split at "\n" alone, so a "\r" stays on the payload.
 */
export function readChatStream(body: string, onChunk: (token: string) => void): void {
  for (const line of body.split('\n')) {
    if (!line.startsWith(DATA_PREFIX)) continue;
    const payload = line.slice(DATA_PREFIX.length);
    if (payload === DONE) return;
    const event: unknown = JSON.parse(payload);
    if (!isRecord(event)) continue;
    if (typeof event.error === 'string' && event.error !== '') throw new ChatReplyError(event.error);
    if (typeof event.token === 'string' && event.token !== '') onChunk(event.token);
  }
}
