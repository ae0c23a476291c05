// One message of the bridge's desktop feed turned into a press_keys request. Only "keys"
// messages press anything; the five fields go on as the message has them (the native side
// refuses unknown keys, clamps the timing and fails a call that lacks a field).

const PRESS_FIELDS = ['combo', 'holdMs', 'repeat', 'gapMs', 'targetProcess'] as const;

/** The fields a message has of the five; targetProcess is the empty text when it names no program. */
export type DesktopKeyPress = Partial<Record<(typeof PRESS_FIELDS)[number], unknown>>;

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
  const press: DesktopKeyPress = {};
  for (const field of PRESS_FIELDS) if (Object.hasOwn(message, field)) press[field] = message[field];
  // press_keys wants a text: the empty one says that no program is named.
  if (press.targetProcess === null) press.targetProcess = '';
  return press;
}
