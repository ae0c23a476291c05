// The presets screen: the packs and the game profiles, those that suit the chosen path first.
import { useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { STORAGE_KEYS } from '../../../shared/storageKeys';
import { readStored } from '../../../shared/storage';
import { THEME } from '../../../theme/theme';
import { useToolScreen } from '../../screenKit/useToolScreen';
import '../../screenKit/screenTexts';
import { GAME_PROFILE_PACKS } from '../logic/gameProfiles';
import type { PresetPack } from '../logic/packBuilders';
import { PRESET_PACKS } from '../logic/presetPacks';
import { orderForPath, pathOf, suitsPath } from '../logic/streamerPaths';
import { PackCard } from './PackCard';

export function PresetsScreen() {
  const { config, editConfig, selectScreen, flash } = useToolScreen('config', 'editConfig', 'selectScreen', 'flash');
  const t = useTranslator();
  const [path] = useState(() => pathOf(readStored(STORAGE_KEYS.streamToolsRole)));
  const section = (title: string, text: string | null, packs: readonly PresetPack[]) => (
    <section aria-label={title} style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <h2 style={{ margin: '8px 0 0', fontSize: 16, color: THEME.text }}>{title}</h2>
      {text && <p style={{ margin: 0, fontSize: 13, color: THEME.dim, lineHeight: 1.5 }}>{text}</p>}
      <div style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(300px, 1fr))', gap: 12 }}>
        {orderForPath(packs, path).map((pack) => (
          <PackCard key={pack.id} pack={pack} suits={suitsPath(pack, path)} config={config} editConfig={editConfig} flash={flash} />
        ))}
      </div>
    </section>
  );
  return (
    <div data-screen-presets style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      <header style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
        <h2 style={{ margin: 0, fontSize: 20, color: THEME.text }}>{t('psHeading')}</h2>
        <p style={{ margin: 0, fontSize: 13, color: THEME.dim, lineHeight: 1.5 }}>{t('psIntro')}</p>
        {path && (
          <p style={{ margin: 0, fontSize: 13, color: THEME.text, display: 'flex', alignItems: 'center', gap: 10 }}>
            {t('psBecause', { role: t(path.title) })}
            <button type="button" onClick={() => selectScreen('setup')}
              style={{ height: 28, padding: '0 10px', borderRadius: 8, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text, fontSize: 12, fontWeight: 700, cursor: 'pointer' }}>
              {t('psChange')}
            </button>
          </p>
        )}
      </header>
      {section(t('psPacks'), null, PRESET_PACKS)}
      {section(t('psProfiles'), t('psProfilesText'), GAME_PROFILE_PACKS)}
    </div>
  );
}
