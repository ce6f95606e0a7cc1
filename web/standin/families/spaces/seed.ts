import type { Db } from '../../db';
import { DEMO_ACCOUNT, DEMO_USER_ID, PEER_USER_ID, SAMPLE_CREATED, SAMPLE_UPDATED } from '../users/seed';
import type { ResourceRecord, SpaceRecord } from './tables';

/** The analysed resource: it has an insight map, questions and posts. */
export const ANALYSED_RESOURCE_ID = 'res-nn-video';
export const ANALYSED_SPACE_ID = 'space-ml';

function resource(
  id: string,
  resourceType: string,
  link: string,
  title: string,
  extra: Partial<ResourceRecord> = {},
): ResourceRecord {
  return {
    id,
    link,
    title,
    description: '',
    resourceType,
    metadata: { title },
    playlists: [],
    extractionId: `ext-${id}`,
    createdAt: SAMPLE_CREATED,
    updatedAt: SAMPLE_UPDATED,
    ...extra,
  };
}

function space(id: string, ownerId: string, title: string, description: string, resources: ResourceRecord[]): SpaceRecord {
  return {
    id,
    title,
    description,
    ownerId,
    sharingSetting: { isPublic: false, sharedUsers: [], sharedTeams: [] },
    publicToken: `pub-${id}`,
    resources,
    createdAt: SAMPLE_CREATED,
    updatedAt: SAMPLE_UPDATED,
  };
}

/** The learners' spaces: two of the demo account's own, one shared with it and one it is invited to. */
export function seedSpaces(db: Db): void {
  const video = resource(ANALYSED_RESOURCE_ID, 'youtube', 'https://www.youtube.com/watch?v=Nn3Tq8VbQ2s', 'How a neural network learns', {
    description: 'A visual walk through layers, weights and gradient descent.',
    metadata: { title: 'How a neural network learns', siteName: 'YouTube', uploader: 'Curious Circuits', duration: 1145, upload_date: '20241012' },
    learningCounts: { New: 2, Learned: 1 },
    tagHighlights: { concept: { count: 2, highlights: ['Weights scale each input', 'The loss measures how wrong we are'] } },
    playlists: [{ id: 'pl-basics', name: 'Neural network basics' }],
  });
  db.spaces.set(
    ANALYSED_SPACE_ID,
    space(ANALYSED_SPACE_ID, DEMO_USER_ID, 'Machine Learning Foundations', 'Core ideas behind modern neural networks', [
      video,
      resource('res-attention-pdf', 'pdf', 'https://papers.example.org/attention.pdf', 'Attention in sequence models', {
        metadata: { title: 'Attention in sequence models', length: 15 },
        // Counted by the service, but nothing learned or new yet: the workspace counts its branches once its map arrives.
        learningCounts: { New: 0, Learned: 0 },
      }),
      resource('res-gd-page', 'webpage', 'https://blog.example.org/gradient-descent', 'Gradient descent, step by step', {
        metadata: { title: 'Gradient descent, step by step', siteName: 'Example Blog' },
      }),
    ]),
  );
  db.spaces.set(
    'space-web',
    space('space-web', DEMO_USER_ID, 'Web Craft', 'Notes and code for building on the web', [
      resource('res-router-repo', 'github', 'https://github.com/example/tiny-router', 'tiny-router'),
      resource('res-notion-notes', 'notion', 'https://www.notion.so/example/Routing-notes-0123456789abcdef', 'Routing notes'),
      resource('res-thread', 'twitter', 'https://x.com/example/status/1790000000000000000', 'A thread on caching'),
    ]),
  );
  const habits = space('space-habits', PEER_USER_ID, 'Field Notes on Habit Design', 'Shared reading on habits', [
    resource('res-habits-post', 'linkedin', 'https://www.linkedin.com/posts/example_habits-activity-7200000000000000000-abcd', 'Small habits, big loops'),
    resource('res-habits-doc', 'google_doc', 'https://docs.google.com/document/d/1AbCdEfGhIjKlMnOpQrStUvWxYz0123456789/edit', 'Habit loop worksheet'),
  ]);
  habits.sharingSetting.sharedUsers.push({ inviteEmail: DEMO_ACCOUNT.email, userName: DEMO_ACCOUNT.name, invitationStatus: 'accepted' });
  db.spaces.set(habits.id, habits);
  const club = space('space-club', PEER_USER_ID, 'Reading Club', 'Monthly picks', [
    resource('res-club-page', 'webpage', 'https://books.example.org/monthly', 'This month in the club'),
  ]);
  club.sharingSetting.sharedUsers.push({ inviteEmail: DEMO_ACCOUNT.email, userName: DEMO_ACCOUNT.name, invitationStatus: 'pending' });
  db.spaces.set(club.id, club);

}
