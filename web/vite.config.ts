/// <reference types="vitest/config" />
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, relative } from 'node:path';
import { defineConfig, loadEnv, type Plugin } from 'vite';
import react from '@vitejs/plugin-react';

// Outside services the page reaches through an SDK of ours: the product build
// gets the hosted vendor's, every other mode (stand-in, development, test) the
// local stand-in, so the product bundle never contains a stand-in.
function outsideServiceSeams(): Plugin {
  const seams: Record<string, string> = {
    '@brambleworth/auth-sdk': 'foundation/auth/{side}/authSdk.tsx',
    '@brambleworth/analytics': 'app/{side}/AnalyticsProvider.tsx',
  };
  return {
    name: 'brambleworth-outside-service-seams',
    config: (_config, { mode }) => {
      const side = mode === 'production' ? 'product' : 'standin';
      const alias = Object.fromEntries(
        Object.entries(seams).map(([name, file]) => [name, `${import.meta.dirname}/${file.replace('{side}', side)}`]),
      );
      return { resolve: { alias } };
    },
  };
}

// Pages of the page's own origin that only the stand-in build carries: the
// content preview's same-origin fixtures, one of them a refused frame.
function standinPublicFiles(): Plugin {
  return {
    name: 'brambleworth-standin-public-files',
    config: (_config, { mode }) => ({ publicDir: mode === 'production' ? false : `${import.meta.dirname}/standin/public` }),
  };
}

/** Where the product build writes the files that the shell embeds. */
export const PRODUCT_DIST_DIR = `${import.meta.dirname}/../dist`;

/** Where the product build records its entry chunk, beside the build's other products rather than in dist/ (which is embedded). */
export const ENTRY_CHUNK_STATS = `${import.meta.dirname}/../build/entry-chunk.json`;

// Records the product build's entry chunk, its file name and its modules with
// their rendered sizes, for the entry budget check (scripts/checkEntryBudget.ts),
// which measures the file itself as written to dist/.
function entryChunkStats(): Plugin {
  return {
    name: 'brambleworth-entry-chunk-stats',
    apply: (_config, { mode }) => mode === 'production',
    generateBundle(_options, bundle) {
      const entry = Object.values(bundle).find((output) => output.type === 'chunk' && output.isEntry);
      if (!entry || entry.type !== 'chunk') return;
      const modules = Object.entries(entry.modules)
        .map(([id, module]) => ({ id: relative(import.meta.dirname, id), renderedLength: module.renderedLength }))
        .sort((a, b) => b.renderedLength - a.renderedLength);
      mkdirSync(dirname(ENTRY_CHUNK_STATS), { recursive: true });
      writeFileSync(ENTRY_CHUNK_STATS, JSON.stringify({ file: entry.fileName, modules }, null, 1));
    },
  };
}

// The shell embeds ../dist; the stand-in build goes elsewhere (see package.json).
export default defineConfig({
  root: import.meta.dirname,
  plugins: [react(), outsideServiceSeams(), standinPublicFiles(), entryChunkStats()],
  build: {
    outDir: PRODUCT_DIST_DIR,
    emptyOutDir: true,
    assetsDir: 'assets',
  },
  server: { port: 5173, strictPort: true },
  test: {
    globals: true,
    environment: 'jsdom',
    setupFiles: ['./test/setup.ts'],
    include: ['{app,foundation,spaces,workspace,home,account,standin,test}/**/*.test.{ts,tsx}'],
    css: false,
    // The header's tests drive MUI menus through user-event, which takes a few seconds on a busy machine.
    testTimeout: 20_000,
    // Set-up hooks that import the whole store or start the stand-in need the same on a busy machine.
    hookTimeout: 20_000,
    // Unit tests read the stand-in settings (loopback service), as the local demo does.
    env: loadEnv('standin', import.meta.dirname, 'VITE_'),
  },
});
