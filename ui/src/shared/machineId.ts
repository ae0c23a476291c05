import { machineFingerprint } from '../native/commandCalls';
import { STORAGE_KEYS } from './storageKeys';
import { readStored, writeStored } from './storage';

let found: Promise<string> | null = null;

/** The machine id stored by an earlier lookup, or null. */
export function storedMachineId(): string | null {
  return readStored(STORAGE_KEYS.machineId);
}

/** A random version-4 UUID in its 36-character form (also without a secure context). */
export function randomUuid(): string {
  const bytes = new Uint8Array(16);
  crypto.getRandomValues(bytes);
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

async function lookUp(): Promise<string> {
  const fingerprint = await machineFingerprint().catch(() => null);
  const id = fingerprint || storedMachineId() || randomUuid();
  writeStored(STORAGE_KEYS.machineId, id);
  return id;
}

/**
 * The machine id: the native fingerprint, else the stored id, else a new UUID.
 * It is stored, and found only once in the page's lifetime.
 */
export function machineId(): Promise<string> {
  found ??= lookUp();
  return found;
}
