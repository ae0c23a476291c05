import type { InstallManifest } from '../../native/commandCalls';

/** The catalogue fields install_game needs; the rest of the entry is ignored. */
export interface CatalogueDownloadFields {
  id: string;
  name: string;
  version: string;
  executable: string;
  download?: { url?: string; size?: number; sha256?: string } | null;
  patch?: { fromVersion?: string; url?: string; size?: number; sha256?: string } | null;
}

/**
 * The manifest for install_game, built field by field from a catalogue entry:
 * a missing size is 0, a missing digest the empty text, no patch gives null, and no file list.
 */
export function installManifestFrom(entry: CatalogueDownloadFields): InstallManifest {
  const download = entry.download ?? {};
  const patch = entry.patch;
  return {
    id: entry.id,
    name: entry.name,
    version: entry.version,
    executable: entry.executable,
    download: { url: download.url ?? '', size: download.size ?? 0, sha256: download.sha256 ?? '' },
    patch: patch
      ? { fromVersion: patch.fromVersion ?? '', url: patch.url ?? '', size: patch.size ?? 0, sha256: patch.sha256 ?? '' }
      : null,
  };
}
