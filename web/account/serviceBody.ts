import axios from 'axios';

/** A member of a failed answer's body, when it is a non-empty text. */
export function bodyText(error: unknown, member: 'error' | 'message'): string | undefined {
  if (!axios.isAxiosError(error)) return undefined;
  const body: unknown = error.response?.data;
  if (!body || typeof body !== 'object' || !(member in body)) return undefined;
  const text = (body as Record<string, unknown>)[member];
  return typeof text === 'string' && text !== '' ? text : undefined;
}
