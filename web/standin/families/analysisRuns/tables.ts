import type { Db } from '../../db';
import type { LiveRun } from './liveRun';

/** One step of a scripted analysis run, after an optional pause. */
export interface RunStep {
  delayMs?: number;
  /** Waits until a test lets it go (POST /__standin/analysis-runs/advance). */
  held?: boolean;
  /** A message on the stream: an object goes as JSON, a text as it is. */
  message?: unknown;
  /** A "completed" message carrying the resource's stored insight map ("signal") or questions ("question"). */
  completed?: { type: 'signal' | 'question'; hasFollowUp?: boolean };
  /**
   * The analyze call's answer goes here, with this status (200 when absent);
   * a success carries the resource's metadata, updated with `metadata`.
   */
  analyzeAnswer?: { status?: number; metadata?: Record<string, unknown> };
}

/**
 * The analysis run a resource's next progress stream plays. Without an
 * analyze step among the steps, the analyze call is answered as it arrives.
 */
export interface AnalysisRunScript {
  resourceId: string;
  /** The steps begin when the stream opens (the default) or when the analyze call arrives. */
  startOn?: 'open' | 'analyze';
  steps?: RunStep[];
  /** After the last step the stand-in closes the stream (the default), drops its connection, or holds it open. */
  end?: 'close' | 'drop' | 'hold';
  /** The stream is never answered, so it never opens. */
  neverOpens?: boolean;
  /** How many runs it plays; every run when absent. */
  times?: number;
}

/** A script as the tests' control takes it: it plays once unless `times` or `everyRun` says otherwise. */
export interface ScriptedRun extends AnalysisRunScript {
  everyRun?: boolean;
}

/** What happened to a resource's progress streams and scripted analyze calls, in order. */
export interface AnalysisStreamEvent {
  resourceId: string;
  event: 'connected' | 'closed' | 'analyze-answered';
  /** Who closed the stream. */
  by?: 'client' | 'stand-in';
  /** The analyze answer's status. */
  status?: number;
  at: string;
}

declare module '../../db' {
  interface Db {
    /** Scripted runs in the order they were given. */
    analysisRunScripts: AnalysisRunScript[];
    /** The scripted run each resource's open stream is playing. */
    liveAnalysisRuns: Map<string, LiveRun>;
    analysisStreamLog: AnalysisStreamEvent[];
  }
}

export const analysisRunTables = (): Pick<Db, 'analysisRunScripts' | 'liveAnalysisRuns' | 'analysisStreamLog'> => ({
  analysisRunScripts: [],
  liveAnalysisRuns: new Map(),
  analysisStreamLog: [],
});

/**
 * The script the resource's next run plays: the first one given for it that
 * plays a limited number of times, else one that plays every run.
 */
export function takeScript(db: Db, resourceId: string): AnalysisRunScript | null {
  const scripts = db.analysisRunScripts;
  const limited = scripts.findIndex((s) => s.resourceId === resourceId && s.times !== undefined);
  if (limited === -1) return scripts.find((s) => s.resourceId === resourceId) ?? null;
  const script = scripts[limited];
  script.times = (script.times ?? 1) - 1;
  if (script.times <= 0) scripts.splice(limited, 1);
  return script;
}
