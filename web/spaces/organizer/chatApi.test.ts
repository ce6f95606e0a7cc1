import { makeOrganizerStore } from './conversationHarness';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { streamChat } from './chatApi';

const { server, seen } = setUpServiceMocks();

const data = (payload: unknown) => `data: ${typeof payload === 'string' ? payload : JSON.stringify(payload)}`;

function answerStream(lines: string[], ending = '\n') {
  server.use(
    http.post(serviceUrl('/chat/stream'), () =>
      new HttpResponse(lines.join(ending) + ending, { headers: { 'Content-Type': 'text/event-stream' } }),
    ),
  );
}

async function stream() {
  const tokens: string[] = [];
  const messages = [{ role: 'user', content: 'Hi there' }];
  const action = await makeOrganizerStore().dispatch(streamChat({ messages, onChunk: (t) => tokens.push(t) }));
  return { tokens, action };
}

describe('streamChat', () => {
  it.each([
    {
      name: 'stops at [DONE]',
      lines: [data({ token: 'Hel' }), data({ token: 'lo' }), data('[DONE]'), data({ token: 'late' })],
      tokens: ['Hel', 'lo'],
    },
    { name: 'ends normally without [DONE]', lines: [data({ token: 'a' }), data({ token: 'b' })], tokens: ['a', 'b'] },
    {
      name: 'ignores comments, event names, blank lines, "data:" without its blank and empty tokens',
      lines: [': ping', 'event: token', '', 'data:{"token":"no"}', data({ token: '' }), data({ token: 'yes' }), data('[DONE]')],
      tokens: ['yes'],
    },
  ])('$name', async ({ lines, tokens: expected }) => {
    answerStream(lines);
    const { tokens, action } = await stream();
    expect(action.payload).toBe(true);
    expect(tokens).toEqual(expected);
  });

  it.each([
    { name: 'an error line', lines: [data({ token: 'one' }), data({ error: 'model overloaded' }), data({ token: 'two' })], tokens: ['one'], error: 'model overloaded' },
    { name: 'a payload that is not JSON', lines: [data({ token: 'one' }), data('{oops')], tokens: ['one'], error: /JSON/ },
    // "\r" stays on each payload: JSON takes it as white space, "[DONE]\r" is no JSON.
    { name: '"\\r\\n" line endings, at [DONE]', lines: [data({ token: 'a' }), data({ token: 'b' }), data('[DONE]')], ending: '\r\n', tokens: ['a', 'b'], error: /JSON/ },
  ])('rejects at $name, keeping the tokens handed on before it', async ({ lines, ending, tokens: expected, error }) => {
    answerStream(lines, ending);
    const { tokens, action } = await stream();
    expect(streamChat.rejected.match(action)).toBe(true);
    expect(action.payload).toMatch(error);
    expect(tokens).toEqual(expected);
  });

  it('asks for an event stream and sends the messages', async () => {
    answerStream([data('[DONE]')]);
    await stream();
    expect(seen).toHaveLength(1);
    expect(seen[0].headers.get('accept')).toBe('text/event-stream');
    expect(seen[0].headers.get('cache-control')).toBe('no-cache');
    expect(JSON.parse(seen[0].body)).toEqual({ messages: [{ role: 'user', content: 'Hi there' }] });
  });

  it('rejects when the call fails, with no token handed on', async () => {
    server.use(http.post(serviceUrl('/chat/stream'), () => HttpResponse.json({ error: 'down' }, { status: 502 })));
    const { tokens, action } = await stream();
    if (!streamChat.rejected.match(action)) throw new Error('expected a rejection');
    expect(action.error.message).toMatch(/502/);
    expect(tokens).toEqual([]);
  });
});
