// @vitest-environment node
import { beforeEach, describe, expect, it } from 'vitest';
import { standinForTests } from '../../testStandin';
import type { AnalysisRunScript, AnalysisStreamEvent, ScriptedRun } from './tables';

const running = standinForTests();
let token: string;

beforeEach(() => {
  token = running.standin.state.accounts.sessionFor('demo@brambleworth.test');
});

const post = (path: string, body?: unknown) =>
  fetch(`${running.standin.origin}${path}`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
const script = (runs: ScriptedRun | ScriptedRun[]) => post('/__standin/analysis-runs', runs);
const advance = (resourceId: string, count = 1) => post('/__standin/analysis-runs/advance', { resourceId, count });
const analyze = (resourceId: string) => post(`/api/v1/spaces/space-ml/analyze?resourceId=${resourceId}&forceUpdate=false`);
const openStream = (resourceId: string, signal?: AbortSignal) =>
  fetch(`${running.standin.origin}/api/v1/resources/${resourceId}/analysis-progress`, { signal });

async function streamLog(): Promise<string[]> {
  const log = (await (await fetch(`${running.standin.origin}/__standin/analysis-streams`)).json()) as AnalysisStreamEvent[];
  return log.map((e) => [e.resourceId, e.event, e.by ?? e.status].filter(Boolean).join(' '));
}

/** The stream's messages as they arrive, until it ends. */
function collect(response: Response) {
  const messages: string[] = [];
  const reader = response.body!.getReader();
  const decoder = new TextDecoder();
  let text = '';
  const done = (async () => {
    for (;;) {
      const chunk = await reader.read().catch(() => ({ done: true, value: undefined }));
      if (chunk.done) return 'ended';
      text += decoder.decode(chunk.value);
      const blocks = text.split('\n\n');
      text = blocks.pop() ?? '';
      messages.push(...blocks.map((block) => block.replace(/^data: /, '')));
    }
  })();
  return { messages, done };
}

const until = async (check: () => boolean | Promise<boolean>) => {
  for (let i = 0; i < 200 && !(await check()); i += 1) await new Promise((resolve) => setTimeout(resolve, 5));
};

describe('scripted analysis runs', () => {
  it('answers the analyze call between the messages it is placed between, with the updated resource, then closes the stream', async () => {
    await script({
      resourceId: 'res-gd-page',
      startOn: 'analyze',
      steps: [
        { message: { status: 'extraction', percent: 20 } },
        { held: true, analyzeAnswer: { metadata: { title: 'Descent, revised' } } },
        { message: 'not json' },
        { completed: { type: 'signal' } },
      ],
    });
    const stream = collect(await openStream('res-gd-page'));
    const answer = analyze('res-gd-page');
    await until(() => stream.messages.length === 1);
    await advance('res-gd-page');
    const body = (await (await answer).json()) as { resources: { resourceId: string; resourceMetadata: Record<string, unknown> } };
    expect(body.resources).toEqual({
      resourceId: 'res-gd-page',
      resourceMetadata: { title: 'Descent, revised', siteName: 'Example Blog' },
    });
    expect(await stream.done).toBe('ended');
    expect(stream.messages.slice(0, 2)).toEqual(['{"status":"extraction","percent":20}', 'not json']);
    expect(JSON.parse(stream.messages[2])).toMatchObject({ type: 'signal', status: 'completed', analysisResult: { analysis_id: 'analysis-res-gd-page' } });
    expect(await streamLog()).toEqual(['res-gd-page connected', 'res-gd-page analyze-answered 200', 'res-gd-page closed stand-in']);
  });

  it('holds steps until let go, answers the analyze call with a failure where asked, and drops the stream at the end', async () => {
    await script({
      resourceId: 'res-gd-page',
      steps: [{ held: true, message: { status: 'analysis', percent: 50 } }, { analyzeAnswer: { status: 500 } }],
      end: 'drop',
    });
    const stream = collect(await openStream('res-gd-page'));
    const answer = analyze('res-gd-page');
    await new Promise((resolve) => setTimeout(resolve, 30));
    expect(stream.messages).toEqual([]);
    await advance('res-gd-page');
    expect((await answer).status).toBe(500);
    expect(await stream.done).toBe('ended');
    expect(stream.messages).toEqual(['{"status":"analysis","percent":50}']);
  });

  it('never opens a stream scripted not to, on every run when asked, and logs when the page gives up on it', async () => {
    await script({ resourceId: 'res-gd-page', neverOpens: true, everyRun: true });
    for (const run of [1, 2]) {
      const abort = new AbortController();
      const opening = openStream('res-gd-page', abort.signal).catch(() => 'not opened');
      await until(async () => (await streamLog()).length === 2 * run - 1);
      abort.abort();
      expect(await opening).toBe('not opened');
      await until(async () => (await streamLog()).length === 2 * run);
    }
    expect(await streamLog()).toEqual(['res-gd-page connected', 'res-gd-page closed client', 'res-gd-page connected', 'res-gd-page closed client']);
  });

  it("plays the sample video's run every time, after any run scripted for it once, and the usual run elsewhere", async () => {
    await script({ resourceId: 'res-nn-video', steps: [{ message: { status: 'failed', error: 'boom' } }] });
    const scripted = collect(await openStream('res-nn-video'));
    await analyze('res-nn-video');
    await scripted.done;
    expect(scripted.messages).toEqual(['{"status":"failed","error":"boom"}']);

    const sample = collect(await openStream('res-nn-video'));
    expect((await analyze('res-nn-video')).status).toBe(200);
    await until(() => sample.messages.length > 0);
    expect(JSON.parse(sample.messages[0])).toEqual({ type: 'signal', status: 'extraction', percent: 20 });

    const usual = collect(await openStream('res-attention-pdf'));
    await analyze('res-attention-pdf');
    await until(() => usual.messages.length === 5);
    expect(usual.messages.map((m) => (JSON.parse(m) as { status: string }).status)).toEqual([
      'extraction',
      'analysis',
      'visualization',
      'completed',
      'completed',
    ]);
    expect((await streamLog()).filter((e) => e.startsWith('res-attention-pdf'))).toEqual([]);
  });

  it('goes back to the sample scripts with an empty log when cleared', async () => {
    await script({ resourceId: 'res-nn-video', neverOpens: true });
    await fetch(`${running.standin.origin}/__standin/analysis-runs`, { method: 'DELETE' });
    const sample = collect(await openStream('res-nn-video'));
    await analyze('res-nn-video');
    await until(() => sample.messages.length > 0);
    expect(JSON.parse(sample.messages[0])).toMatchObject({ status: 'extraction' });
    expect(await streamLog()).toEqual(['res-nn-video connected', 'res-nn-video analyze-answered 200']);
  });

  it('turns down a script without a resource and an advance with no run playing', async () => {
    expect((await script({ steps: [] } as unknown as AnalysisRunScript)).status).toBe(400);
    expect((await advance('res-gd-page')).status).toBe(409);
  });
});
