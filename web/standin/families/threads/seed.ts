import type { Db } from '../../db';
import { ANALYSED_RESOURCE_ID } from '../spaces/seed';
import { DEMO_USER_ID, LIBRARY_USER_ID, PEER_USER_ID } from '../users/seed';

/**
 * Notes on the analysed video: one placed on its map beside the first
 * branch, two kept in the notes only (at 0, 0), one of them Bea's.
 */
export function seedThreads(db: Db): void {
  db.threads.set('thread-weights', {
    id: 'thread-weights',
    resourceId: ANALYSED_RESOURCE_ID,
    positionX: 420,
    positionY: 40,
    createdBy: DEMO_USER_ID,
    comments: [
      { id: 'comment-weights-1', comment: 'Weights are the knobs the training turns.', userId: DEMO_USER_ID, createdAt: '2026-12-09T10:00:00.000Z' },
      { id: 'comment-weights-2', comment: 'And the biases shift each neuron before the squash.', userId: PEER_USER_ID, createdAt: '2026-12-09T11:30:00.000Z' },
    ],
  });
  db.threads.set('thread-questions', {
    id: 'thread-questions',
    resourceId: ANALYSED_RESOURCE_ID,
    positionX: 0,
    positionY: 0,
    createdBy: DEMO_USER_ID,
    comments: [{ id: 'comment-questions-1', comment: 'Ask about learning rates next week.', userId: DEMO_USER_ID, createdAt: '2026-12-08T09:15:00.000Z' }],
  });
  db.threads.set('thread-bea', {
    id: 'thread-bea',
    resourceId: ANALYSED_RESOURCE_ID,
    positionX: 0,
    positionY: 0,
    createdBy: PEER_USER_ID,
    comments: [{ id: 'comment-bea-1', comment: 'Which activation does the video use?', userId: PEER_USER_ID, createdAt: '2026-12-07T14:00:00.000Z' }],
  });
  db.reactions.set('comment-weights-1', [
    { id: 'reaction-sample-1', emoji: '👍', userId: PEER_USER_ID },
    { id: 'reaction-sample-2', emoji: '💡', userId: LIBRARY_USER_ID },
    { id: 'reaction-sample-3', emoji: '👍', userId: LIBRARY_USER_ID },
  ]);
}
