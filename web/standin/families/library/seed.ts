import type { Db } from '../../db';
import type { ResourceRecord, SharedUserRecord, SpaceRecord } from '../spaces/tables';
import { LIBRARY_ACCOUNT, LIBRARY_USER_ID, PEER_ACCOUNT, PEER_USER_ID, SAMPLE_CREATED } from '../users/seed';

/** How many spaces the library learner owns: more than one page of the spaces list. */
export const LIBRARY_OWN_SPACES = 150;

const DAY_MS = 86_400_000;
/** The newest space's update; each further space is two days older, so the library spans about ten months. */
const NEWEST = Date.parse('2026-12-10T10:00:00.000Z');

const TOPICS = [
  ['Rust ownership', 'Borrowing, lifetimes and moves'],
  ['Neural networks', 'Layers, weights and how they learn'],
  ['Jazz harmony', 'Voicings and the ii–V–I'],
  ['Kitchen garden', 'Soil, seeds and seasons'],
  ['Typography', 'Type that reads well on screens'],
  ['Climbing technique', 'Footwork and balance drills'],
  ['Urban sketching', 'Quick lines in public places'],
  ['Sourdough', 'Starters, hydration and timing'],
  ['Distributed systems', 'Consensus, clocks and failures'],
  ['Birdsong', 'Telling calls apart by ear'],
] as const;

// Resource counts that cover every volume band, from empty spaces to large ones.
const RESOURCE_COUNTS = [0, 1, 2, 3, 5, 8, 10, 11, 14, 20, 21, 24];

function resource(spaceNumber: number, index: number, updatedAt: string): ResourceRecord {
  const id = `res-lib-${spaceNumber}-${index + 1}`;
  const title = `Reading ${index + 1}`;
  const reading: ResourceRecord = {
    id,
    link: `https://notes.example.org/library/${spaceNumber}/${index + 1}`,
    title,
    description: '',
    resourceType: 'webpage',
    metadata: { title },
    playlists: [],
    extractionId: `ext-${id}`,
    createdAt: SAMPLE_CREATED,
    updatedAt,
  };
  // A few first readings of the shapes the service's rows come in too: no
  // title, a link that is no address, a length written as text.
  if (index === 0 && spaceNumber % 11 === 0) reading.title = '';
  if (index === 0 && spaceNumber === 3) reading.link = 'notes from the margin';
  if (index === 0 && spaceNumber % 13 === 0) reading.metadata = { ...reading.metadata, length: '12:00' };
  return reading;
}

function invite(email: string, userName: string, invitationStatus: SharedUserRecord['invitationStatus']): SharedUserRecord {
  return { inviteEmail: email, userName, invitationStatus };
}

function ownSpace(n: number): SpaceRecord {
  const [topic, description] = TOPICS[(n - 1) % TOPICS.length];
  const updatedAt = new Date(NEWEST - (n - 1) * 2 * DAY_MS).toISOString();
  const sharedUsers: SharedUserRecord[] = [];
  if (n % 5 === 0) sharedUsers.push(invite(PEER_ACCOUNT.email, PEER_ACCOUNT.name, 'accepted'));
  if (n % 7 === 0) sharedUsers.push(invite('guest@example.org', '', 'pending'));
  return {
    id: `space-lib-${n}`,
    title: `${topic} ${Math.ceil(n / TOPICS.length)}`,
    description,
    ownerId: LIBRARY_USER_ID,
    sharingSetting: { isPublic: n % 9 === 0, sharedUsers, sharedTeams: [] },
    publicToken: `pub-space-lib-${n}`,
    resources: Array.from({ length: RESOURCE_COUNTS[(n - 1) % RESOURCE_COUNTS.length] }, (_, i) => resource(n, i, updatedAt)),
    createdAt: SAMPLE_CREATED,
    updatedAt,
  };
}

// Spaces of the peer shared with the library learner: five accepted (one
// invitation written in other letter case), two still pending.
const SHARED = [
  ['Field guide to mosses', 'accepted'],
  ['Rust in production', 'accepted'],
  ['Choir warm-ups', 'accepted'],
  ['Neural network papers', 'accepted'],
  ['Trail running plans', 'accepted'],
  ['Book club: spring list', 'pending'],
  ['Letterpress studio', 'pending'],
] as const;

function sharedSpace([title, status]: (typeof SHARED)[number], index: number): SpaceRecord {
  const email = index === 0 ? 'Rowan@Brambleworth.test' : LIBRARY_ACCOUNT.email;
  const updatedAt = new Date(NEWEST - (index * 9 + 1) * DAY_MS).toISOString();
  return {
    id: `space-lib-shared-${index + 1}`,
    title,
    description: 'Shared by Bea',
    ownerId: PEER_USER_ID,
    sharingSetting: { isPublic: false, sharedUsers: [invite(email, LIBRARY_ACCOUNT.name, status)], sharedTeams: [] },
    publicToken: `pub-space-lib-shared-${index + 1}`,
    resources: Array.from({ length: index + 2 }, (_, i) => resource(1000 + index, i, updatedAt)),
    createdAt: SAMPLE_CREATED,
    updatedAt,
  };
}

function goal(id: string, goalText: string, shortName: string, terms: [string, number][], prefs: { pinned: string[]; removed: string[] }) {
  return {
    id,
    userId: LIBRARY_USER_ID,
    memoryType: 'goal',
    isActive: id === 'goal-lib-rust',
    createdAt: SAMPLE_CREATED,
    payload: {
      goalText,
      shortName,
      model: {
        keywords: terms.map(([term, weight]) => ({ term, weight })),
        signals: { titleWeight: 0.7, descriptionWeight: 0.3, depthBoost: true },
      },
      pinnedSpaceIds: prefs.pinned,
      removedSpaceIds: prefs.removed,
    },
  };
}

/** The library learner's spaces, the spaces shared with her and her two goals. */
export function seedLibrary(db: Db): void {
  for (let n = 1; n <= LIBRARY_OWN_SPACES; n += 1) {
    const space = ownSpace(n);
    db.spaces.set(space.id, space);
  }
  SHARED.forEach((entry, index) => {
    const space = sharedSpace(entry, index);
    db.spaces.set(space.id, space);
  });
  db.userMemories.push(
    goal('goal-lib-rust', 'Write safe systems code in Rust', 'Rust', [['rust', 10], ['ownership', 8], ['borrowing', 6]], {
      pinned: [],
      removed: [],
    }),
    goal('goal-lib-nn', 'Understand how neural networks learn', 'Neural networks', [['neural', 9], ['network', 7], ['learn', 5]], {
      pinned: ['space-lib-4'],
      removed: ['space-lib-12'],
    }),
  );
}
