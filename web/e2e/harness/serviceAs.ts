import { inject } from 'vitest';
import { standin } from './standinControl';

/** Calls the stand-in service as the account with that e-mail address, without signing in a page. */
export async function serviceAs(email: string, method: string, path: string, body?: unknown): Promise<{ status: number; body: unknown }> {
  const token = await standin.session(email);
  const answer = await fetch(`${inject('standinOrigin')}/api/v1${path}`, {
    method,
    headers: { Authorization: `Bearer ${token}`, ...(body === undefined ? {} : { 'Content-Type': 'application/json' }) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: answer.status, body: await answer.json().catch(() => null) };
}
