// Size texts of the game screens. Decimal units (1 GB = 1,000,000,000 bytes); the unit names
// are not translated.

/** A number of gigabytes as "500 KB", "5.0 MB", "500 MB" or "1.2 GB". */
export function formatGigabytes(gigabytes: number): string {
  if (!Number.isFinite(gigabytes) || gigabytes <= 0) return '0 KB';
  const megabytes = gigabytes * 1000;
  if (megabytes < 1) return `${Math.max(1, Math.round(megabytes * 1000))} KB`;
  if (megabytes < 10) return `${megabytes.toFixed(1)} MB`;
  if (gigabytes < 1) return `${Math.round(megabytes)} MB`;
  return `${gigabytes.toFixed(1)} GB`;
}

/** A byte count in the units of formatGigabytes; a negative count shows as none. */
export function formatBytes(bytes: number): string {
  return formatGigabytes(Math.max(bytes, 0) / 1e9);
}
