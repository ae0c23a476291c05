// Reading an answer's body at the page's edge: an empty body is no value, anything else must
// be JSON of the shape the callers read, else the call fails as unreadable.
import type { z } from 'zod';
import { OverlayError } from './overlayError';

/** The first place where a value leaves its shape, as "fired.0.effects: …". */
export function shapeFault(shape: z.ZodType, value: unknown): string | null {
  const parsed = shape.safeParse(value);
  if (parsed.success) return null;
  const issue = parsed.error.issues[0];
  return `${issue.path.join('.') || '(answer)'}: ${issue.message}`;
}

/**
 * The body of a 2xx answer checked against its shape: null when the body is empty, the parsed
 * JSON as it came (unknown fields kept) when it fits. A body that is not JSON, or does not fit,
 * fails with an OverlayError keyed errUnreadable that names the path and the first fault.
 */
export async function checkedBody<T>(answer: Response, path: string, shape: z.ZodType): Promise<T> {
  let text: string;
  try {
    text = await answer.text();
  } catch (failure) {
    throw new OverlayError(failure instanceof Error ? failure.message : String(failure), 'errNotRunning');
  }
  let value: unknown = null;
  if (text.trim() !== '') {
    try {
      value = JSON.parse(text);
    } catch {
      throw new OverlayError(`${path} answered something that is not JSON`, 'errUnreadable', answer.status);
    }
  }
  const fault = shapeFault(shape, value);
  if (fault !== null) throw new OverlayError(`${path} answered an unreadable value (${fault})`, 'errUnreadable', answer.status);
  return value as T;
}
