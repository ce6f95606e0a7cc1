import type { IncomingMessage, ServerResponse } from 'node:http';
import { ServiceError, type Answer } from './http';
import type { Account } from './accounts';
import type { Db } from './db';
import type { StandinState } from './state';
import type { Worlds } from './worlds';

export interface RouteContext {
  req: IncomingMessage;
  res: ServerResponse;
  /** Path parameters, decoded the way the service decodes them. */
  params: Record<string, string>;
  query: URLSearchParams;
  /** The parsed JSON body; undefined for a multipart body, whose bytes are in rawBody. */
  body: unknown;
  rawBody: Buffer;
  /** The account of the bearer token; null on open routes called without one. */
  account: Account | null;
  db: Db;
  /** The state of the world the request names. */
  standin: StandinState;
  worlds: Worlds;
}

/** What a route returns: an answer to send, or "streamed" when it wrote the response itself. */
export type RouteResult = Answer | 'streamed';

export interface Route {
  /** An HTTP method, or "*" for any. */
  method: string;
  /** A path under the server root; segments starting with ":" are parameters, a last "*" matches the rest. */
  pattern: string;
  /** "signed-in" routes need a live session token; "open" routes take one when given. */
  access: 'signed-in' | 'open';
  handle(ctx: RouteContext): RouteResult | Promise<RouteResult>;
}

export interface RouteMatch {
  route: Route;
  params: Record<string, string>;
}

function decodeSegment(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    throw new ServiceError(400, 'Malformed path');
  }
}

export class Router {
  private readonly routes: { route: Route; segments: string[] }[] = [];

  add(routes: Route[]): void {
    for (const route of routes) this.routes.push({ route, segments: route.pattern.split('/') });
  }

  /** Matches the raw path: it is split at its slashes first, so an escaped "/" stays inside its parameter. */
  match(method: string, rawPath: string): RouteMatch | null {
    const segments = rawPath.split('/');
    for (const { route, segments: pattern } of this.routes) {
      if (route.method !== method && route.method !== '*') continue;
      const rest = pattern[pattern.length - 1] === '*';
      if (rest ? segments.length < pattern.length - 1 : pattern.length !== segments.length) continue;
      if (rest && !pattern.slice(0, -1).every((part, i) => part === segments[i])) continue;
      if (rest) return { route, params: {} };
      const params: Record<string, string> = {};
      const matched = pattern.every((part, i) => {
        if (part.startsWith(':')) {
          params[part.slice(1)] = decodeSegment(segments[i]);
          return true;
        }
        return part === segments[i];
      });
      if (matched) return { route, params };
    }
    return null;
  }
}

/** Where the service's REST paths live. */
export const API = '/api/v1';
