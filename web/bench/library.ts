import type { GoalMemory } from '../foundation/ranking';
import type { Space } from '../foundation/records';

const TOPICS = ['Rust ownership', 'Neural networks', 'Jazz harmony', 'Kitchen garden', 'Typography', 'Sourdough', 'Distributed systems', 'Birdsong'];
const DAY_MS = 86_400_000;
const NEWEST = Date.parse('2026-12-10T10:00:00.000Z');
export const ME = 'rowan@brambleworth.test';

/** A library of `count` spaces over about a year, a fifth of them shared with the user. */
export function library(count: number): Space[] {
  return Array.from({ length: count }, (_, i) => {
    const shared = i % 5 === 4;
    return {
      id: `s${i}`,
      title: `${TOPICS[i % TOPICS.length]} ${Math.floor(i / TOPICS.length) + 1}`,
      description: i % 3 === 0 ? 'Notes, links and questions on the topic' : '',
      user: { id: shared ? 'peer' : 'me', email: shared ? 'bea@brambleworth.test' : ME },
      sharingSetting: {
        isPublic: i % 9 === 0,
        sharedUsers: shared ? [{ inviteEmail: ME, invitationStatus: i % 10 === 4 ? 'accepted' : 'pending' }] : [],
        sharedTeams: [],
      },
      resourceCount: (i * 7) % 26,
      updatedAt: new Date(NEWEST - ((i * 13) % 365) * DAY_MS).toISOString(),
    };
  });
}

/** A goal with a three-term model and a few pins and removals among the spaces. */
export function goalFor(spaces: readonly Space[]): GoalMemory {
  return {
    id: 'goal-rust',
    payload: {
      shortName: 'Rust',
      model: {
        keywords: [
          { term: 'rust', weight: 10 },
          { term: 'ownership', weight: 8 },
          { term: 'systems', weight: 6 },
        ],
        signals: { titleWeight: 0.7, descriptionWeight: 0.3, depthBoost: true },
      },
      pinnedSpaceIds: [spaces[3].id, spaces[10].id, 'gone'],
      removedSpaceIds: [spaces[0].id, spaces[8].id],
    },
  };
}
