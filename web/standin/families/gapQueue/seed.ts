import type { Db } from '../../db';
import { DEMO_USER_ID } from '../users/seed';

/** A second, older goal of the demo account beside its active one, not active. */
export function seedSecondGoal(db: Db): void {
  db.userMemories.push({
    id: 'goal-web',
    userId: DEMO_USER_ID,
    memoryType: 'goal',
    isActive: false,
    createdAt: '2026-10-20T08:00:00.000Z',
    payload: {
      goalText: 'Get better at routing and caching on the web',
      shortName: 'Web routing',
      model: {
        keywords: [
          { term: 'routing', weight: 9 },
          { term: 'caching', weight: 7 },
          { term: 'router', weight: 5 },
        ],
        signals: { titleWeight: 0.7, descriptionWeight: 0.3, depthBoost: true },
      },
      pinnedSpaceIds: [],
      removedSpaceIds: [],
    },
  });
}
