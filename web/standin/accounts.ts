import { randomBytes } from 'node:crypto';

/** A sign-in account, as the hosted sign-in service knows it. */
export interface Account {
  email: string;
  name: string;
  picture: string;
  /** Signs in as a new account the first time, as a sample of a first sign-in. */
  firstSignIn?: boolean;
}

interface SignInResult {
  sessionToken: string;
  refreshToken: string;
  user: Account;
  firstSeen: boolean;
}

function newToken(prefix: string): string {
  return `${prefix}_${randomBytes(18).toString('base64url')}`;
}

/** Accounts and their live session and refresh tokens. */
export class Accounts {
  private readonly accounts = new Map<string, Account>();
  private readonly sessions = new Map<string, string>();
  private readonly refreshTokens = new Map<string, string>();
  private readonly firstSignInsDue = new Set<string>();

  constructor(seed: Account[]) {
    for (const { firstSignIn, ...account } of seed) {
      const key = account.email.toLowerCase();
      this.accounts.set(key, account);
      if (firstSignIn) this.firstSignInsDue.add(key);
    }
  }

  /** Signs in a known account, or signs up a new one when asked to; null for an unknown account. */
  signIn(email: string, name: string, signUp: boolean): SignInResult | null {
    const key = email.toLowerCase();
    let account = this.accounts.get(key);
    let firstSeen = this.firstSignInsDue.delete(key);
    if (!account) {
      if (!signUp) return null;
      account = { email, name, picture: '' };
      this.accounts.set(key, account);
      firstSeen = true;
    }
    const refreshToken = newToken('rt');
    this.refreshTokens.set(refreshToken, key);
    return { ...this.issueSession(key, account), refreshToken, firstSeen };
  }

  /** A fresh session for a live refresh token; null when the token is unknown or logged out. */
  refresh(refreshToken: string): Omit<SignInResult, 'firstSeen'> | null {
    const key = this.refreshTokens.get(refreshToken);
    const account = key === undefined ? undefined : this.accounts.get(key);
    if (!key || !account) return null;
    return { ...this.issueSession(key, account), refreshToken };
  }

  /** Ends the sessions that came from this refresh token's account. */
  logout(refreshToken: string): void {
    const key = this.refreshTokens.get(refreshToken);
    if (key === undefined) return;
    this.refreshTokens.delete(refreshToken);
    for (const [token, owner] of this.sessions) if (owner === key) this.sessions.delete(token);
  }

  accountOfSession(sessionToken: string): Account | null {
    const key = this.sessions.get(sessionToken);
    return key === undefined ? null : (this.accounts.get(key) ?? null);
  }

  /** The e-mail address of a live refresh token's account; null for an unknown or logged-out token. */
  emailOfRefreshToken(refreshToken: string): string | null {
    const key = this.refreshTokens.get(refreshToken);
    return key === undefined ? null : (this.accounts.get(key)?.email ?? null);
  }

  /** A session for tests that talk to the service without going through sign-in. */
  sessionFor(email: string): string {
    const key = email.toLowerCase();
    const account = this.accounts.get(key);
    if (!account) throw new Error(`No stand-in account ${email}`);
    return this.issueSession(key, account).sessionToken;
  }

  /**
   * A session and the refresh token the sign-in page would have stored, for
   * tests that open a page already signed in; a first sign-in still due stays due.
   */
  signedInSession(email: string): { sessionToken: string; refreshToken: string } {
    const sessionToken = this.sessionFor(email);
    const refreshToken = newToken('rt');
    this.refreshTokens.set(refreshToken, email.toLowerCase());
    return { sessionToken, refreshToken };
  }

  private issueSession(key: string, account: Account): { sessionToken: string; user: Account } {
    const sessionToken = newToken('st');
    this.sessions.set(sessionToken, key);
    return { sessionToken, user: account };
  }
}
