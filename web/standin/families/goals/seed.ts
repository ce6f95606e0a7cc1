import type { Db } from '../../db';
import { DEMO_USER_ID, SAMPLE_CREATED } from '../users/seed';

/** The demo account's active learning goal. */
export function seedGoals(db: Db): void {
  db.userMemories.push({
    id: 'goal-nn',
    userId: DEMO_USER_ID,
    memoryType: 'goal',
    isActive: true,
    createdAt: SAMPLE_CREATED,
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
}
