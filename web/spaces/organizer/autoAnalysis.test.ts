import type { AnalysisProgressEvent } from '../../foundation/records';
import type { ProgressSubscriptionOptions } from '../../foundation/progress';
import { queueAutoAnalysis } from './autoAnalysis';
import { makeOrganizerStore } from './conversationHarness';

/** A stand-in for the stream client: each subscription waits until the test opens, fails or feeds it. */
function fakeStreams() {
  const streams = new Map<
    string,
    { onEvent: (event: AnalysisProgressEvent) => void; options: ProgressSubscriptionOptions; open: () => void; refuse: () => void }
  >();
  const subscribe = vi.fn(
    (resourceId: string, onEvent: (event: AnalysisProgressEvent) => void, options: ProgressSubscriptionOptions = {}) =>
      new Promise<() => void>((resolve, reject) => {
        streams.set(resourceId, {
          onEvent,
          options,
          open: () => resolve(() => {}),
          refuse: () => reject(new Error('Failed to connect to analysis progress stream')),
        });
      }),
  );
  const stream = (id: string) => {
    const found = streams.get(id);
    if (!found) throw new Error(`no stream for ${id}`);
    return found;
  };
  return { subscribe, stream, subscribed: () => subscribe.mock.calls.map((call) => call[0]) };
}

function start(ids: string[]) {
  const store = makeOrganizerStore();
  const fake = fakeStreams();
  store.dispatch(queueAutoAnalysis(ids, fake.subscribe));
  const status = (id: string) => store.getState().autoAnalyze.statusMap[id];
  return { store, ...fake, status };
}

const IDS = ['r1', 'r2', 'r3', 'r4', 'r5', 'r6', 'r7'];

describe('queueAutoAnalysis', () => {
  it('does nothing for no ids', () => {
    const kit = start([]);
    expect(kit.store.getState().autoAnalyze.statusMap).toEqual({});
    expect(kit.subscribe).not.toHaveBeenCalled();
  });

  it('marks every id queued, follows five at a time, and starts the next when one finishes', () => {
    const kit = start(IDS);
    expect(IDS.map((id) => kit.status(id)?.status)).toEqual(Array(7).fill('pending'));
    expect(kit.subscribed()).toEqual(['r1', 'r2', 'r3', 'r4', 'r5']);
    kit.stream('r2').open();
    kit.stream('r2').onEvent({ status: 'completed', percent: 100 });
    expect(kit.status('r2')).toEqual({ status: 'analyzed', progress: 100 });
    expect(kit.subscribed()).toEqual(['r1', 'r2', 'r3', 'r4', 'r5', 'r6']);
  });

  it.each<[string, AnalysisProgressEvent, { status: string; progress: number }, boolean]>([
    ['a progress event', { status: 'analysis', percent: 40 }, { status: 'analyzing', progress: 40 }, false],
    ['an event without a percent', { status: 'extraction' }, { status: 'analyzing', progress: 0 }, false],
    ['a completion with a follow-up', { status: 'completed', percent: 40, hasFollowUp: true }, { status: 'analyzing', progress: 40 }, false],
    ['a failure', { status: 'failed', error: 'x' }, { status: 'failed', progress: 0 }, true],
    ['the last completion', { status: 'completed', percent: 100, hasFollowUp: false }, { status: 'analyzed', progress: 100 }, true],
  ])('records %s', (_, event, recorded, finishes) => {
    const kit = start(IDS);
    kit.stream('r1').open();
    kit.stream('r1').onEvent(event);
    expect(kit.status('r1')).toEqual(recorded);
    expect(kit.subscribed()).toHaveLength(finishes ? 6 : 5);
  });

  it('fails a resource whose stream cannot open, and frees its place', async () => {
    const kit = start(IDS);
    kit.stream('r3').refuse();
    await vi.waitFor(() => expect(kit.status('r3')).toEqual({ status: 'failed', progress: 0 }));
    expect(kit.subscribed()).toContain('r6');
  });

  it('fails a resource whose stream closes after opening without a final event, and frees its place', async () => {
    const kit = start(IDS);
    kit.stream('r4').open();
    kit.stream('r4').onEvent({ status: 'analysis', percent: 30 });
    kit.stream('r4').options.onClosed?.();
    expect(kit.status('r4')).toEqual({ status: 'failed', progress: 0 });
    expect(kit.subscribed()).toEqual(['r1', 'r2', 'r3', 'r4', 'r5', 'r6']);
  });

  it('finishes a resource once: a second ending frees no second place and changes nothing', () => {
    const kit = start(IDS);
    const r1 = kit.stream('r1');
    r1.open();
    r1.onEvent({ status: 'completed', percent: 100 });
    r1.onEvent({ status: 'failed' });
    r1.options.onClosed?.();
    expect(kit.status('r1')).toEqual({ status: 'analyzed', progress: 100 });
    expect(kit.subscribed()).toEqual(['r1', 'r2', 'r3', 'r4', 'r5', 'r6']);
  });

  it('keeps a queue and a limit per call, so two batches follow ten at once', () => {
    const store = makeOrganizerStore();
    const fake = fakeStreams();
    store.dispatch(queueAutoAnalysis(IDS, fake.subscribe));
    store.dispatch(queueAutoAnalysis(['s1', 's2', 's3', 's4', 's5', 's6'], fake.subscribe));
    expect(fake.subscribed()).toEqual(['r1', 'r2', 'r3', 'r4', 'r5', 's1', 's2', 's3', 's4', 's5']);
  });
});
