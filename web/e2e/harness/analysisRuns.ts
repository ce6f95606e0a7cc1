import type { AnalysisStreamEvent, ScriptedRun } from '../../standin/families/analysisRuns/tables';
import { standin, type StandinControls } from './standinControl';

// The stand-in's scripted analysis runs (standin/families/analysisRuns).

export function analysisRunsOf({ control }: Pick<StandinControls, 'control'>) {
  return {
    /** Scripts the next run of each resource named (every run with `everyRun`). */
    script: (runs: ScriptedRun | ScriptedRun[]) => control('POST', 'analysis-runs', runs),
    /** Lets the next `count` held steps of the resource's playing run go. */
    advance: (resourceId: string, count = 1) => control('POST', 'analysis-runs/advance', { resourceId, count }),
    /** Back to the sample scripts, with an empty log. */
    clear: () => control('DELETE', 'analysis-runs'),
    /** What happened to scripted streams, as "<resource> connected", "<resource> closed client", "<resource> analyze-answered 200". */
    async log(): Promise<string[]> {
      const events = (await (await control('GET', 'analysis-streams')).json()) as AnalysisStreamEvent[];
      return events.map((e) => [e.resourceId, e.event, e.by ?? e.status].filter((part) => part !== undefined).join(' '));
    },
  };
}

/** The default world's analysis runs. */
export const analysisRuns = analysisRunsOf(standin);
