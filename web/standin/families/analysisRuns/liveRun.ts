import type { ServerResponse } from 'node:http';
import type { Answer } from '../../http';
import { writeEvent } from '../../progressHub';
import type { AnalysisRunScript, AnalysisStreamEvent, RunStep } from './tables';

const sleep = (ms: number) =>
  new Promise<void>((resolve) => {
    // A pause left running must not keep the stand-in's process alive.
    setTimeout(resolve, ms).unref();
  });

/** The analyze call's successful answer, once the resource's metadata took these updates. */
export type AnalyzeSuccess = (metadata?: Record<string, unknown>) => Answer;

export interface LiveRunContext {
  /** The resource's stored map or questions, for "completed" steps. */
  storedResult: (type: 'signal' | 'question') => unknown;
  log: (event: Omit<AnalysisStreamEvent, 'resourceId' | 'at'>) => void;
}

/** A scripted run playing on one open progress stream. */
export class LiveRun {
  private releases = 0;
  private released: (() => void) | null = null;
  private analyzeCall: { succeed: AnalyzeSuccess; reply: (answer: Answer) => void } | null = null;
  private analyzeArrived: (() => void) | null = null;
  private started = false;
  private endedByStandin = false;
  private streamClosed = false;

  constructor(
    private readonly script: AnalysisRunScript,
    private readonly res: ServerResponse,
    private readonly context: LiveRunContext,
  ) {
    res.on('close', () => {
      this.streamClosed = true;
      context.log({ event: 'closed', by: this.endedByStandin ? 'stand-in' : 'client' });
    });
  }

  /** Whether its analyze call has arrived: a stream's run answers one. */
  get analyzed(): boolean {
    return this.analyzeCall !== null;
  }

  private get answersAnalyzeItself(): boolean {
    return (this.script.steps ?? []).some((step) => step.analyzeAnswer);
  }

  /** Plays the steps unless they wait for the analyze call. */
  open(): void {
    if ((this.script.startOn ?? 'open') === 'open') void this.play();
  }

  /** The analyze call has arrived: its answer comes at the script's analyze step, or now when it has none. */
  analyze(succeed: AnalyzeSuccess): Promise<Answer> {
    const answered = new Promise<Answer>((reply) => {
      this.analyzeCall = { succeed, reply };
    });
    this.analyzeArrived?.();
    if (!this.answersAnalyzeItself) this.answerAnalyze({});
    if (this.script.startOn === 'analyze') void this.play();
    return answered;
  }

  /** Lets the next held steps go. */
  advance(count = 1): void {
    this.releases += count;
    this.released?.();
  }

  private async play(): Promise<void> {
    if (this.started) return;
    this.started = true;
    for (const step of this.script.steps ?? []) {
      if (step.held) await this.heldUntilReleased();
      if (step.delayMs) await sleep(step.delayMs);
      await this.playStep(step);
    }
    this.finish();
  }

  private async playStep(step: RunStep): Promise<void> {
    if (step.analyzeAnswer) {
      if (!this.analyzeCall) await new Promise<void>((arrived) => (this.analyzeArrived = arrived));
      this.answerAnalyze(step.analyzeAnswer);
      return;
    }
    const data = step.completed
      ? {
          type: step.completed.type,
          status: 'completed',
          percent: 100,
          analysisResult: this.context.storedResult(step.completed.type),
          hasFollowUp: step.completed.hasFollowUp === true,
        }
      : step.message;
    if (data !== undefined && !this.streamClosed) writeEvent(this.res, data);
  }

  private answerAnalyze({ status, metadata }: NonNullable<RunStep['analyzeAnswer']>): void {
    const call = this.analyzeCall;
    if (!call) return;
    const failed = status !== undefined && status >= 400;
    const answer = failed ? { status, body: { error: 'The analysis could not be started' } } : call.succeed(metadata);
    this.context.log({ event: 'analyze-answered', status: answer.status });
    call.reply(answer);
  }

  private heldUntilReleased(): Promise<void> {
    if (this.releases > 0) {
      this.releases -= 1;
      return Promise.resolve();
    }
    return new Promise<void>((resolve) => {
      this.released = () => {
        this.released = null;
        this.releases -= 1;
        resolve();
      };
    });
  }

  private finish(): void {
    if (this.streamClosed) return;
    const end = this.script.end ?? 'close';
    if (end === 'hold') return;
    this.endedByStandin = true;
    // A drop ends the connection without ending the answer, after what was written has gone out.
    if (end === 'close') this.res.end();
    else this.res.socket?.end();
  }
}
