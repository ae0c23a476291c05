// The overlay's connection: its link and the fallback link, the security token, the local
// network switch with its links, the content language and the per-stream counter reset.
// While the token is hidden it is hidden in every link shown; copying copies the whole link.
import { useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { useToolScreen } from '../../screenKit/useToolScreen';
import '../../screenKit/screenTexts';
import { maskLinkToken, maskToken } from '../logic/tokenMask';
import { ContentLanguageCard, SoundNoteCard } from './ConnectionCards';
import { LanCard } from './LanCard';
import { linkRow } from './linkRow';
import { OverlayLinkCard } from './OverlayLinkCard';
import { Card, linkBoxStyle, PlainButton, textStyle, titleStyle } from './ScreenBits';


export function ConnectionScreen() {
  const { config, sceneUrl, directSceneUrl, network, editConfig, flash } = useToolScreen('config', 'sceneUrl', 'directSceneUrl', 'network', 'editConfig', 'flash');
  const t = useTranslator();
  const [revealed, setRevealed] = useState(false);
  const shown = (url: string) => (revealed ? url : maskLinkToken(url));

  return (
    <div data-screen-connection style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      <OverlayLinkCard sceneUrl={sceneUrl} directSceneUrl={directSceneUrl} shown={shown} flash={flash} />

      <Card label={t('cnToken')}>
        <h3 style={titleStyle}>{t('cnToken')}</h3>
        <p style={textStyle}>{t('cnTokenText')}</p>
        <div style={linkRow}>
          <code data-token style={linkBoxStyle}>{revealed ? config.token : maskToken(config.token)}</code>
          <PlainButton label={revealed ? t('cnHide') : t('cnShow')} icon={revealed ? 'visibility_off' : 'visibility'}
            onClick={() => setRevealed((r) => !r)} pressed={revealed} />
        </div>
      </Card>

      <LanCard config={config} network={network} editConfig={editConfig} flash={flash} shown={shown} />

      <ContentLanguageCard />
      <SoundNoteCard />
    </div>
  );
}
