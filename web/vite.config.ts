/// <reference types="vitest/config" />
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

// The shell embeds ../dist; the stand-in build goes elsewhere (see package.json).
export default defineConfig({
  root: import.meta.dirname,
  plugins: [react(), outsideServiceSeams()],
  build: {
    outDir: '../dist',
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
    // Unit tests read the stand-in settings (loopback service), as the local demo does.
    env: loadEnv('standin', import.meta.dirname, 'VITE_'),
  },
});
