import type { Db } from '../../db';

/** How the next assistant replies are answered. */
export interface ChatStreamScript {
  /** The reply's lines as they are sent, e.g. 'data: {"token":"Hi"}' and 'data: [DONE]'. */
  lines: string[];
  /** What ends each line; "\n" unless told. */
  lineEnding?: '\n' | '\r\n';
  /** A status other than 200 answers with the service's error body instead. */
  status?: number;
  delayMs?: number;
}

/** How the next classifications are answered. */
export interface ChatClassifyScript {
  /** The intent sent back; any value, a command's or not. */
  intent?: unknown;
  /** A status other than 200 answers with the service's error body instead. */
  status?: number;
  delayMs?: number;
}

export interface ChatScripts {
  stream: ChatStreamScript | null;
  classify: ChatClassifyScript | null;
}

declare module '../../db' {
  interface Db {
    /** The chat service's scripted answers; the built-in ones when null. */
    chatScripts: ChatScripts;
  }
}

export const chatTables = (): Pick<Db, 'chatScripts'> => ({ chatScripts: { stream: null, classify: null } });
