/// <reference types="vitest/config" />
import { resolve } from 'node:path';
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { PORTS } from './e2e/ports.mjs';
import { iconFonts } from './scripts/icon-fonts.mjs';
import { reencodeFonts } from './scripts/reencode-fonts.mjs';

// `vite build` is the shipped page (dist/, hosts from VITE_ZL_*_HOST, which the CMake
// build sets). `vite build --mode e2e` is the test build (dist-e2e/): the same page
// plus harness.html, with the hosts pointed at the loopback fakes of e2e/ports.mjs.
const pages = (e2e: boolean): Record<string, string> => ({
  index: resolve(import.meta.dirname, 'index.html'),
  ...(e2e ? { harness: resolve(import.meta.dirname, 'harness.html') } : {}),
});

export default defineConfig(({ mode }) => {
  const e2e = mode === 'e2e';
  return {
    // The built page's text fonts are written again smaller (same glyphs and metrics); the two
    // icon fonts are cut from the chunks (the start's icons and the later screens').
    plugins: [react(), reencodeFonts(), iconFonts({ root: import.meta.dirname, startEntry: pages(false).index })],
    // Every file of the page comes from the build (the icon fonts too): no public folder.
    publicDir: false,
    define: {
      __ZL_E2E_PORTS__: e2e ? JSON.stringify({ backend: PORTS.backend, gameHost: PORTS.gameHost, site: PORTS.site }) : 'null',
    },
    build: {
      // Every asset stays a file of its own: the shell serves each one by path.
      assetsInlineLimit: 0,
      outDir: e2e ? 'dist-e2e' : 'dist',
      rollupOptions: {
        input: pages(e2e),
      },
    },
    // The development address the shell loads in development builds.
    server: { host: 'localhost', port: 5174, strictPort: true },
    test: {
      environment: 'happy-dom',
      include: ['src/**/*.test.{ts,tsx}'],
      globals: true,
    },
  };
});
