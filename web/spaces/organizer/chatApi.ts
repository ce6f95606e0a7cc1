import { apiClient, createServiceThunk } from '../../foundation/api';
import { readChatStream } from './chatStream';

/** One message of a chat request. */
export interface ChatMessage {
  role: string;
  content: string;
}

export interface StreamChatArgs {
  messages: ChatMessage[];
  /** Called with each token of the reply, in order. */
  onChunk: (token: string) => void;
}

interface ClassifyReply {
  data?: { intent?: unknown };
}

/**
 * The assistant's reply to a conversation. The body is read once it has
 * ended, so the caller gets every token at once. Rejects with the reply's
 * error text or the parse error of a bad payload; a failed call rejects as the
 * client passes it on.
 */
export const streamChat = createServiceThunk('chat/stream', async ({ messages, onChunk }: StreamChatArgs, { rejectWithValue }) => {
  const answer = await apiClient.post<string>(
    '/chat/stream',
    { messages },
    { headers: { Accept: 'text/event-stream', 'Cache-Control': 'no-cache' }, responseType: 'text' },
  );
  try {
    readChatStream(String(answer.data ?? ''), onChunk);
  } catch (error) {
    return rejectWithValue(error instanceof Error ? error.message : String(error));
  }
  return true;
});

/** What the classifier takes a message to mean: a command value, or any other text. */
export const getIntent = createServiceThunk(
  'chat/intent',
  async ({ agent, message }: { agent: string; message: string }) =>
    (await apiClient.post<ClassifyReply>('/chat/classify', { agent, message })).data?.data?.intent,
);
