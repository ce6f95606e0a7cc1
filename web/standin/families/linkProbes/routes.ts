import type { Route } from '../../router';

/**
 * Addresses on loopback for the organizer's link probes: one that answers
 * and one that never does. (A closed port is any port nothing listens on.)
 *   GET /links/answering/…   200
 *   GET /links/silent/…      no answer, until the caller gives up
 */
export const linkProbeRoutes: Route[] = [
  {
    method: 'GET',
    pattern: '/links/answering/*',
    access: 'open',
    handle: () => ({ status: 200, text: { contentType: 'text/plain; charset=utf-8', content: 'This link answers.' } }),
  },
  {
    method: 'GET',
    pattern: '/links/silent/*',
    access: 'open',
    handle: () => 'streamed',
  },
];
