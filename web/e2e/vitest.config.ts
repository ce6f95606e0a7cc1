import { defineConfig } from 'vitest/config';

// The browser tests: one run of the stand-in service, the page server and
// chromium for all files, so the files run one after another.
export default defineConfig({
  root: import.meta.dirname,
  // Vitest keeps its cache under the root's node_modules; with the root in
  // e2e/ that would create e2e/node_modules on a fresh checkout, after the
  // front end was built, and the run command would take e2e/ as changed.
  cacheDir: '../node_modules/.vite/e2e',
  test: {
    include: ['**/*.e2e.ts'],
    environment: 'node',
    globalSetup: ['./harness/globalSetup.ts'],
    setupFiles: ['./harness/fileSetup.ts'],
    fileParallelism: false,
    testTimeout: 30_000,
    // A poll waits for a condition (a debounced request, an answer drawn); on
    // a busy machine that takes longer than the default second.
    expect: { poll: { timeout: 10_000 } },
    hookTimeout: 60_000,
  },
});
