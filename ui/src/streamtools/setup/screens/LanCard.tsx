// The local network switch and, while it is on, the links other devices on the network use.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import type { OverlayConfig } from '../../config';
import { CopyByHand } from '../../screenKit/CopyByHand';
import '../../screenKit/screenTexts';
import type { ToolScreenView } from '../../screenKit/useToolScreen';
import { SettingRow } from './ConnectionCards';
import { CopyLinkButton } from './CopyLinkButton';
import { linkRow } from './linkRow';
import { Card, linkBoxStyle, textStyle } from './ScreenBits';
import { useCopy } from './useCopy';

export const LAN_COPIED_MS = 1_600;

type Props = Pick<ToolScreenView, 'network' | 'editConfig' | 'flash'> & { config: OverlayConfig; shown: (url: string) => string };

export function LanCard({ config, network, editConfig, flash, shown }: Props) {
  const t = useTranslator();
  const lan = useCopy(LAN_COPIED_MS, flash);
  const urls = network?.urls ?? [];
  const lanOn = config.lanAccess;
  return (
    <Card label={t('cnLan')} highlighted={lanOn && urls.length > 0}>
      <SettingRow title={t('cnLan')} text={t('cnLanHint')} on={lanOn} onChange={(on) => editConfig({ ...config, lanAccess: on })} />
      {lanOn && (
        <>
          {network?.lanAccess && urls.length === 0 && <p data-no-network style={{ ...textStyle, color: THEME.warn }}>{t('cnNoNetwork')}</p>}
          {urls.map((url) => (
            <div key={url} data-lan-url style={linkRow}>
              <span aria-hidden="true" style={{ flex: 'none', width: 8, height: 8, borderRadius: 4, background: THEME.good }} />
              <code style={linkBoxStyle}>{shown(url)}</code>
              <CopyLinkButton copy={lan} url={url} label={t('cnCopy')} />
            </div>
          ))}
          {lan.failed !== null && urls.includes(lan.failed) && <CopyByHand text={lan.failed} />}
          <p style={{ ...textStyle, color: THEME.warn }}>{t('cnLanWarning')}</p>
        </>
      )}
    </Card>
  );
}
