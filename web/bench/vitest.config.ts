import { defineConfig } from 'vitest/config';

// Benchmarks of the front end (bench/spaces-list/run.sh runs them): their own
// command, never part of the test run.
export default defineConfig({
  root: import.meta.dirname,
  test: {
    environment: 'jsdom',
    benchmark: { include: ['*.bench.ts'] },
  },
});
