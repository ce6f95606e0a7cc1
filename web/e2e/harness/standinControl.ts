import { inject } from 'vitest';
import type { LoggedRequest, ScriptedAnswer } from '../../standin/control';
import type { AutoAnalysisScript } from '../../standin/families/autoAnalysis/tables';
import type { ChatClassifyScript, ChatStreamScript } from '../../standin/families/chat/tables';
import type { StreamCounts, StreamEnd } from '../../standin/progressHub';
import { WORLD_HEADER } from '../../standin/worlds';

// The stand-in service's test controls, reached over HTTP since the service
// runs in the test run's main process. Each set of controls works in one
// world of the stand-in (a test's own, see world.ts), or in the default world
// that every request naming none reaches.

/** Which requests a look-up returns: those of one account (an e-mail address), or of none (null). */
export interface RequestFilter {
  account?: string | null;
}

/** Headers that put a request in a world; none for the default world. */
export function worldHeaders(world: string | undefined): Record<string, string> {
  return world === undefined ? {} : { [WORLD_HEADER]: world };
}

/** The test controls of one world. */
export function standinControls(world?: string) {
  async function control(method: string, path: string, body?: unknown): Promise<Response> {
    const answer = await fetch(`${inject('standinOrigin')}/__standin/${path}`, {
      method,
      headers: { ...worldHeaders(world), ...(body === undefined ? {} : { 'Content-Type': 'application/json' }) },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    if (!answer.ok) throw new Error(`Stand-in control ${method} ${path} answered ${answer.status}: ${await answer.text()}`);
    return answer;
  }

  const controls = {
    control,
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
    /** A session of the account with that e-mail address, and the refresh token the sign-in page would have stored. */
    async signedInSession(email: string): Promise<{ sessionToken: string; refreshToken: string }> {
      return (await control('POST', 'session', { email })).json() as Promise<{ sessionToken: string; refreshToken: string }>;
    },
    /** A session token of the account with that e-mail address, for calling the service as that account without signing in. */
    async session(email: string): Promise<string> {
      return (await controls.signedInSession(email)).sessionToken;
    },
    /** The requests received so far (the service's paths and the sign-in routes), of one account when asked. */
    async requests(filter: RequestFilter = {}): Promise<LoggedRequest[]> {
      const log = (await (await control('GET', 'requests')).json()) as LoggedRequest[];
      return filter.account === undefined ? log : log.filter((r) => r.account === filter.account);
    },
    /** The bug reports the stand-in has received. */
    async bugReports(): Promise<Record<string, unknown>[]> {
      return (await control('GET', 'bug-reports')).json() as Promise<Record<string, unknown>[]>;
    },
    /** The service calls made so far, as "METHOD /path", without the sign-in routes; of one account when asked. */
    async serviceCalls(filter: RequestFilter = {}): Promise<string[]> {
      return (await controls.requests(filter))
        .filter((r) => r.url.startsWith('/api/v1/') && r.method !== 'OPTIONS')
        .map((r) => `${r.method} ${r.url.slice('/api/v1'.length)}`);
    },
    /**
     * Signs a new account up, and makes its profile as the sign-in page does
     * after a first sign-in, so a page can open signed in as it.
     */
    async signUp(person: { email: string; name: string }): Promise<void> {
      const signedUp = await fetch(`${inject('standinOrigin')}/__standin/auth/sign-in`, {
        method: 'POST',
        headers: { ...worldHeaders(world), 'Content-Type': 'application/json' },
        body: JSON.stringify({ ...person, signUp: true }),
      });
      if (!signedUp.ok) throw new Error(`Signing ${person.email} up answered ${signedUp.status}`);
      const profile = await controls.callAs(person.email, 'POST', '/users', person);
      if (profile.status >= 300) throw new Error(`Making the profile of ${person.email} answered ${profile.status}`);
    },
    /** Calls the service as the account with that e-mail address, without signing in a page. */
    async callAs(email: string, method: string, path: string, body?: unknown): Promise<{ status: number; body: unknown }> {
      const token = await controls.session(email);
      const answer = await fetch(`${inject('standinOrigin')}/api/v1${path}`, {
        method,
        headers: {
          ...worldHeaders(world),
          Authorization: `Bearer ${token}`,
          ...(body === undefined ? {} : { 'Content-Type': 'application/json' }),
        },
        body: body === undefined ? undefined : JSON.stringify(body),
      });
      return { status: answer.status, body: await answer.json().catch(() => null) };
    },
  };
  return controls;
}

export type StandinControls = ReturnType<typeof standinControls>;

/** The default world's controls, for the files that share the shard's stand-in. */
export const standin = standinControls();

/** A control call in the default world. */
export const control = standin.control;
