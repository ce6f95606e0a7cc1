import { inject } from 'vitest';
import type { LoggedRequest, ScriptedAnswer } from '../../standin/control';
import type { AutoAnalysisScript } from '../../standin/families/autoAnalysis/tables';
import type { ChatClassifyScript, ChatStreamScript } from '../../standin/families/chat/tables';
import type { StreamCounts, StreamEnd } from '../../standin/progressHub';

// The stand-in service's test controls, reached over HTTP since the service
// runs in the test run's main process.

export async function control(method: string, path: string, body?: unknown): Promise<Response> {
  const answer = await fetch(`${inject('standinOrigin')}/__standin/${path}`, {
    method,
    headers: body === undefined ? undefined : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!answer.ok) throw new Error(`Stand-in control ${method} ${path} answered ${answer.status}`);
  return answer;
}

export const standin = {
  reset: () => control('POST', 'reset'),
  script: (answers: ScriptedAnswer | ScriptedAnswer[]) => control('POST', 'script', answers),
  clearScripts: () => control('DELETE', 'script'),
  /** Scripts the metrics answer for one duration in days, for every account, until cleared or reset. */
  scriptMetrics: (duration: number, answer: { status?: number; body: unknown }) => control('POST', 'metrics', { duration, ...answer }),
  clearMetrics: () => control('DELETE', 'metrics'),
  clearRequests: () => control('DELETE', 'requests'),
  /** Scripts the chat service's replies and classifications ({stream?, classify?}; null for the built-in ones). */
  chat: (scripts: { stream?: ChatStreamScript | null; classify?: ChatClassifyScript | null }) => control('POST', 'chat', scripts),
  /** Scripts what later add-links replies say about automatic analysis ({} for the defaults). */
  autoAnalyze: (script: AutoAnalysisScript) => control('POST', 'auto-analyze', script),
  /** Sends progress events to a resource's open streams, then ends them if asked; resolves with how many streams got them. */
  async pushProgress(resourceId: string, events: unknown[], end?: StreamEnd): Promise<number> {
    const answer = await control('POST', `progress/${encodeURIComponent(resourceId)}`, { events, end });
    return ((await answer.json()) as { delivered: number }).delivered;
  },
  async progressStreams(): Promise<StreamCounts> {
    return (await control('GET', 'progress')).json() as Promise<StreamCounts>;
  },
  /** A session token of the account with that e-mail address, for calling the service as that account without signing in. */
  async session(email: string): Promise<string> {
    return ((await (await control('POST', 'session', { email })).json()) as { sessionToken: string }).sessionToken;
  },
  async requests(): Promise<LoggedRequest[]> {
    return (await control('GET', 'requests')).json() as Promise<LoggedRequest[]>;
  },
  /** The bug reports the stand-in has received. */
  async bugReports(): Promise<Record<string, unknown>[]> {
    return (await control('GET', 'bug-reports')).json() as Promise<Record<string, unknown>[]>;
  },
  /** The service calls made so far, as "METHOD /path", without the sign-in routes. */
  async serviceCalls(): Promise<string[]> {
    return (await this.requests())
      .filter((r) => r.url.startsWith('/api/v1/') && r.method !== 'OPTIONS')
      .map((r) => `${r.method} ${r.url.slice('/api/v1'.length)}`);
  },
};
