import type { ServerResponse } from 'node:http';
import type { AnalysisRecord } from './families/resources/tables';

export interface ProgressMessage {
  type?: string;
  status: string;
  percent: number;
  message?: string;
  error?: string;
  analysisResult?: unknown;
  hasFollowUp?: boolean;
}

/** The run the service reports for one analysis: the three phases, the map, then the questions. */
export function analysisTimeline(record: AnalysisRecord): ProgressMessage[] {
  return [
    { type: 'signal', status: 'extraction', percent: 10, message: 'Extracting content' },
    { type: 'signal', status: 'analysis', percent: 40, message: 'Analysing signals' },
    { type: 'signal', status: 'visualization', percent: 75, message: 'Drawing the insight map' },
    { type: 'signal', status: 'completed', percent: 100, analysisResult: record.analysis, hasFollowUp: true },
    { type: 'question', status: 'completed', percent: 100, analysisResult: record.questions, hasFollowUp: false },
  ];
}

export function writeEvent(res: ServerResponse, data: unknown): void {
  const text = typeof data === 'string' ? data : JSON.stringify(data);
  res.write(`data: ${text}\n\n`);
}

/** Open progress streams per resource, and runs asked for before anyone listened. */
export class ProgressHub {
  private readonly streams = new Map<string, Set<ServerResponse>>();
  private readonly waiting = new Map<string, ProgressMessage[]>();
  private readonly timers = new Set<NodeJS.Timeout>();

  constructor(private readonly stepMs: number) {}

  attach(resourceId: string, res: ServerResponse): void {
    let open = this.streams.get(resourceId);
    if (!open) {
      open = new Set();
      this.streams.set(resourceId, open);
    }
    open.add(res);
    res.on('close', () => open.delete(res));
    const queued = this.waiting.get(resourceId);
    if (queued) {
      this.waiting.delete(resourceId);
      this.play(resourceId, queued);
    }
  }

  /** Sends a run to the resource's open streams, or keeps it for the next stream that opens. */
  run(resourceId: string, messages: ProgressMessage[]): void {
    if (this.streams.get(resourceId)?.size) this.play(resourceId, messages);
    else this.waiting.set(resourceId, messages);
  }

  stop(): void {
    for (const timer of this.timers) clearTimeout(timer);
    this.timers.clear();
    this.waiting.clear();
    for (const open of this.streams.values()) for (const res of open) res.destroy();
    this.streams.clear();
  }

  private play(resourceId: string, messages: ProgressMessage[]): void {
    messages.forEach((message, i) => {
      const timer = setTimeout(() => {
        this.timers.delete(timer);
        for (const res of this.streams.get(resourceId) ?? []) writeEvent(res, message);
      }, this.stepMs * (i + 1));
      this.timers.add(timer);
    });
  }
}
