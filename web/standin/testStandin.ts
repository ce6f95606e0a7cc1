import { afterAll, beforeAll, beforeEach } from 'vitest';
import { startStandin, type Standin } from './server';

/**
 * The stand-in on a free port for one test file, with its sample data back
 * before every test. Read `standin` inside tests and hooks: it is there once
 * the file's set-up has run.
 */
export function standinForTests(): { readonly standin: Standin } {
  let standin: Standin | undefined;
  beforeAll(async () => {
    standin = await startStandin({ port: 0, progressStepMs: 5 });
  });
  afterAll(() => standin?.close());
  beforeEach(() => standin?.state.reset());
  return {
    get standin() {
      if (!standin) throw new Error('the stand-in starts in the test file set-up');
      return standin;
    },
  };
}
