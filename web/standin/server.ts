// The stand-in service: the Brambleworth service's paths under /api/v1, the
// sign-in routes the stand-in sign-in SDK calls, and test controls, on
// loopback and in memory. Tests start it in-process with startStandin() and
// reach its state (reset, scripts, log, accounts) directly; browser tests and
// the local demo reach the same controls over HTTP. Every request belongs to
// a world (see Worlds): the one its X-Standin-World header names, or the
// default one; a request naming a world that no longer exists is refused.
//   POST /__standin/worlds                 a fresh world with the sample data: {world}
//   DELETE /__standin/worlds/{id}          ends a world's open answers and forgets it
//   POST /__standin/reset                  back to the sample data
//   POST /__standin/script     {…}|[{…}]   scripted answers (see ScriptedAnswer)
//   DELETE /__standin/script               forget the scripts
//   GET|DELETE /__standin/requests         the raw request log, each request with its account
//   POST /__standin/session    {email}     a session without signing in: {sessionToken, refreshToken}
//   GET /__standin/bug-reports             the bug reports received so far
//   POST /__standin/billing/subscription {email, preset}  switches an account's plan
//   POST /__standin/auto-analyze {…}       what add-links replies say about automatic analysis
//   POST /__standin/progress/{id} {events, end?}  pushes to a resource's open progress streams
//   GET /__standin/progress                the open progress streams and the most open at once
//   GET /links/answering/…, /links/silent/…  loopback links that answer, or never do
import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import type { LoggedRequest, ScriptedAnswer } from './control';
import { applyCors, parseJsonBody, readRawBody, sendAnswer, ServiceError } from './http';
import { writeEvent } from './progressHub';
import { Router } from './router';
import { families } from './families';
import type { StandinState } from './state';
import { WORLD_HEADER, Worlds } from './worlds';

export interface StandinOptions {
  /** 8787 by default; 0 picks a free port. */
  port?: number;
  /** Pause between the messages of a default analysis run. */
  progressStepMs?: number;
}

export interface Standin {
  /** The origin it answers on, e.g. "http://127.0.0.1:8787". */
  origin: string;
  /** The default world's state: what a request naming no world reaches. */
  state: StandinState;
  worlds: Worlds;
  close(): Promise<void>;
}

const HOST = '127.0.0.1';
const CONTROL_PREFIX = '/__standin/';

function bearerToken(req: IncomingMessage): string | null {
  const header = req.headers.authorization;
  const match = header ? /^Bearer (.+)$/.exec(header) : null;
  return match ? match[1] : null;
}

const SIGN_IN_PREFIX = `${CONTROL_PREFIX}auth/`;

/** The service's paths and the sign-in routes: what the log records and scripts may answer. */
function isRecorded(rawPath: string): boolean {
  return !rawPath.startsWith(CONTROL_PREFIX) || rawPath.startsWith(SIGN_IN_PREFIX);
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** Plays a scripted answer; false when the script only delays and the route should answer. */
async function playScript(script: ScriptedAnswer, res: ServerResponse): Promise<boolean> {
  if (script.delayMs) await sleep(script.delayMs);
  if (script.drop) {
    res.socket?.destroy();
    return true;
  }
  if (script.hold) return true;
  if (script.stream && (script.status ?? 200) === 200) {
    res.writeHead(200, { 'Content-Type': 'text/event-stream', 'Cache-Control': 'no-cache', Connection: 'keep-alive' });
    res.flushHeaders();
    for (const event of script.stream.events) {
      if (event.delayMs) await sleep(event.delayMs);
      if (res.destroyed) return true;
      writeEvent(res, event.data);
    }
    const end = script.stream.end ?? 'hold';
    if (end === 'close') res.end();
    if (end === 'drop') res.socket?.destroy();
    return true;
  }
  if (script.status === undefined && script.body === undefined) return false;
  sendAnswer(res, { status: script.status ?? 200, body: script.body });
  return true;
}

/** The account a request came from, as the log records it: see LoggedRequest.account. */
function accountOfRequest(state: StandinState, rawPath: string, token: string | null, rawBody: string): string | null {
  if (token) return state.accounts.accountOfSession(token)?.email ?? null;
  if (!rawPath.startsWith(SIGN_IN_PREFIX)) return null;
  let fields: unknown;
  try {
    fields = JSON.parse(rawBody);
  } catch {
    return null;
  }
  const { refreshToken, email } = (typeof fields === 'object' && fields !== null ? fields : {}) as Record<string, unknown>;
  if (typeof refreshToken === 'string') return state.accounts.emailOfRefreshToken(refreshToken);
  return typeof email === 'string' ? email.trim() : null;
}

function worldHeader(req: IncomingMessage): string | undefined {
  const value = req.headers[WORLD_HEADER];
  return Array.isArray(value) ? value[0] : value;
}

async function handle(worlds: Worlds, router: Router, req: IncomingMessage, res: ServerResponse): Promise<void> {
  const method = req.method ?? 'GET';
  const rawUrl = req.url ?? '/';
  const [rawPath, rawQuery = ''] = rawUrl.split(/\?(.*)/s, 2);
  applyCors(req, res);
  const rawBytes = await readRawBody(req);
  const rawBody = rawBytes.toString('utf8');
  const multipart = /^multipart\//i.test(req.headers['content-type'] ?? '');
  const worldId = worldHeader(req);
  const state = worlds.find(worldId);
  if (!state) {
    // A late call of a test that has ended must never land in another world.
    sendAnswer(res, { status: 410, body: { error: `No stand-in world ${worldId}: it was deleted or never made` } });
    return;
  }
  state.track(res);
  const token = bearerToken(req);
  if (isRecorded(rawPath)) {
    const entry: LoggedRequest = {
      method,
      url: rawUrl,
      headers: req.headers,
      body: rawBody,
      account: accountOfRequest(state, rawPath, token, rawBody),
      at: new Date().toISOString(),
    };
    state.log.push(entry);
    res.once('finish', () => {
      entry.answeredAt = new Date().toISOString();
    });
  }
  if (method === 'OPTIONS') {
    res.writeHead(204);
    res.end();
    return;
  }
  const script = isRecorded(rawPath) ? state.scripts.take(method, rawUrl) : null;
  if (script && (await playScript(script, res))) return;

  try {
    const match = router.match(method, rawPath);
    if (!match) throw new ServiceError(404, `No route for ${method} ${rawPath}`);
    const account = token ? state.accounts.accountOfSession(token) : null;
    if (match.route.access === 'signed-in' && !account) throw new ServiceError(401, 'Not signed in');
    const result = await match.route.handle({
      req,
      res,
      params: match.params,
      query: new URLSearchParams(rawQuery),
      body: multipart ? undefined : parseJsonBody(rawBody),
      rawBody: rawBytes,
      account,
      db: state.db,
      standin: state,
      worlds,
    });
    if (result !== 'streamed') sendAnswer(res, result);
  } catch (error) {
    if (error instanceof ServiceError) sendAnswer(res, { status: error.status, body: { error: error.message } });
    else sendAnswer(res, { status: 500, body: { error: error instanceof Error ? error.message : String(error) } });
  }
}

function listen(server: Server, port: number): Promise<number> {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, HOST, () => resolve((server.address() as AddressInfo).port));
  });
}

/** Starts the stand-in service on loopback. */
export async function startStandin(options: StandinOptions = {}): Promise<Standin> {
  const worlds = new Worlds(options.progressStepMs ?? 150);
  const router = new Router();
  for (const family of families) router.add(family.routes);
  const server = createServer((req, res) => {
    handle(worlds, router, req, res).catch((error: unknown) => {
      if (!res.headersSent) sendAnswer(res, { status: 500, body: { error: String(error) } });
    });
  });
  const port = await listen(server, options.port ?? 8787);
  return {
    origin: `http://${HOST}:${port}`,
    state: worlds.default,
    worlds,
    close: () =>
      new Promise<void>((resolve) => {
        worlds.closeAll();
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}
