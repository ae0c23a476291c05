// The overlay's connection: its link and the fallback link, the security token, the local
// network switch with its links, the content language and the per-stream counter reset.
// While the token is hidden it is hidden in every link shown; copying copies the whole link.
import { useState } from 'react';
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { useToolScreen } from '../../screenKit/useToolScreen';
import '../../screenKit/screenTexts';
import { maskLinkToken, maskToken } from '../logic/tokenMask';
import { ContentLanguageCard, SettingRow, SoundNoteCard } from './ConnectionCards';
import { buttonStyle, Card, linkBoxStyle, PlainButton, textStyle, titleStyle } from './ScreenBits';
import { CopyByHand } from '../../screenKit/CopyByHand';
import { useCopy } from './useCopy';

export const LINK_COPIED_MS = 1_800;
export const LAN_COPIED_MS = 1_600;

export function ConnectionScreen() {
  const { config, sceneUrl, directSceneUrl, network, editConfig, flash } = useToolScreen('config', 'sceneUrl', 'directSceneUrl', 'network', 'editConfig', 'flash');
  const t = useTranslator();
  const [revealed, setRevealed] = useState(false);
  const [directOpen, setDirectOpen] = useState(false);
  const link = useCopy(LINK_COPIED_MS, flash);
  const lan = useCopy(LAN_COPIED_MS, flash);
  const shown = (url: string) => (revealed ? url : maskLinkToken(url));
  const copyButton = (copy: ReturnType<typeof useCopy>, url: string, label: string) => (
    <PlainButton label={copy.copied === url ? t('wsCopied') : label} icon={copy.copied === url ? 'check' : 'content_copy'} onClick={() => copy.copy(url)} />
  );

  const urls = network?.urls ?? [];
  const lanOn = config.lanAccess;
  const hasDirect = directSceneUrl !== '' && directSceneUrl !== sceneUrl;
  const row = { display: 'flex', gap: 10, alignItems: 'center' } as const;

  return (
    <div data-screen-connection style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      <Card label={t('cnHeading')}>
        <h2 style={{ ...titleStyle, fontSize: 18 }}>{t('cnHeading')}</h2>
        <p style={textStyle}>{t('cnText')}</p>
        <div style={row}>
          <code data-scene-url style={linkBoxStyle}>{shown(sceneUrl)}</code>
          {copyButton(link, sceneUrl, t('cnCopyLink'))}
        </div>
        {link.failed === sceneUrl && <CopyByHand text={sceneUrl} />}
        {hasDirect && (
          <>
            <button type="button" aria-expanded={directOpen} onClick={() => setDirectOpen((open) => !open)}
              style={{ ...buttonStyle, alignSelf: 'flex-start', background: 'transparent' }}>
              <Icon name={directOpen ? 'expand_less' : 'help'} size={17} style={{ color: THEME.dim }} />
              {t('cnWrongLink')}
            </button>
            {directOpen && (
              <>
                <p style={textStyle}>{t('cnWrongLinkText')}</p>
                <div style={row}>
                  <code data-direct-url style={linkBoxStyle}>{shown(directSceneUrl)}</code>
                  {copyButton(link, directSceneUrl, t('cnCopyLink'))}
                </div>
                {link.failed === directSceneUrl && <CopyByHand text={directSceneUrl} />}
              </>
            )}
          </>
        )}
      </Card>

      <Card label={t('cnToken')}>
        <h3 style={titleStyle}>{t('cnToken')}</h3>
        <p style={textStyle}>{t('cnTokenText')}</p>
        <div style={row}>
          <code data-token style={linkBoxStyle}>{revealed ? config.token : maskToken(config.token)}</code>
          <PlainButton label={revealed ? t('cnHide') : t('cnShow')} icon={revealed ? 'visibility_off' : 'visibility'}
            onClick={() => setRevealed((r) => !r)} pressed={revealed} />
        </div>
      </Card>

      <Card label={t('cnLan')} highlighted={lanOn && urls.length > 0}>
        <SettingRow title={t('cnLan')} text={t('cnLanHint')} on={lanOn} onChange={(on) => editConfig({ ...config, lanAccess: on })} />
        {lanOn && (
          <>
            {network?.lanAccess && urls.length === 0 && <p data-no-network style={{ ...textStyle, color: THEME.warn }}>{t('cnNoNetwork')}</p>}
            {urls.map((url) => (
              <div key={url} data-lan-url style={row}>
                <span aria-hidden="true" style={{ flex: 'none', width: 8, height: 8, borderRadius: 4, background: THEME.good }} />
                <code style={linkBoxStyle}>{shown(url)}</code>
                {copyButton(lan, url, t('cnCopy'))}
              </div>
            ))}
            {lan.failed !== null && urls.includes(lan.failed) && <CopyByHand text={lan.failed} />}
            <p style={{ ...textStyle, color: THEME.warn }}>{t('cnLanWarning')}</p>
          </>
        )}
      </Card>

      <ContentLanguageCard />
      <SoundNoteCard />
    </div>
  );
}
