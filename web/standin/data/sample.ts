import type { Account } from '../accounts';
import { Db, type ResourceRecord, type SpaceRecord } from './db';

export const DEMO_ACCOUNT: Account = { email: 'demo@brambleworth.test', name: 'Demo Learner', picture: '' };
export const PEER_ACCOUNT: Account = { email: 'bea@brambleworth.test', name: 'Bea Marlow', picture: '' };

export const DEMO_USER_ID = 'user-demo';
export const PEER_USER_ID = 'user-bea';
/** The analysed resource: it has an insight map, questions and posts. */
export const ANALYSED_RESOURCE_ID = 'res-nn-video';
export const ANALYSED_SPACE_ID = 'space-ml';

const created = '2026-11-02T09:30:00.000Z';
const recently = '2026-12-10T16:45:00.000Z';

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
    createdAt: created,
    updatedAt: recently,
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
    createdAt: created,
    updatedAt: recently,
  };
}

/** A fresh copy of the sample data: two learners, their spaces, one analysed video. */
export function sampleDb(): Db {
  const db = new Db();
  db.users.set(DEMO_USER_ID, { id: DEMO_USER_ID, email: DEMO_ACCOUNT.email, name: DEMO_ACCOUNT.name, createdAt: created });
  db.users.set(PEER_USER_ID, { id: PEER_USER_ID, email: PEER_ACCOUNT.email, name: PEER_ACCOUNT.name, createdAt: created });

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

  db.playlists.set('pl-basics', { id: 'pl-basics', spaceId: ANALYSED_SPACE_ID, name: 'Neural network basics', resourceIds: [ANALYSED_RESOURCE_ID] });

  db.analyses.set(ANALYSED_RESOURCE_ID, {
    analysis: {
      analysis_id: 'analysis-nn-1',
      root: 'How a neural network learns',
      hierarchy: {
        branches: [
          {
            name: 'Layers and weights',
            interest_type: 'concept',
            subbranches: [
              { name: 'Neurons hold numbers', interest_type: 'concept', references: ['[01:05] Each neuron holds a value between 0 and 1'] },
              { name: 'Weights scale each input', interest_type: 'insight', references: ['[03:40] A weighted sum feeds the next layer'] },
            ],
          },
          {
            name: 'Measuring error',
            interest_type: 'concept',
            subbranches: [
              { name: 'The loss function', interest_type: 'definition', references: ['[07:12] The loss measures how wrong we are'] },
            ],
          },
          {
            name: 'Gradient descent',
            interest_type: 'method',
            subbranches: [
              { name: 'Walking downhill', interest_type: 'analogy', references: ['[12:30] Step against the gradient', '[15:02] Smaller steps near the minimum'] },
              { name: 'Backpropagation', interest_type: 'method', references: ['[17:45] Errors flow backwards layer by layer'] },
            ],
          },
        ],
      },
    },
    questions: {
      bigQuestions: [{ id: 'q-big-1', text: 'How does a network turn pixels into a decision?', timestamp: '[00:40]', reasoning: 'The video frames everything around this.' }],
      supportingQuestions: [{ id: 'q-sup-1', text: 'Why squash values between 0 and 1?', timestamp: '[02:10]', reasoning: '' }],
      followUpQuestions: [{ id: 'q-fol-1', text: 'What changes with more hidden layers?', timestamp: '', reasoning: 'Depth is only hinted at.' }],
      missingQuestions: [{ id: 'q-mis-1', text: 'How is the learning rate chosen?', timestamp: '', reasoning: '' }],
      confusions: [{ id: 'q-con-1', text: 'Is the gradient a direction or a size?', timestamp: '[13:05]', reasoning: 'Both readings appear.' }],
    },
    causal: { links: [{ cause: 'Large learning rate', effect: 'Overshooting the minimum' }] },
  });
  db.memory.set(`${ANALYSED_SPACE_ID}/${ANALYSED_RESOURCE_ID}`, {
    branch_0: {
      memoryId: 'mem-nn-0',
      signalUsefulness: 'Very Useful',
      learningStatus: 'Learned',
      posts: [
        { id: 'post-nn-0a', type: 'custom', title: 'My summary', content: 'Every layer is a weighted sum followed by a squash.' },
        { id: 'post-nn-0b', type: 'lesson', title: 'Try it', content: 'Compute one neuron by hand with three inputs.', inspiredBy: 'post-nn-0a' },
      ],
    },
    branch_1: {
      memoryId: 'mem-nn-1',
      signalUsefulness: 'Useful',
      learningStatus: 'New',
      posts: [{ id: 'post-nn-1a', type: 'diagram', title: 'Loss landscape', content: 'graph TD; A[weights] --> B[loss]' }],
    },
    branch_2: { memoryId: 'mem-nn-2', signalUsefulness: '', learningStatus: 'New', posts: [] },
  });

  db.userMemories.push({
    id: 'goal-nn',
    userId: DEMO_USER_ID,
    memoryType: 'goal',
    isActive: true,
    createdAt: created,
    payload: {
      goalText: 'Understand how neural networks learn',
      shortName: 'Neural networks',
      model: {
        keywords: [
          { term: 'neural', weight: 9 },
          { term: 'learning', weight: 7 },
          { term: 'gradient', weight: 5 },
        ],
        signals: { titleWeight: 0.7, descriptionWeight: 0.3, depthBoost: true },
      },
      pinnedSpaceIds: [],
      removedSpaceIds: [],
    },
  });
  return db;
}
