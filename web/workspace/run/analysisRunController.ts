import type { UnknownAction } from '@reduxjs/toolkit';
import type { ProgressSubscriptionOptions } from '../../foundation/progress';
import { type AnalysisProgressEvent, ViewType } from '../../foundation/records';
import { clearAllAnalyses } from '../../foundation/store';
import { IDLE_PROGRESS, progressStep, RUN_END_DELAY_MS, type AnalysisProgressState, type RunEffect } from './progressStep';

export const RUN_FAILED_TEXT = 'Failed to analyze space content. Please try again.';

export type ToastTone = Extract<RunEffect, { kind: 'toast' }>['tone'];

/** What a run reaches outside itself; the workspace hands in the real ones, tests their own. */
export interface RunDependencies {
  subscribe: (
    resourceId: string,
    onEvent: (event: AnalysisProgressEvent) => void,
    options: ProgressSubscriptionOptions,
  ) => Promise<() => void>;
  /** Asks the service to analyse the resource; settles once its answer is in the store. */
  analyze: (spaceId: string, resourceId: string) => Promise<unknown>;
  dispatch: (action: UnknownAction) => void;
  /** Settles once the views have rendered the store as it is now. */
  afterRender: () => Promise<void>;
  toast: (tone: ToastTone, text: string) => void;
  onProgress: (state: AnalysisProgressState) => void;
}

/** What decides whether a run starts. */
export interface RunTarget {
  spaceId?: string;
  resourceId?: string;
  hasResources: boolean;
  viewType: string;
}

interface Run {
  close: (() => void) | null;
  /** Leaving the run closes its stream, also one still opening. */
  leave: AbortController;
  /** Ended by its last message, a failure, a broken stream or being left: later messages and answers change nothing. */
  over: boolean;
}

/**
 * The workspace's automatic analysis run: it clears the analyses, opens the
 * resource's progress stream, asks the service to analyse the resource and
 * turns the stream's messages into the bar, toasts and store updates. One
 * controller lives as long as one workspace; it holds the run's stream so that
 * leaving the resource closes it and its late messages are dropped.
 */
export class AnalysisRunController {
  private progress: AnalysisProgressState = IDLE_PROGRESS;
  /** Set from an attempt until the run's analyze answer has rendered (or the run is over): a second attempt meanwhile starts nothing. */
  private inFlight = false;
  private run: Run | null = null;
  private readonly endTimers = new Set<ReturnType<typeof setTimeout>>();

  constructor(private readonly deps: RunDependencies) {}

  get state(): AnalysisProgressState {
    return this.progress;
  }

  attempt({ spaceId, resourceId, hasResources, viewType }: RunTarget): void {
    if (!spaceId || !resourceId) return;
    if (viewType !== ViewType.MINDMAP) return;
    if (!hasResources) return;
    if (this.inFlight) return;
    this.inFlight = true;
    // A run whose bar still shows (a follow-up is coming) clears the mark itself when it ends.
    if (this.progress.isAnalyzing) return;
    void this.start(spaceId, resourceId);
  }

  /** Forgets the run: its stream is closed, and nothing it still receives changes the workspace. */
  abandon(): void {
    const run = this.run;
    this.run = null;
    if (run) {
      run.over = true;
      run.close?.();
      run.leave.abort();
    }
    for (const timer of this.endTimers) clearTimeout(timer);
    this.endTimers.clear();
    this.inFlight = false;
    this.setProgress(IDLE_PROGRESS);
  }

  /** Back to the first phase, for the next run's bar. */
  resetPhase(): void {
    this.setProgress({ ...this.progress, phase: IDLE_PROGRESS.phase });
  }

  private async start(spaceId: string, resourceId: string): Promise<void> {
    const run: Run = { close: null, leave: new AbortController(), over: false };
    this.run = run;
    // The bar starts from the first phase, not from where the last run stopped ("Completed - 100%").
    this.setProgress({ ...IDLE_PROGRESS, isAnalyzing: true });
    this.deps.dispatch(clearAllAnalyses());
    await this.deps.afterRender();
    if (!this.isLive(run)) return;

    let close: () => void;
    try {
      close = await this.deps.subscribe(resourceId, (event) => this.receive(run, event), {
        onClosed: () => this.streamBroke(run),
        signal: run.leave.signal,
      });
    } catch {
      if (this.isLive(run)) this.fail(run, { clearAnalyses: true });
      return;
    }
    if (!this.isLive(run)) {
      close();
      return;
    }
    run.close = close;

    try {
      await this.deps.analyze(spaceId, resourceId);
    } catch {
      if (this.isLive(run)) this.fail(run, { clearAnalyses: true });
      return;
    }
    await this.deps.afterRender();
    if (this.run === run) this.inFlight = false;
  }

  private isLive(run: Run): boolean {
    return this.run === run && !run.over;
  }

  private receive(run: Run, event: AnalysisProgressEvent): void {
    if (!this.isLive(run)) return;
    const { state, effects } = progressStep(this.progress, event);
    this.setProgress(state);
    for (const effect of effects) {
      if (effect.kind === 'toast') this.deps.toast(effect.tone, effect.text);
      else if (effect.kind === 'dispatch') this.deps.dispatch(effect.action);
      else if (effect.kind === 'releaseMark') this.inFlight = false;
      else this.endLater(run);
    }
  }

  private endLater(run: Run): void {
    run.over = true;
    const timer = setTimeout(() => {
      this.endTimers.delete(timer);
      if (this.run !== run) return;
      this.setProgress({ ...this.progress, isAnalyzing: false });
      this.inFlight = false;
    }, RUN_END_DELAY_MS);
    this.endTimers.add(timer);
  }

  /** The stream ended before the run's last message: none will come, so the run ends here, keeping what arrived. */
  private streamBroke(run: Run): void {
    if (this.isLive(run)) this.fail(run, { clearAnalyses: false });
  }

  private fail(run: Run, { clearAnalyses }: { clearAnalyses: boolean }): void {
    run.over = true;
    run.close?.();
    this.deps.toast('error', RUN_FAILED_TEXT);
    this.setProgress({ ...this.progress, isAnalyzing: false });
    if (clearAnalyses) this.deps.dispatch(clearAllAnalyses());
    this.inFlight = false;
  }

  private setProgress(next: AnalysisProgressState): void {
    this.progress = next;
    this.deps.onProgress(next);
  }
}
