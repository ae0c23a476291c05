// A stand-in for fetch in the bridge client's tests: scripted answers, every request recorded.
import { vi } from 'vitest';

export interface SeenRequest {
  url: string;
  method: string;
  headers: Record<string, string>;
  body: unknown;
  cache: RequestCache | undefined;
}

export type ScriptedAnswer = Response | Error | ((request: SeenRequest) => Response | Error);

export const json = (body: unknown, status = 200) =>
  new Response(JSON.stringify(body), { status, headers: { 'content-type': 'application/json' } });
export const empty = (status: number) => new Response(null, { status });

/** Replaces fetch; each call takes the next scripted answer (the last one repeats). */
export function fakeFetch(...answers: ScriptedAnswer[]) {
  const seen: SeenRequest[] = [];
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string, init: RequestInit = {}) => {
      const request: SeenRequest = {
        url,
        method: init.method ?? 'GET',
        headers: Object.fromEntries(new Headers(init.headers).entries()),
        body: init.body,
        cache: init.cache,
      };
      seen.push(request);
      const scripted = answers.length > 1 ? answers.shift()! : answers[0];
      const answer = typeof scripted === 'function' ? scripted(request) : scripted;
      if (answer instanceof Error) throw answer;
      return answer;
    }),
  );
  return seen;
}
