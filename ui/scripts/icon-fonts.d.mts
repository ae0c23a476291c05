import type { Plugin } from 'vite';

export const START_FONT: string;
export const LATER_FONT: string;
export const START_NAMES_MARK: string;
export function iconFonts(options: { root: string; startEntry: string }): Plugin[];
