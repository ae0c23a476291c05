import { describe, expect, it } from 'vitest';
import { installManifestFrom } from './installManifest';

describe('installManifestFrom', () => {
  const entry = { id: 'orbit', name: 'Orbit', version: '1.2.0', executable: 'Orbit.exe' };

  it('fills what the catalogue left out and carries no file list', () => {
    const manifest = installManifestFrom({ ...entry, download: { url: 'https://cdn/orbit.zip' }, files: { url: 'x' } } as never);
    expect(manifest).toEqual({
      ...entry,
      download: { url: 'https://cdn/orbit.zip', size: 0, sha256: '' },
      patch: null,
    });
  });

  it('copies a patch field by field', () => {
    const manifest = installManifestFrom({
      ...entry,
      download: { url: 'u', size: 10, sha256: 'aa' },
      patch: { fromVersion: '1.1.0', url: 'p', size: 3, extra: true } as never,
    });
    expect(manifest.download).toEqual({ url: 'u', size: 10, sha256: 'aa' });
    expect(manifest.patch).toEqual({ fromVersion: '1.1.0', url: 'p', size: 3, sha256: '' });
  });
});
