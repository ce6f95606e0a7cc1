import type { IncomingHttpHeaders } from 'node:http';

/** One request as it reached the stand-in: the raw URL and body, before any decoding. */
export interface LoggedRequest {
  method: string;
  url: string;
  headers: IncomingHttpHeaders;
  body: string;
  /**
   * The e-mail address of the account the request came from: its bearer
   * token's, on the sign-in routes the refresh token's or the e-mail signing
   * in; null for a request of no known account.
   */
  account: string | null;
  at: string;
  /** When the answer was sent; absent while the request is still open. */
  answeredAt?: string;
}

export interface StreamEventScript {
  delayMs?: number;
  /** An object is sent as JSON; a string is sent as it is. */
  data: unknown;
}

/** A scripted event stream: its messages, then how it ends ("close" by the server, "drop" the socket, or "hold" open). */
export interface StreamScript {
  events: StreamEventScript[];
  end?: 'close' | 'drop' | 'hold';
}

/**
 * A scripted answer for one method and raw path (or raw path with its query, matched exactly).
 * With only a delay, the request waits and then reaches its route as usual.
 */
export interface ScriptedAnswer {
  method: string;
  path: string;
  status?: number;
  body?: unknown;
  delayMs?: number;
  /** Destroys the connection without an answer. */
  drop?: boolean;
  /** Never answers. */
  hold?: boolean;
  stream?: StreamScript;
  /** How many requests it answers; every one when absent. */
  times?: number;
}

export class Scripts {
  private entries: ScriptedAnswer[] = [];

  add(script: ScriptedAnswer): void {
    if (typeof script.method !== 'string' || typeof script.path !== 'string') {
      throw new Error('A scripted answer needs a method and a path');
    }
    this.entries.push({ ...script, method: script.method.toUpperCase() });
  }

  clear(): void {
    this.entries = [];
  }

  /** The script for this request, counting one use of it; the latest script wins. */
  take(method: string, rawUrl: string): ScriptedAnswer | null {
    const rawPath = rawUrl.split('?')[0];
    for (let i = this.entries.length - 1; i >= 0; i -= 1) {
      const entry = this.entries[i];
      const target = entry.path.includes('?') ? rawUrl : rawPath;
      if (entry.method !== method || entry.path !== target) continue;
      if (entry.times !== undefined) {
        entry.times -= 1;
        if (entry.times <= 0) this.entries.splice(i, 1);
      }
      return entry;
    }
    return null;
  }
}
