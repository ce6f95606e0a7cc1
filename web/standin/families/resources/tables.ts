import type { Db } from '../../db';

export interface AnalysisBranchRecord {
  name: string;
  interest_type: string;
  subbranches: { name: string; interest_type: string; references: string[] }[];
}

export interface AnalysisRecord {
  analysis: { analysis_id: string; root?: string; hierarchy: { branches: AnalysisBranchRecord[] } };
  questions: Record<string, { id: string; text: string; timestamp: string; reasoning: string }[]>;
  causal: Record<string, unknown>;
}

declare module '../../db' {
  interface Db {
    /** Insight maps and questions by resource id. */
    analyses: Map<string, AnalysisRecord>;
  }
}

export const resourceTables = (): Pick<Db, 'analyses'> => ({ analyses: new Map() });
