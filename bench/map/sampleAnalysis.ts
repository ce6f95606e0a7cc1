import type { AnalysisRecord } from '../../web/standin/families/resources/tables';

/**
 * An insight map of `branches` branches, each with six sub-branches of three
 * references: 40 branches make 1,000 nodes. Texts vary in length, so the
 * layout's height estimates differ from node to node.
 */
export function sampleAnalysis(analysisId: string, branches = 40): AnalysisRecord['analysis'] {
  return {
    analysis_id: analysisId,
    root: 'A large map',
    hierarchy: {
      branches: Array.from({ length: branches }, (_, i) => ({
        name: `Branch ${i + 1} on ${'a long subject '.repeat(i % 4)}`.trim(),
        interest_type: i % 3 === 0 ? 'concept' : 'method',
        subbranches: Array.from({ length: 6 }, (_, j) => ({
          name: `Sub-branch ${i + 1}.${j + 1}${j % 2 ? ' with a longer name that wraps' : ''}`,
          interest_type: j % 2 ? 'insight' : '',
          references: Array.from({ length: 3 }, (_, k) => `[${String(i).padStart(2, '0')}:${String(j * 10 + k).padStart(2, '0')}] Reference ${k + 1} ${'of some length '.repeat(k * 2)}`),
        })),
      })),
    },
  };
}
