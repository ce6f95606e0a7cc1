/// <reference types="vitest/config" />
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';

// The shell embeds ../dist; the stand-in build goes elsewhere (see package.json).
export default defineConfig({
  root: __dirname,
  plugins: [react()],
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
    include: ['{foundation,spaces,workspace,home,account,standin}/**/*.test.{ts,tsx}'],
    css: false,
  },
});
