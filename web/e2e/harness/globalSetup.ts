import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { createServer } from 'vite';
import type { TestProject } from 'vitest/node';
import { startStandin } from '../../standin/server';
import { CHROMIUM_ARGS, CHROMIUM_PATH } from './chromium';
import { PAGE_ORIGIN, startPageServer } from './pageServer';

export const FIXTURE_PORT = 5180;

declare module 'vitest' {
  export interface ProvidedContext {
    browserEndpoint: string;
    pageOrigin: string;
    standinOrigin: string;
    fixtureOrigin: string;
    pageServerKind: string;
  }
}

const webRoot = join(dirname(fileURLToPath(import.meta.url)), '../..');
const repoRoot = join(webRoot, '..');

/**
 * Starts what every browser test talks to: the stand-in service on the port
 * the stand-in build calls (8787), the page server on 9527, a Vite server for
 * the few pages that mount one shared component alone, and Debian's chromium.
 */
export default async function setup(project: TestProject) {
  const standin = await startStandin({ port: 8787, progressStepMs: 50 });
  const pageServer = await startPageServer(repoRoot);
  const fixtures = await createServer({
    configFile: join(webRoot, 'vite.config.ts'),
    root: join(webRoot, 'e2e/fixtures'),
    envDir: webRoot,
    mode: 'standin',
    logLevel: 'warn',
    server: { port: FIXTURE_PORT, strictPort: true, host: '127.0.0.1', fs: { allow: [webRoot] } },
  });
  await fixtures.listen();
  const browser = await chromium.launchServer({ executablePath: CHROMIUM_PATH, headless: true, args: CHROMIUM_ARGS });

  project.provide('browserEndpoint', browser.wsEndpoint());
  project.provide('pageOrigin', PAGE_ORIGIN);
  project.provide('standinOrigin', standin.origin);
  project.provide('fixtureOrigin', `http://127.0.0.1:${FIXTURE_PORT}`);
  project.provide('pageServerKind', pageServer.kind);

  return async () => {
    await browser.close();
    await fixtures.close();
    await pageServer.stop();
    await standin.close();
  };
}
