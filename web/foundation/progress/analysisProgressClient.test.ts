import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AnalysisProgressEvent } from '../records';
import { subscribeToProgress } from './analysisProgressClient';

class FakeEventSource {
  static opened: FakeEventSource[] = [];
  readonly url: string;
  readonly withCredentials = false;
  closed = false;
  onopen: (() => void) | null = null;
  onmessage: ((message: { data: string }) => void) | null = null;
  onerror: (() => void) | null = null;

  constructor(url: string, init?: { withCredentials?: boolean }) {
    this.url = url;
    expect(init?.withCredentials).toBeFalsy();
    FakeEventSource.opened.push(this);
  }

  close() {
    this.closed = true;
  }

  open() {
    this.onopen?.();
  }

  send(data: unknown) {
    this.onmessage?.({ data: typeof data === 'string' ? data : JSON.stringify(data) });
  }

  fail() {
    this.onerror?.();
  }
}

function latestStream(): FakeEventSource {
  return FakeEventSource.opened[FakeEventSource.opened.length - 1];
}

beforeEach(() => {
  FakeEventSource.opened = [];
  vi.useFakeTimers();
  vi.stubGlobal('EventSource', FakeEventSource);
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('subscribeToProgress', () => {
  it('opens the stream on the API origin with the resource id escaped, and resolves once it is open', async () => {
    const subscription = subscribeToProgress('res/1?x', () => {});
    const stream = latestStream();
    expect(stream.url).toBe('http://127.0.0.1:8787/api/v1/resources/res%2F1%3Fx/analysis-progress');
    stream.open();
    const close = await subscription;
    close();
    close();
    expect(stream.closed).toBe(true);
  });

  it('opens no stream for the resource id "..", which would name another path', async () => {
    await expect(subscribeToProgress('..', () => {})).rejects.toThrow('Refusing to send a service request with the path parameter ".."');
    expect(FakeEventSource.opened).toHaveLength(0);
  });

  it('keeps the stream open after a completed message with a follow-up and closes it after the last one', async () => {
    const events: AnalysisProgressEvent[] = [];
    const subscription = subscribeToProgress('r1', (event) => events.push(event));
    const stream = latestStream();
    stream.open();
    await subscription;
    stream.send({ type: 'signal', status: 'analysis', percent: 40 });
    stream.send({ type: 'signal', status: 'completed', percent: 100, hasFollowUp: true });
    expect(stream.closed).toBe(false);
    stream.send({ type: 'question', status: 'completed', percent: 100 });
    expect(stream.closed).toBe(true);
    stream.send({ type: 'question', status: 'analysis', percent: 1 });
    expect(events.map((e) => `${e.type}:${e.status}`)).toEqual(['signal:analysis', 'signal:completed', 'question:completed']);
  });

  it('delivers a failed message and then closes the stream', async () => {
    const events: AnalysisProgressEvent[] = [];
    const subscription = subscribeToProgress('r1', (event) => {
      expect(latestStream().closed).toBe(false);
      events.push(event);
    });
    latestStream().open();
    await subscription;
    latestStream().send({ status: 'failed', error: 'Quota reached' });
    expect(events).toEqual([{ status: 'failed', error: 'Quota reached' }]);
    expect(latestStream().closed).toBe(true);
  });

  it('skips a message that is not JSON and one whose handler throws, and stays open', async () => {
    const seen: string[] = [];
    const subscription = subscribeToProgress('r1', (event) => {
      seen.push(event.status);
      if (event.status === 'extraction') throw new Error('handler tripped');
    });
    const stream = latestStream();
    stream.open();
    await subscription;
    stream.send('not json');
    stream.send({ status: 'extraction', percent: 10 });
    stream.send({ status: 'analysis', percent: 40 });
    expect(seen).toEqual(['extraction', 'analysis']);
    expect(stream.closed).toBe(false);
  });

  it('rejects with the time-out text at ten seconds when the stream never opens, and closes it', async () => {
    const subscription = subscribeToProgress('r1', () => {});
    const outcome = subscription.catch((error: Error) => error.message);
    await vi.advanceTimersByTimeAsync(9_999);
    expect(latestStream().closed).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(await outcome).toBe('Connection timeout');
    expect(latestStream().closed).toBe(true);
  });

  it('resolves when the stream opens just before the time-out, and the timer does nothing afterwards', async () => {
    const subscription = subscribeToProgress('r1', () => {});
    await vi.advanceTimersByTimeAsync(9_999);
    latestStream().open();
    await expect(subscription).resolves.toBeTypeOf('function');
    await vi.advanceTimersByTimeAsync(5_000);
    expect(latestStream().closed).toBe(false);
  });

  it('rejects with the connection text when the stream fails before it opened', async () => {
    const subscription = subscribeToProgress('r1', () => {});
    latestStream().fail();
    await expect(subscription).rejects.toThrow('Failed to connect to analysis progress stream');
    expect(latestStream().closed).toBe(true);
  });

  it('closes the stream when its signal aborts, whether still opening or open, and opens none for a signal already aborted', async () => {
    const onClosed = vi.fn();
    const opening = new AbortController();
    const subscription = subscribeToProgress('r1', () => {}, { onClosed, signal: opening.signal });
    opening.abort();
    await expect(subscription).rejects.toThrow('Progress stream closed before it opened');
    expect(latestStream().closed).toBe(true);

    const open = new AbortController();
    const second = subscribeToProgress('r2', () => {}, { onClosed, signal: open.signal });
    latestStream().open();
    await second;
    open.abort();
    expect(latestStream().closed).toBe(true);
    latestStream().fail();
    expect(onClosed).not.toHaveBeenCalled();

    await expect(subscribeToProgress('r3', () => {}, { signal: open.signal })).rejects.toThrow('Progress stream closed before it opened');
    expect(FakeEventSource.opened).toHaveLength(2);
  });

  it('closes a stream that breaks after opening, tells the caller once, and opens no other', async () => {
    const onClosed = vi.fn();
    const events: string[] = [];
    const subscription = subscribeToProgress('r1', (event) => events.push(event.status), { onClosed });
    const stream = latestStream();
    stream.open();
    await subscription;
    stream.fail();
    stream.fail();
    stream.send({ status: 'analysis' });
    expect(stream.closed).toBe(true);
    expect(onClosed).toHaveBeenCalledTimes(1);
    expect(events).toEqual([]);
    expect(FakeEventSource.opened).toHaveLength(1);
  });

  it('does not call onClosed when the caller or the end of the run closed the stream', async () => {
    const onClosed = vi.fn();
    const first = subscribeToProgress('r1', () => {}, { onClosed });
    latestStream().open();
    (await first)();
    latestStream().fail();

    const second = subscribeToProgress('r2', () => {}, { onClosed });
    latestStream().open();
    await second;
    latestStream().send({ status: 'completed' });
    latestStream().fail();
    expect(onClosed).not.toHaveBeenCalled();
  });
});
