import type { IncomingMessage, ServerResponse } from 'node:http';

/** An answer a route gives: a status and a JSON body (or none). */
export interface Answer {
  status: number;
  body?: unknown;
  /** A body sent as it is, with its content type, in place of JSON. */
  text?: { contentType: string; content: string | Buffer };
}

/** Thrown by a route to answer with an error status and the service's error body. */
export class ServiceError extends Error {
  readonly status: number;

  constructor(status: number, message: string) {
    super(message);
    this.status = status;
  }
}

export function ok(body?: unknown): Answer {
  return { status: 200, body };
}

export function created(body?: unknown): Answer {
  return { status: 201, body };
}

export function readRawBody(req: IncomingMessage): Promise<Buffer> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    req.on('data', (chunk: Buffer) => chunks.push(chunk));
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

/** Parses a JSON request body; an empty body is undefined, a malformed one a 400. */
export function parseJsonBody(raw: string): unknown {
  if (raw.trim() === '') return undefined;
  try {
    return JSON.parse(raw);
  } catch {
    throw new ServiceError(400, 'Request body is not valid JSON');
  }
}

export function sendAnswer(res: ServerResponse, answer: Answer): void {
  if (answer.text) {
    res.writeHead(answer.status, {
      'Content-Type': answer.text.contentType,
      'Content-Length': Buffer.byteLength(answer.text.content),
    });
    res.end(answer.text.content);
    return;
  }
  if (answer.body === undefined) {
    res.writeHead(answer.status);
    res.end();
    return;
  }
  const text = JSON.stringify(answer.body);
  res.writeHead(answer.status, {
    'Content-Type': 'application/json; charset=utf-8',
    'Content-Length': Buffer.byteLength(text),
  });
  res.end(text);
}

/** Lets a page on another origin call us with a bearer token and JSON bodies. */
export function applyCors(req: IncomingMessage, res: ServerResponse): void {
  const origin = req.headers.origin;
  res.setHeader('Access-Control-Allow-Origin', origin ?? '*');
  res.setHeader('Vary', 'Origin');
  res.setHeader('Access-Control-Allow-Methods', 'GET, POST, PUT, PATCH, DELETE, OPTIONS');
  res.setHeader(
    'Access-Control-Allow-Headers',
    req.headers['access-control-request-headers'] ?? 'Authorization, Content-Type',
  );
  res.setHeader('Access-Control-Max-Age', '600');
}
