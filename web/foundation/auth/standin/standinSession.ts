import type { AuthUser } from '../types';

// The stand-in sign-in SDK's session: tokens issued by the stand-in service's
// /__standin/auth routes, the refresh token kept in local storage the way the
// hosted SDK persists its own. Hooks see changes one task later, as they do
// with the hosted SDK, so the page's code cannot rely on a synchronous update.

export const REFRESH_TOKEN_KEY = 'brambleworth.standin.refresh-token';

interface SessionAnswer {
  sessionToken: string;
  refreshToken: string;
  user: AuthUser;
  firstSeen?: boolean;
}

export interface SessionSnapshot {
  isAuthenticated: boolean;
  isSessionLoading: boolean;
  user: AuthUser | undefined;
}

export class SignInRejected extends Error {}

export class StandinSession {
  private sessionToken = '';
  private user: AuthUser | undefined;
  private refreshesInFlight = 0;
  private snapshot: SessionSnapshot = { isAuthenticated: false, isSessionLoading: false, user: undefined };
  private readonly listeners = new Set<() => void>();

  constructor(private readonly origin: () => string) {}

  getSessionToken = (): string => (typeof window === 'undefined' ? '' : this.sessionToken);

  getRefreshToken = (): string => localStorage.getItem(REFRESH_TOKEN_KEY) ?? '';

  getSnapshot = (): SessionSnapshot => this.snapshot;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** Asks the sign-in service for a flow; rejects when it cannot be reached or does not know the flow. */
  async loadFlow(flowId: string): Promise<void> {
    const answer = await fetch(`${this.origin()}/__standin/auth/flow/${encodeURIComponent(flowId)}`);
    if (!answer.ok) throw new Error(`The sign-in flow ${flowId} answered ${answer.status}`);
  }

  async signIn(email: string, name: string, signUp: boolean): Promise<{ user: AuthUser; firstSeen: boolean }> {
    const answer = await this.post('/__standin/auth/sign-in', { email, name, signUp });
    if (!answer.ok) {
      const body = (await answer.json().catch(() => ({}))) as { errorMessage?: string };
      throw new SignInRejected(body.errorMessage ?? '');
    }
    const session = (await answer.json()) as SessionAnswer;
    this.take(session);
    return { user: session.user, firstSeen: Boolean(session.firstSeen) };
  }

  refresh = async (refreshToken: string): Promise<AuthUser> => {
    this.refreshesInFlight += 1;
    this.publish();
    try {
      const answer = await this.post('/__standin/auth/refresh', { refreshToken });
      if (!answer.ok) {
        this.drop();
        throw new Error(`Refresh failed with status ${answer.status}`);
      }
      const session = (await answer.json()) as SessionAnswer;
      this.take(session);
      return session.user;
    } finally {
      this.refreshesInFlight -= 1;
      this.publish();
    }
  };

  me = async (): Promise<AuthUser> => {
    if (!this.sessionToken || !this.user) throw new Error('No session');
    return this.user;
  };

  logout = async (): Promise<void> => {
    const refreshToken = this.getRefreshToken();
    this.drop();
    if (refreshToken) await this.post('/__standin/auth/logout', { refreshToken });
  };

  private take(session: SessionAnswer): void {
    this.sessionToken = session.sessionToken;
    this.user = session.user;
    localStorage.setItem(REFRESH_TOKEN_KEY, session.refreshToken);
    this.publish();
  }

  private drop(): void {
    this.sessionToken = '';
    this.user = undefined;
    localStorage.removeItem(REFRESH_TOKEN_KEY);
    this.publish();
  }

  private post(path: string, body: unknown): Promise<Response> {
    return fetch(`${this.origin()}${path}`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
    });
  }

  private publish(): void {
    setTimeout(() => {
      const next: SessionSnapshot = {
        isAuthenticated: this.sessionToken !== '',
        isSessionLoading: this.refreshesInFlight > 0,
        user: this.user,
      };
      const current = this.snapshot;
      if (
        next.isAuthenticated === current.isAuthenticated &&
        next.isSessionLoading === current.isSessionLoading &&
        next.user === current.user
      ) {
        return;
      }
      this.snapshot = next;
      for (const listener of this.listeners) listener();
    }, 0);
  }
}
