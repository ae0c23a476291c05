import type { Plugin } from 'vite';

export function reencodeFonts(): Plugin;
