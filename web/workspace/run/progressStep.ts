import type { UnknownAction } from '@reduxjs/toolkit';
import type { AnalysisProgressEvent, QuestionAnalysis, ResourceAnalysis } from '../../foundation/records';
import { setCurrentAnalysis, setCurrentCausalAnalysis, setCurrentQuestionAnalysis } from '../../foundation/store';

/** What the progress box shows while a run is going. */
export interface AnalysisProgressState {
  isAnalyzing: boolean;
  /** Percent, 0 when the message carried none. */
  progress: number;
  /** The last message's status: "extraction", "analysis", "visualization", "completed" or "failed". */
  phase: string;
}

export const IDLE_PROGRESS: AnalysisProgressState = { isAnalyzing: false, progress: 0, phase: 'extraction' };

/** How long a run's last message stays on the bar (and the run stays marked) before the run is over. */
export const RUN_END_DELAY_MS = 1000;

/** What the run does with one message, besides taking its new state. */
export type RunEffect =
  | { kind: 'toast'; tone: 'loading' | 'success' | 'error'; text: string }
  | { kind: 'dispatch'; action: UnknownAction }
  /** The run goes on with a follow-up analysis: another run may be attempted now, the bar stays. */
  | { kind: 'releaseMark' }
  /** The run's last message: after RUN_END_DELAY_MS the bar goes and the run is over. */
  | { kind: 'endLater' };

export interface ProgressStepResult {
  state: AnalysisProgressState;
  effects: RunEffect[];
}

const capitalise = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

const LOADING_TEXTS: Record<string, (type: string) => string> = {
  extraction: (type) => `Extracting content for ${type} analysis...`,
  analysis: (type) => `Analyzing content for ${type} graph...`,
  visualization: (type) => `Preparing ${type} visualization...`,
};

/** The store update and toast of a completed analysis of each type. */
function completedEffects(type: string, event: AnalysisProgressEvent): RunEffect[] {
  const result = event.analysisResult;
  if (result === undefined || result === null) return [];
  const success = (fallback: string): RunEffect => ({ kind: 'toast', tone: 'success', text: event.message || fallback });
  switch (type) {
    case 'signal':
      return [{ kind: 'dispatch', action: setCurrentAnalysis(result as ResourceAnalysis) }, success('Insight analysis loaded!')];
    case 'causal':
      return [{ kind: 'dispatch', action: setCurrentCausalAnalysis(result) }, success('Causal analysis loaded!')];
    case 'question':
      return [{ kind: 'dispatch', action: setCurrentQuestionAnalysis(result as QuestionAnalysis) }, success('Question analysis loaded!')];
    case 'memory':
      return event.hasFollowUp === true ? [success('Memory analysis completed!')] : [];
    default:
      return [{ kind: 'toast', tone: 'success', text: 'Analysis completed!' }];
  }
}

const CLEAR_BY_TYPE: Record<string, () => UnknownAction> = {
  signal: () => setCurrentAnalysis(null),
  question: () => setCurrentQuestionAnalysis(null),
  causal: () => setCurrentCausalAnalysis(null),
};

/**
 * One message of the progress stream applied to the run: the bar's next state
 * and what the run must do (toasts, store updates, ending). Pure, so the whole
 * table of messages is tested without a stream, a store or a clock.
 */
export function progressStep(_state: AnalysisProgressState, event: AnalysisProgressEvent): ProgressStepResult {
  const type = event.type ?? 'signal';
  const state: AnalysisProgressState = {
    isAnalyzing: event.status !== 'completed' || event.hasFollowUp === true,
    progress: event.percent ?? 0,
    phase: event.status,
  };
  const loading = LOADING_TEXTS[event.status];
  if (loading) return { state, effects: [{ kind: 'toast', tone: 'loading', text: loading(type) }] };
  if (event.status === 'completed') {
    const ending: RunEffect = event.hasFollowUp === true ? { kind: 'releaseMark' } : { kind: 'endLater' };
    return { state, effects: [...completedEffects(type, event), ending] };
  }
  if (event.status === 'failed') {
    // A message without an error text still tells the user what failed.
    const reason = event.error || 'Unknown error';
    const clear = CLEAR_BY_TYPE[type];
    return {
      state,
      effects: [
        { kind: 'toast', tone: 'error', text: `${capitalise(type)} analysis failed: ${reason}. Please try again.` },
        ...(clear ? [{ kind: 'dispatch', action: clear() } as RunEffect] : []),
        { kind: 'endLater' },
      ],
    };
  }
  return { state, effects: [] };
}

/** The bar's text: the phase capitalised, " - ", the progress and "%". */
export function progressLabel({ phase, progress }: AnalysisProgressState): string {
  return `${capitalise(phase)} - ${progress}%`;
}
