import { afterAll, beforeAll } from 'vitest';
import { standin } from './standinControl';
import { disconnectBrowser } from './world';

// The files that work in the stand-in's default world share it with the
// other files of their shard, and which files share one changes as files are
// added. Each file starts from the sample data with no scripted answers, so a
// script or a change left by the file before cannot reach it (a failing
// profile write left behind, for one, refuses the next sign-in). Tests that
// open their pages with openApp or newWorld work in worlds of their own.
beforeAll(async () => {
  await standin.reset();
});

afterAll(disconnectBrowser);
