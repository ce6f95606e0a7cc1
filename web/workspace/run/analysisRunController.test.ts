import type { UnknownAction } from '@reduxjs/toolkit';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ProgressSubscriptionOptions } from '../../foundation/progress';
import type { AnalysisProgressEvent, ResourceAnalysis } from '../../foundation/records';
import { clearAllAnalyses, setCurrentAnalysis } from '../../foundation/store';
import { AnalysisRunController, RUN_FAILED_TEXT, type RunTarget } from './analysisRunController';
import type { AnalysisProgressState } from './progressStep';

const MAP: ResourceAnalysis = { analysis_id: 'a1', hierarchy: { branches: [] } };
const ON_MAP: RunTarget = { spaceId: 's1', resourceId: 'r1', hasResources: true, viewType: 'mindmap' };

interface Stream {
  resourceId: string;
  send: (event: AnalysisProgressEvent) => void;
  options: ProgressSubscriptionOptions;
  closed: boolean;
  open: () => void;
  fail: () => void;
}

/** A controller whose stream, analyze call and renders the test settles by hand, with what it did in order. */
function harness() {
  const did: string[] = [];
  const streams: Stream[] = [];
  const analyzeCalls: { settle: () => void; fail: () => void }[] = [];
  const renders: (() => void)[] = [];
  const controller = new AnalysisRunController({
    subscribe: (resourceId, onEvent, options) =>
      new Promise((resolve, reject) => {
        did.push(`subscribe ${resourceId}`);
        const stream: Stream = {
          resourceId,
          send: onEvent,
          options,
          closed: false,
          open: () => resolve(() => (stream.closed = true)),
          fail: () => reject(new Error('Connection timeout')),
        };
        streams.push(stream);
      }),
    analyze: (spaceId, resourceId) =>
      new Promise((resolve, reject) => {
        did.push(`analyze ${spaceId} ${resourceId}`);
        analyzeCalls.push({ settle: () => resolve(undefined), fail: () => reject(new Error('500')) });
      }),
    dispatch: (action: UnknownAction) => did.push(action.type),
    afterRender: () =>
      new Promise((resolve) => {
        did.push('render');
        renders.push(() => resolve());
      }),
    toast: (tone, text) => did.push(`${tone}: ${text}`),
    onProgress: () => {},
  });
  /** Lets every render asked for so far happen, and what follows it run. */
  const rendered = async () => {
    for (const render of renders.splice(0)) render();
    await vi.advanceTimersByTimeAsync(0);
  };
  /** Starts a run and brings it to the point where the stream is open and the analyze call sent. */
  const running = async (target = ON_MAP) => {
    controller.attempt(target);
    await rendered();
    streams[streams.length - 1].open();
    await vi.advanceTimersByTimeAsync(0);
    return streams[streams.length - 1];
  };
  return { controller, did, streams, analyzeCalls, rendered, running };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('the analysis run', () => {
  it('clears the analyses and lets them render before opening the stream, and analyses once it is open', async () => {
    const { controller, did, rendered, streams, analyzeCalls } = harness();
    controller.attempt(ON_MAP);
    expect(controller.state.isAnalyzing).toBe(true);
    expect(did).toEqual([clearAllAnalyses.type, 'render']);
    await rendered();
    expect(did.slice(2)).toEqual(['subscribe r1']);
    streams[0].open();
    await vi.advanceTimersByTimeAsync(0);
    expect(did.slice(3)).toEqual(['analyze s1 r1']);

    // Until the answer has rendered, no other run starts.
    controller.attempt(ON_MAP);
    analyzeCalls[0].settle();
    await vi.advanceTimersByTimeAsync(0);
    controller.attempt(ON_MAP);
    expect(did.slice(4)).toEqual(['render']);
    await rendered();
    streams[0].send({ status: 'completed', percent: 100, analysisResult: MAP });
    await vi.advanceTimersByTimeAsync(1000);
    controller.attempt(ON_MAP);
    await rendered();
    expect(did.filter((d) => d.startsWith('subscribe'))).toHaveLength(2);
  });

  it.each<[string, Partial<RunTarget>]>([
    ['without a space id', { spaceId: undefined }],
    ['without an open resource', { resourceId: undefined }],
    ['on another view', { viewType: 'highlights' }],
    ['in a space without resources', { hasResources: false }],
  ])('starts nothing %s', (_case, change) => {
    const { controller, did } = harness();
    controller.attempt({ ...ON_MAP, ...change });
    expect(did).toEqual([]);
    expect(controller.state.isAnalyzing).toBe(false);
  });

  it('starts no run while one with a follow-up still shows its bar, and the next one once it has ended', async () => {
    const { controller, did, streams, analyzeCalls, rendered, running } = harness();
    const stream = await running();
    analyzeCalls[0].settle();
    await rendered();
    stream.send({ status: 'completed', percent: 100, analysisResult: MAP, hasFollowUp: true });
    controller.attempt(ON_MAP);
    stream.send({ type: 'question', status: 'completed', percent: 100 });
    controller.attempt(ON_MAP);
    expect(streams).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(999);
    controller.attempt(ON_MAP);
    expect(streams).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(controller.state).toEqual({ isAnalyzing: false, progress: 100, phase: 'completed' });
    controller.attempt(ON_MAP);
    // The new run's bar starts from the first phase, not from the last run's end.
    expect(controller.state).toEqual({ isAnalyzing: true, progress: 0, phase: 'extraction' });
    await rendered();
    expect(streams).toHaveLength(2);
    expect(did).toContain(setCurrentAnalysis(MAP).type);
  });

  // The analyze call is still unanswered, so only the run's end lets the next run start.
  it.each<[string, AnalysisProgressEvent, AnalysisProgressState]>([
    ['a map without a follow-up', { status: 'completed', percent: 100, analysisResult: MAP }, { isAnalyzing: false, progress: 100, phase: 'completed' }],
    [
      'a memory analysis without a follow-up',
      { type: 'memory', status: 'completed', percent: 100, analysisResult: {} },
      { isAnalyzing: false, progress: 100, phase: 'completed' },
    ],
    ['a failure, whose bar stays meanwhile', { type: 'question', status: 'failed', percent: 40, error: 'boom' }, { isAnalyzing: true, progress: 40, phase: 'failed' }],
  ])('ends the run 1 s after %s', async (_case, last, shown) => {
    const { controller, streams, running } = harness();
    const stream = await running();
    stream.send(last);
    expect(controller.state).toEqual(shown);
    await vi.advanceTimersByTimeAsync(999);
    expect(controller.state).toEqual(shown);
    controller.attempt(ON_MAP);
    expect(streams).toHaveLength(1);
    expect(controller.state).toEqual(shown);
    await vi.advanceTimersByTimeAsync(1);
    expect(controller.state).toEqual({ ...shown, isAnalyzing: false });
    controller.attempt(ON_MAP);
    expect(controller.state).toEqual({ isAnalyzing: true, progress: 0, phase: 'extraction' });
  });

  it('ends with the failure toast and cleared analyses when the stream does not open, and sends no analyze call', async () => {
    const { controller, did, streams, rendered } = harness();
    controller.attempt(ON_MAP);
    await rendered();
    streams[0].fail();
    await vi.advanceTimersByTimeAsync(0);
    expect(did).toEqual([clearAllAnalyses.type, 'render', 'subscribe r1', `error: ${RUN_FAILED_TEXT}`, clearAllAnalyses.type]);
    expect(controller.state.isAnalyzing).toBe(false);
  });

  it('closes the stream and clears the analyses when the analyze call fails', async () => {
    const { controller, did, analyzeCalls, running } = harness();
    const stream = await running();
    analyzeCalls[0].fail();
    await vi.advanceTimersByTimeAsync(0);
    expect(did.slice(-2)).toEqual([`error: ${RUN_FAILED_TEXT}`, clearAllAnalyses.type]);
    expect(stream.closed).toBe(true);
    expect(controller.state.isAnalyzing).toBe(false);
  });

  it('ends a run whose stream broke, keeping what arrived, so that the next attempt starts anew', async () => {
    const { controller, did, streams, analyzeCalls, running } = harness();
    const stream = await running();
    analyzeCalls[0].settle();
    stream.send({ status: 'completed', percent: 100, analysisResult: MAP, hasFollowUp: true });
    stream.options.onClosed?.();
    expect(did.slice(-1)).toEqual([`error: ${RUN_FAILED_TEXT}`]);
    expect(did.filter((d) => d === clearAllAnalyses.type)).toHaveLength(1);
    expect(controller.state.isAnalyzing).toBe(false);
    controller.attempt(ON_MAP);
    expect(streams).toHaveLength(1);
    expect(did.filter((d) => d === clearAllAnalyses.type)).toHaveLength(2);
  });

  it('drops what the left resource still sends, closes its stream, and runs for the resource opened next', async () => {
    const { controller, did, streams, analyzeCalls, rendered, running } = harness();
    const first = await running();
    controller.abandon();
    expect(first.closed).toBe(true);
    expect(controller.state).toEqual({ isAnalyzing: false, progress: 0, phase: 'extraction' });

    await running({ ...ON_MAP, resourceId: 'r2' });
    const before = did.length;
    first.send({ status: 'completed', percent: 100, analysisResult: MAP });
    first.options.onClosed?.();
    analyzeCalls[0].fail();
    await vi.advanceTimersByTimeAsync(2000);
    expect(did.slice(before)).toEqual([]);
    expect(controller.state.isAnalyzing).toBe(true);

    // A stream that opens only after its resource was left is closed at once, and nothing is analysed.
    controller.abandon();
    controller.attempt({ ...ON_MAP, resourceId: 'r3' });
    await rendered();
    const late = streams[2];
    expect(late.options.signal?.aborted).toBe(false);
    controller.abandon();
    // Leaving also closes a stream still opening, which would hold a connection to the service meanwhile.
    expect(late.options.signal?.aborted).toBe(true);
    late.open();
    await vi.advanceTimersByTimeAsync(0);
    expect(late.closed).toBe(true);
    expect(did.filter((d) => d.startsWith('analyze'))).toEqual(['analyze s1 r1', 'analyze s1 r2']);
  });
});
