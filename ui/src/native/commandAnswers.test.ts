import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';

import { COMMAND_ANSWER_SCHEMAS } from './commandAnswers';
import type { z } from './validator';

// The native writers' sample answers as zolvex-answer-samples prints them, one
// {"command","answer"} line each; the CTest test "ui_answer_contract" names the file.
const samplesPath = process.env.ZL_ANSWER_SAMPLES_JSON;
const samples = (samplesPath ? readFileSync(samplesPath, 'utf8').split('\n').filter((line) => line !== '') : []).map(
  (line) => JSON.parse(line) as { command: string; answer: unknown },
);
const schemaOf = (command: string): z.ZodType | undefined =>
  (COMMAND_ANSWER_SCHEMAS as Record<string, z.ZodType>)[command];

type Def = { type: string; innerType?: z.ZodType; shape?: Record<string, z.ZodType>; element?: z.ZodType };
const defOf = (schema: z.ZodType) => (schema as unknown as { _zod: { def: Def } })._zod.def;
const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

// Walks the schema with a value (or none): every object member the schema
// declares goes into `declared` by its path, and into `present` when the value has it.
function members(schema: z.ZodType, value: unknown, path: string, declared: Set<string>, present: Set<string>) {
  const def = defOf(schema);
  if (def.innerType) return members(def.innerType, value, path, declared, present);
  if (def.type === 'object' && def.shape) {
    for (const [key, member] of Object.entries(def.shape)) {
      const at = `${path}.${key}`;
      declared.add(at);
      const has = isRecord(value) && key in value;
      if (has) present.add(at);
      members(member, has ? value[key] : undefined, at, declared, present);
    }
  } else if (def.type === 'array' && def.element) {
    const elements = Array.isArray(value) ? value : [undefined];
    for (const element of elements) members(def.element, element, `${path}[]`, declared, present);
  }
}

describe.skipIf(!samplesPath)('the native answers against the page schemas', () => {
  it('has a sample answer for every command the page maps, and no other', () => {
    const sampled = [...new Set(samples.map((sample) => sample.command))].sort();
    expect(sampled).toEqual(Object.keys(COMMAND_ANSWER_SCHEMAS).sort());
  });

  it.each(samples.map((sample, index) => [sample.command, index] as const))(
    'reads the %s answer (sample %i) with its schema',
    (command, index) => {
      const schema = schemaOf(command);
      expect(schema, `no answer schema for ${command}`).toBeDefined();
      const result = schema!.safeParse(samples[index]!.answer);
      const problems = result.success
        ? []
        : result.error.issues.map((issue) => `${command}: at ${['answer', ...issue.path].join('.')}: ${issue.message}`);
      expect(problems).toEqual([]);
    },
  );

  // A member the page declares (optional ones included) that no sample answer
  // carries is a name the two sides no longer share.
  it.each(Object.keys(COMMAND_ANSWER_SCHEMAS))('finds every member the page reads of %s in its answers', (command) => {
    const declared = new Set<string>();
    const present = new Set<string>();
    for (const sample of samples.filter((s) => s.command === command))
      members(schemaOf(command)!, sample.answer, 'answer', declared, present);
    const missing = [...declared].filter((path) => !present.has(path));
    expect(missing.map((path) => `${command}: no sample answer has ${path}`)).toEqual([]);
  });
});
