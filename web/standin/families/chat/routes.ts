import { ok, ServiceError } from '../../http';
import { bodyFields, textField } from '../../guards';
import { API, type Route } from '../../router';
import type { ChatClassifyScript, ChatStreamScript } from './tables';

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

const BUILT_IN_REPLY =
  "I'm Pebbleton, here to file your links. Name a space with /new and a name, " +
  'find one of yours with /search, or paste links once a space is picked.';

/** The built-in reply: its words as tokens, then the end. */
function builtInLines(): string[] {
  const tokens = BUILT_IN_REPLY.match(/\S+\s*/g) ?? [];
  return [...tokens.map((token) => `data: ${JSON.stringify({ token })}`), 'data: [DONE]'];
}

/** The service's classifier knows more; these words are enough for the demo. */
function builtInIntent(message: string): string {
  return ['done', 'save', 'create'].includes(message.trim().toLowerCase()) ? 'create new space' : 'chat';
}

function failure(status: number | undefined): ServiceError | null {
  return status !== undefined && status !== 200 ? new ServiceError(status, 'Chat service unavailable') : null;
}

function isLineList(value: unknown): value is string[] {
  return Array.isArray(value) && value.every((line) => typeof line === 'string');
}

/** The assistant's reply and the intent classifier, with a control that scripts both. */
export const chatRoutes: Route[] = [
  {
    method: 'POST',
    pattern: `${API}/chat/stream`,
    access: 'signed-in',
    async handle(ctx) {
      const messages = bodyFields(ctx).messages;
      if (!Array.isArray(messages)) throw new ServiceError(400, 'Field "messages" must be a list');
      const script = ctx.db.chatScripts.stream;
      if (script?.delayMs) await sleep(script.delayMs);
      const failed = failure(script?.status);
      if (failed) throw failed;
      const ending = script?.lineEnding ?? '\n';
      const body = (script?.lines ?? builtInLines()).map((line) => line + ending).join('');
      return { status: 200, text: { contentType: 'text/event-stream', content: body } };
    },
  },
  {
    method: 'POST',
    pattern: `${API}/chat/classify`,
    access: 'signed-in',
    async handle(ctx) {
      const fields = bodyFields(ctx);
      textField(fields, 'agent');
      const message = textField(fields, 'message');
      const script = ctx.db.chatScripts.classify;
      if (script?.delayMs) await sleep(script.delayMs);
      const failed = failure(script?.status);
      if (failed) throw failed;
      const intent = script && 'intent' in script ? script.intent : builtInIntent(message);
      return ok({ success: true, data: { intent } });
    },
  },
  {
    // {stream?, classify?}: the answers of every later call, until the next script or reset; null gives the built-in ones back.
    method: 'POST',
    pattern: '/__standin/chat',
    access: 'open',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const scripts = ctx.db.chatScripts;
      if ('stream' in fields) {
        const stream = fields.stream as ChatStreamScript | null;
        if (stream !== null && !isLineList(stream?.lines)) throw new ServiceError(400, 'A stream script needs its lines');
        scripts.stream = stream;
      }
      if ('classify' in fields) scripts.classify = fields.classify as ChatClassifyScript | null;
      return { status: 204 };
    },
  },
];
