import { useEffect, useState } from 'react';
import { useTranslator } from '../../i18n/TranslatorContext';
import { getLibraryPath } from '../../native/commandCalls';
import { useFlash } from '../../shared/windowContext';
import { FONT_MONO, THEME } from '../../theme/theme';
import { changeLibrary } from '../logic/libraryChange';
import { SmallButton } from './rows';

export interface LibraryFolderRowProps {
  /** The folder the games area knows, null until it has one. */
  libraryPath: string | null;
  /** Saves the folder and shows it as a toast; failures are passed on. */
  chooseLibrary(path: string): Promise<string | null>;
  /** The folder dialog, else the page's own field; null for a cancel. */
  chooseFolder(title: string, startIn: string | null, okLabel: string): Promise<string | null>;
}

/** The install folder, cut at its start when long, and "Change". */
export function LibraryFolderRow({ libraryPath, chooseLibrary, chooseFolder }: LibraryFolderRowProps) {
  const t = useTranslator();
  const flash = useFlash();
  const [loaded, setLoaded] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const folder = libraryPath ?? loaded;

  useEffect(() => {
    if (libraryPath !== null) return;
    let current = true;
    getLibraryPath()
      .then((path) => current && setLoaded(path))
      .catch(() => undefined);
    return () => void (current = false);
  }, [libraryPath]);

  const change = async () => {
    setBusy(true);
    try {
      await changeLibrary(folder, {
        chooseFolder: (startIn) => chooseFolder(t('stLibrary'), startIn, t('stChange')),
        chooseLibrary,
        showFailure: (text) => flash(text, 'error', THEME.bad),
      });
    } finally {
      setBusy(false);
    }
  };

  return (
    <div style={{ display: 'flex', alignItems: 'center', gap: 10, minWidth: 0 }}>
      <span
        data-library-folder
        title={folder ?? undefined}
        style={{
          fontFamily: FONT_MONO, fontSize: 12, color: THEME.dim, maxWidth: 320, overflow: 'hidden', whiteSpace: 'nowrap',
          textOverflow: 'ellipsis', direction: 'rtl', textAlign: 'start', userSelect: 'text',
        }}
      >
        {/* The path stays left to right; the box's right-to-left direction puts the ellipsis at its start. */}
        <bdi dir="ltr">{folder ?? '…'}</bdi>
      </span>
      <SmallButton label={t('stChange')} icon="folder" disabled={busy} action={() => void change()} />
    </div>
  );
}
