import { setupServer } from 'msw/node';
import { afterAll, afterEach, beforeAll } from 'vitest';
import { API_BASE_URL } from '../foundation/api/apiClient';

export { http, HttpResponse, delay } from 'msw';

/** The full address of a service path, as a mock handler matches it. */
export function serviceUrl(path: string): string {
  return `${API_BASE_URL}/${path.replace(/^\/+/, '')}`;
}

/** What the service mocks saw: each request's method, raw address and body text. */
export interface SeenRequest {
  method: string;
  url: string;
  headers: Headers;
  body: string;
}

/**
 * Mocks the service for a component test file: call it at the top of the file,
 * then add handlers with `server.use(...)`. A request without a handler fails
 * the test. Handlers added in a test are dropped after it.
 */
export function setUpServiceMocks() {
  const server = setupServer();
  const seen: SeenRequest[] = [];
  server.events.on('request:start', async ({ request }) => {
    seen.push({ method: request.method, url: request.url, headers: request.headers, body: await request.clone().text() });
  });
  beforeAll(() => server.listen({ onUnhandledRequest: 'error' }));
  afterEach(() => {
    server.resetHandlers();
    seen.length = 0;
  });
  afterAll(() => server.close());
  return { server, seen };
}
