import type { AnalysisRecord } from '../../web/standin/families/resources/tables';

/** A map of `branches` branches, each with `subs` sub-branches of `refs` references, and no questions. */
export function largeMap(branches: number, subs: number, refs: number): AnalysisRecord {
  return {
    analysis: {
      analysis_id: `analysis-bench-${branches}x${subs}x${refs}`,
      root: 'A large map',
      hierarchy: {
        branches: Array.from({ length: branches }, (_, b) => ({
          name: `Branch ${b + 1} on a topic with a name of ordinary length`,
          interest_type: 'concept',
          subbranches: Array.from({ length: subs }, (_, s) => ({
            name: `Sub-branch ${b + 1}.${s + 1}, one idea of the branch`,
            interest_type: 'insight',
            references: Array.from(
              { length: refs },
              (_, r) => `Reference ${b + 1}.${s + 1}.${r + 1}: a sentence quoted from the source, about as long as one usually is`,
            ),
          })),
        })),
      },
    },
    questions: {},
    causal: {},
  };
}
