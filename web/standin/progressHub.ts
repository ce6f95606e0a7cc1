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

/** How a test ends the streams it pushed to: the server closes them, or their sockets drop. */
export type StreamEnd = 'close' | 'drop';

/** How many progress streams are open now, per resource and in all, and the most that were open at once. */
export interface StreamCounts {
  open: number;
  byResource: Record<string, number>;
  mostOpen: number;
}

/** Open progress streams per resource, and runs asked for before anyone listened. */
export class ProgressHub {
  private readonly streams = new Map<string, Set<ServerResponse>>();
  private readonly waiting = new Map<string, ProgressMessage[]>();
  private readonly timers = new Set<NodeJS.Timeout>();
  private open = 0;
  private mostOpen = 0;

  constructor(private readonly stepMs: number) {}

  attach(resourceId: string, res: ServerResponse): void {
    let open = this.streams.get(resourceId);
    if (!open) {
      open = new Set();
      this.streams.set(resourceId, open);
    }
    open.add(res);
    this.open += 1;
    this.mostOpen = Math.max(this.mostOpen, this.open);
    res.on('close', () => {
      if (open.delete(res)) this.open -= 1;
    });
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

  /** Sends messages to the resource's open streams now, then ends them if asked; returns how many streams got them. */
  push(resourceId: string, messages: unknown[], end?: StreamEnd): number {
    const open = [...(this.streams.get(resourceId) ?? [])];
    for (const res of open) {
      for (const message of messages) writeEvent(res, message);
      if (end === 'close') res.end();
      if (end === 'drop') res.socket?.destroy();
    }
    return open.length;
  }

  counts(): StreamCounts {
    const byResource: Record<string, number> = {};
    for (const [resourceId, open] of this.streams) if (open.size > 0) byResource[resourceId] = open.size;
    return { open: this.open, byResource, mostOpen: this.mostOpen };
  }

  stop(): void {
    for (const timer of this.timers) clearTimeout(timer);
    this.timers.clear();
    this.waiting.clear();
    // Forgotten before they are destroyed, so their close events count nothing.
    for (const open of this.streams.values()) {
      const streams = [...open];
      open.clear();
      for (const res of streams) res.destroy();
    }
    this.streams.clear();
    this.open = 0;
    this.mostOpen = 0;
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
