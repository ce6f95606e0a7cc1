import type { Db } from '../../db';
import type { ResourceRecord } from '../spaces/tables';
import type { AnalysisRecord } from './tables';
import { analysisTimeline } from '../../progressHub';
import type { StandinState } from '../../state';

/** The resource's stored analysis, or a small one made up from its title. */
export function analysisOf(db: Db, resource: ResourceRecord): AnalysisRecord {
  const stored = db.analyses.get(resource.id);
  if (stored) return stored;
  const record: AnalysisRecord = {
    analysis: {
      analysis_id: `analysis-${resource.id}`,
      root: resource.title,
      hierarchy: {
        branches: [
          {
            name: `Key ideas of ${resource.title}`,
            interest_type: 'concept',
            subbranches: [{ name: 'Main point', interest_type: 'insight', references: ['The central claim of the source'] }],
          },
        ],
      },
    },
    questions: {
      bigQuestions: [{ id: `q-${resource.id}`, text: `What is ${resource.title} about?`, timestamp: '', reasoning: '' }],
      supportingQuestions: [],
      followUpQuestions: [],
      missingQuestions: [],
      confusions: [],
    },
    causal: {},
  };
  db.analyses.set(resource.id, record);
  return record;
}

/** Starts the analysis run that the resource's progress stream reports. */
export function startAnalysis(state: StandinState, resource: ResourceRecord): void {
  state.progress.run(resource.id, analysisTimeline(analysisOf(state.db, resource)));
}
