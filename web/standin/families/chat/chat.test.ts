// @vitest-environment node
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startStandin, type Standin } from '../../server';

let standin: Standin;
let token: string;

beforeAll(async () => {
  standin = await startStandin({ port: 0 });
});
afterAll(() => standin.close());
beforeEach(() => {
  standin.state.reset();
  token = standin.state.accounts.sessionFor('demo@brambleworth.test');
});

const post = (path: string, body: unknown) =>
  fetch(`${standin.origin}${path}`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  });

const ask = () => post('/api/v1/chat/stream', { messages: [{ role: 'user', content: 'hi' }] });
const classify = (message: string) => post('/api/v1/chat/classify', { agent: 'Pebbleton', message });

describe('the chat family', () => {
  it('answers with a built-in reply of tokens ending in [DONE]', async () => {
    const answer = await ask();
    expect(answer.headers.get('content-type')).toBe('text/event-stream');
    const lines = (await answer.text()).split('\n').filter(Boolean);
    expect(lines.at(-1)).toBe('data: [DONE]');
    const reply = lines.slice(0, -1).map((line) => (JSON.parse(line.slice(6)) as { token: string }).token).join('');
    expect(reply).toMatch(/^I'm Pebbleton/);
  });

  it('plays a scripted reply with its line endings, or its failure, until reset', async () => {
    await post('/__standin/chat', { stream: { lines: ['data: {"token":"a"}', 'data: [DONE]'], lineEnding: '\r\n' } });
    expect(await (await ask()).text()).toBe('data: {"token":"a"}\r\ndata: [DONE]\r\n');
    await post('/__standin/chat', { stream: { lines: [], status: 503 } });
    expect((await ask()).status).toBe(503);
    standin.state.reset();
    token = standin.state.accounts.sessionFor('demo@brambleworth.test');
    expect((await ask()).status).toBe(200);
  });

  it('classifies with built-in words or a scripted answer', async () => {
    const intent = async (message: string) => ((await (await classify(message)).json()) as { data: { intent: unknown } }).data.intent;
    expect([await intent('Done'), await intent('hello')]).toEqual(['create new space', 'chat']);
    await post('/__standin/chat', { classify: { intent: '' } });
    expect(await intent('Done')).toBe('');
    await post('/__standin/chat', { classify: { status: 500 } });
    expect((await classify('x')).status).toBe(500);
  });

  it('logs both calls and turns down a stream script without lines', async () => {
    await ask();
    await classify('x');
    expect(standin.state.log.map((r) => r.url)).toEqual(['/api/v1/chat/stream', '/api/v1/chat/classify']);
    expect((await post('/__standin/chat', { stream: {} })).status).toBe(400);
  });
});
