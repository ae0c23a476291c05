// Units shown to the user: sizes in decimal units (1 GB = 1,000,000,000 bytes), speeds in
// units of 1024, durations without a blank; the unit names are not translated.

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

/** Bytes per second in units of 1024: "1023 B/s", "922 KB/s", "0.9 MB/s", "12 MB/s". */
export function formatSpeed(bytesPerSecond: number): string {
  const n = Number.isFinite(bytesPerSecond) ? Math.max(bytesPerSecond, 0) : 0;
  if (n < 1024) return `${Math.round(n)} B/s`;
  if (n < 1024 * 1024 * 0.9) return `${Math.round(n / 1024)} KB/s`;
  const megabytes = n / 1_048_576;
  return `${megabytes < 10 ? megabytes.toFixed(1) : Math.round(megabytes)} MB/s`;
}

/** A duration without a blank between number and unit: "45s", "3m 20s", "12m", "1h 5m". */
export function formatDuration(seconds: number): string {
  if (!Number.isFinite(seconds)) return '0s';
  const n = Math.max(0, Math.round(seconds));
  if (n < 60) return `${n}s`;
  if (n < 600) return n % 60 === 0 ? `${Math.floor(n / 60)}m` : `${Math.floor(n / 60)}m ${n % 60}s`;
  const minutes = Math.round(n / 60);
  if (minutes < 60) return `${minutes}m`;
  return minutes % 60 === 0 ? `${Math.floor(minutes / 60)}h` : `${Math.floor(minutes / 60)}h ${minutes % 60}m`;
}
