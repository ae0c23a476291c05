import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';

import { COMMAND_ARGUMENT_KEYS } from './commands';

// The native table as zolvex-command-table prints it (name → argument keys);
// the CTest test "ui_command_map" names the file. Without it there is nothing to compare.
const tablePath = process.env.ZL_COMMAND_TABLE_JSON;
const native = (tablePath ? JSON.parse(readFileSync(tablePath, 'utf8')) : {}) as Record<string, string[]>;

describe.skipIf(!tablePath)('the command map', () => {
  it('names the same commands as the native table', () => {
    expect(Object.keys(native).length).toBeGreaterThan(0);
    expect(Object.keys(COMMAND_ARGUMENT_KEYS).sort()).toEqual(Object.keys(native).sort());
  });

  it.each(Object.keys(native))('gives %s the argument keys the native table decodes', (name) => {
    expect(COMMAND_ARGUMENT_KEYS[name as keyof typeof COMMAND_ARGUMENT_KEYS]).toEqual(native[name]);
  });
});
