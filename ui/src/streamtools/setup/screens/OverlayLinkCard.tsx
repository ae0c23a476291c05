// The overlay's link with its copy button, and behind "wrong link?" the fallback link that
// goes to the overlay server directly.
import { useState } from 'react';
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { CopyByHand } from '../../screenKit/CopyByHand';
import '../../screenKit/screenTexts';
import { CopyLinkButton } from './CopyLinkButton';
import { linkRow } from './linkRow';
import { buttonStyle, Card, linkBoxStyle, textStyle, titleStyle } from './ScreenBits';
import { useCopy } from './useCopy';

export const LINK_COPIED_MS = 1_800;

type Props = { sceneUrl: string; directSceneUrl: string; shown: (url: string) => string; flash: (message: string) => void };

export function OverlayLinkCard({ sceneUrl, directSceneUrl, shown, flash }: Props) {
  const t = useTranslator();
  const [directOpen, setDirectOpen] = useState(false);
  const link = useCopy(LINK_COPIED_MS, flash);
  const hasDirect = directSceneUrl !== '' && directSceneUrl !== sceneUrl;
  return (
    <Card label={t('cnHeading')}>
      <h2 style={{ ...titleStyle, fontSize: 18 }}>{t('cnHeading')}</h2>
      <p style={textStyle}>{t('cnText')}</p>
      <div style={linkRow}>
        <code data-scene-url style={linkBoxStyle}>{shown(sceneUrl)}</code>
        <CopyLinkButton copy={link} url={sceneUrl} label={t('cnCopyLink')} />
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
              <div style={linkRow}>
                <code data-direct-url style={linkBoxStyle}>{shown(directSceneUrl)}</code>
                <CopyLinkButton copy={link} url={directSceneUrl} label={t('cnCopyLink')} />
              </div>
              {link.failed === directSceneUrl && <CopyByHand text={directSceneUrl} />}
            </>
          )}
        </>
      )}
    </Card>
  );
}
