/// <reference types="vitest/config" />
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';

export default defineConfig({
  plugins: [react()],
  // Every asset stays a file of its own: the shell serves each one by path.
  build: { assetsInlineLimit: 0 },
  // The development address the shell loads in development builds.
  server: { host: 'localhost', port: 5174, strictPort: true },
  test: {
    environment: 'happy-dom',
    include: ['src/**/*.test.{ts,tsx}'],
    globals: true,
  },
});
