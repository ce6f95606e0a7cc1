import type { Db } from '../../db';

/** The four fields an add-links reply reports about automatic analysis. */
export interface AutoAnalysisFields {
  addedCount?: number;
  autoAnalyzeIds?: string[];
  autoAnalyzeSkippedResourceIds?: string[];
  autoAnalyzeSkippedDueToQuota?: number;
}

/** Replaces some of the fields of every later add-links reply; a field set to null is left out of the reply. */
export type AutoAnalysisScript = { [K in keyof AutoAnalysisFields]?: AutoAnalysisFields[K] | null };

declare module '../../db' {
  interface Db {
    /** How add-links replies report automatic analysis; as the service does when null. */
    autoAnalysisScript: AutoAnalysisScript | null;
  }
}

export const autoAnalysisTables = (): Pick<Db, 'autoAnalysisScript'> => ({ autoAnalysisScript: null });

/** What the service does by default: every added resource queued, none held back by the quota. */
export function autoAnalysisFields(db: Db, addedIds: string[]): AutoAnalysisFields {
  const fields: Record<string, unknown> = {
    addedCount: addedIds.length,
    autoAnalyzeIds: addedIds,
    autoAnalyzeSkippedResourceIds: [],
    autoAnalyzeSkippedDueToQuota: 0,
  };
  for (const [name, value] of Object.entries(db.autoAnalysisScript ?? {})) {
    if (value === null) delete fields[name];
    else fields[name] = value;
  }
  return fields;
}
