import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { startStaticPageServer } from './staticPageServer';

export const PAGE_PORT = 9527;
export const PAGE_ORIGIN = `http://localhost:${PAGE_PORT}`;

export interface PageServer {
  kind: 'native' | 'static';
  stop(): Promise<void>;
}

async function waitUntilServing(origin: string, child: ChildProcess, timeoutMs: number): Promise<void> {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (child.exitCode !== null) throw new Error(`The page server exited with code ${child.exitCode}`);
    try {
      const answer = await fetch(origin);
      if (answer.ok) return;
    } catch {
      // Not listening yet.
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`The page server did not answer on ${origin} within ${timeoutMs} ms`);
}

/**
 * The desktop shell's own executable, built with the stand-in front end
 * embedded: it opens its window (on the X display the test run provides) and
 * serves the page on port 9527. E2E_PAGE_SERVER_EXECUTABLE names another
 * build of it; E2E_PAGE_SERVER=static serves the same front end from Node
 * instead, for working on the tests without a native build.
 */
export async function startPageServer(repoRoot: string): Promise<PageServer> {
  if (process.env.E2E_PAGE_SERVER === 'static') {
    const server = await startStaticPageServer(join(repoRoot, 'build/dist-standin'), PAGE_PORT);
    return { kind: 'static', stop: () => new Promise((resolve) => server.close(() => resolve())) };
  }
  const executable = process.env.E2E_PAGE_SERVER_EXECUTABLE ?? join(repoRoot, 'build/brambleworth-standin');
  if (!existsSync(executable)) {
    throw new Error(`${executable} is missing: build it with cmake -DBRAMBLEWORTH_STANDIN_DIR=<repo>/build/dist-standin`);
  }
  const child = spawn(executable, [], { stdio: ['ignore', 'inherit', 'inherit'] });
  await waitUntilServing(PAGE_ORIGIN, child, 30_000);
  return {
    kind: 'native',
    stop: () =>
      new Promise((resolve) => {
        if (child.exitCode !== null) return resolve();
        child.once('exit', () => resolve());
        child.kill('SIGTERM');
      }),
  };
}
