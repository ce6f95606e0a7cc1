import { defineConfig } from 'vitest/config';

// The browser tests: one run of the stand-in service, the page server and
// chromium for all files, so the files run one after another.
export default defineConfig({
  root: import.meta.dirname,
  test: {
    include: ['**/*.e2e.ts'],
    environment: 'node',
    globalSetup: ['./harness/globalSetup.ts'],
    fileParallelism: false,
    testTimeout: 30_000,
    // A poll waits for a condition (a debounced request, an answer drawn); on
    // a busy machine that takes longer than the default second.
    expect: { poll: { timeout: 10_000 } },
    hookTimeout: 60_000,
  },
});
