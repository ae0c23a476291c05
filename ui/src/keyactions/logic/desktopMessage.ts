// One message of the bridge's desktop feed turned into a press_keys request. Only "keys"
// messages press anything; the five fields go on as the message has them (the native side
// refuses unknown keys, clamps the timing and fails a call that lacks a field).

export interface DesktopKeyPress {
  combo: unknown;
  holdMs: unknown;
  repeat: unknown;
  gapMs: unknown;
  /** The empty text when the message names no program: press_keys wants a text. */
  targetProcess: unknown;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The press the message asks for, or null: not JSON, not an object, or not of type "keys". */
export function desktopKeyPress(data: string): DesktopKeyPress | null {
  let message: unknown;
  try {
    message = JSON.parse(data);
  } catch {
    return null;
  }
  if (!isObject(message) || message.type !== 'keys') return null;
  const { combo, holdMs, repeat, gapMs, targetProcess } = message;
  return { combo, holdMs, repeat, gapMs, targetProcess: targetProcess === null ? '' : targetProcess };
}
