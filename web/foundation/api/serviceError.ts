import axios from 'axios';

/** The service's own error text (the body's `error` member), or the given sentence when it sent none. */
export function serviceErrorText(error: unknown, fallback: string): string {
  if (axios.isAxiosError(error)) {
    const body: unknown = error.response?.data;
    if (body && typeof body === 'object' && 'error' in body && typeof body.error === 'string' && body.error !== '') {
      return body.error;
    }
  }
  return fallback;
}
