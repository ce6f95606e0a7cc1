import { beforeAll } from 'vitest';
import { standin } from './standinControl';

// The files of a shard share one stand-in, and which files share one changes
// as files are added. Each file starts from the sample data with no scripted
// answers, so a script or a change left by the file before cannot reach it
// (a failing profile write left behind, for one, refuses the next sign-in).
beforeAll(async () => {
  await standin.reset();
});
