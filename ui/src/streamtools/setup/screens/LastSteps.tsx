// The guide's last two steps: the overlay link put into the streaming software (and whether an
// overlay is attached), and a test gift seen arriving.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { CopyByHand } from '../../screenKit/CopyByHand';
import { overlayAttached } from '../logic/setupSteps';
import { PlainButton, textStyle } from './ScreenBits';
import { StepCard } from './StepCard';
import { useCopy } from './useCopy';

export const OVERLAY_COPIED_MS = 1_800;

interface StepPlace {
  n: number;
  done: boolean;
  current: boolean;
}

export function OverlayStep({ sceneUrl, clients, flash, ...step }: StepPlace & { sceneUrl: string; clients: number; flash(message: string): void }) {
  const t = useTranslator();
  const { copied, failed, copy } = useCopy(OVERLAY_COPIED_MS, flash);
  return (
    <StepCard {...step} title={t('suStep3')} text={t('suStep3Text')}>
      <div style={{ display: 'flex', gap: 12, alignItems: 'center', flexWrap: 'wrap' }}>
        <PlainButton label={copied ? t('wsCopied') : t('wsCopyLink')} icon={copied ? 'check' : 'content_copy'} onClick={() => copy(sceneUrl)} />
        <span data-overlay-status style={{ ...textStyle, color: overlayAttached(clients) ? THEME.good : THEME.dim }}>
          {overlayAttached(clients) ? t('suFound', { n: clients }) : t('suWaiting')}
        </span>
      </div>
      {failed && <CopyByHand text={failed} />}
      <ol style={{ ...textStyle, paddingInlineStart: 20 }}>
        <li>{t('suHowSource')}</li>
        <li>{t('suHowPaste')}</li>
        <li>{t('suHowSize')}</li>
      </ol>
    </StepCard>
  );
}

export function TestStep({ tested, testGift, ...step }: StepPlace & { tested: boolean; testGift(): void }) {
  const t = useTranslator();
  return (
    <StepCard {...step} title={t('suStep4')} text={t('suStep4Text')}>
      <div style={{ display: 'flex', gap: 12, alignItems: 'center', flexWrap: 'wrap' }}>
        <PlainButton label={t('wsTestGift')} icon="card_giftcard" onClick={testGift} />
        <span data-test-status style={{ ...textStyle, color: tested ? THEME.good : THEME.dim }}>
          {tested ? t('suWorked') : t('suWatch')}
        </span>
      </div>
    </StepCard>
  );
}
