import type { Db } from '../../db';
import { ANALYSED_RESOURCE_ID } from '../spaces/seed';

const progress = (type: string, status: string, percent: number) => ({ message: { type, status, percent } });

/**
 * The analysed video's run, every time it is asked for: the service answers
 * the analyze call at once, then reports its phases at a pace a person can
 * follow, the map, and the questions that follow it.
 */
export function seedAnalysisRuns(db: Db): void {
  db.analysisRunScripts.push({
    resourceId: ANALYSED_RESOURCE_ID,
    startOn: 'analyze',
    steps: [
      { analyzeAnswer: {} },
      { delayMs: 600, ...progress('signal', 'extraction', 20) },
      { delayMs: 900, ...progress('signal', 'analysis', 50) },
      { delayMs: 900, ...progress('signal', 'visualization', 80) },
      { delayMs: 800, completed: { type: 'signal', hasFollowUp: true } },
      { delayMs: 700, ...progress('question', 'analysis', 60) },
      { delayMs: 700, completed: { type: 'question' } },
    ],
  });
}
