// What the workspace shows in place of its screens when the stored setup failed the check:
// where it first failed, "Try again", and "Start from a fresh setup", which writes over the
// stored record only on a second press within a few seconds.
import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import type { Translate } from '../../../i18n/translator';
import { THEME } from '../../../theme/theme';
import { errorText } from '../../bridge';
import type { RefusedPlace } from '../../config';
import { useToolsActions } from '../../screenKit/toolsActions';
import '../../screenKit/screenTexts';

export const FRESH_ARMED_MS = 6_000;

/** The refused place in the streamer's words. */
export function placeText(t: Translate, place: RefusedPlace): string {
  if (place.kind === 'rule') return t('rsRule', { name: place.name, field: place.field });
  if (place.kind === 'widget') return t('rsWidget', { name: place.name, scene: place.scene, field: place.field });
  return t('rsSetting', { field: place.field });
}

export function RefusedSetupView({ place }: { place: RefusedPlace }) {
  const t = useTranslator();
  const { load, startFresh, flash } = useToolsActions();
  const [armed, setArmed] = useState(false);
  const [busy, setBusy] = useState(false);
  const disarm = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => {
    if (disarm.current) clearTimeout(disarm.current);
  }, []);

  const fresh = () => {
    if (!armed) {
      setArmed(true);
      disarm.current = setTimeout(() => setArmed(false), FRESH_ARMED_MS);
      return;
    }
    if (disarm.current) clearTimeout(disarm.current);
    setArmed(false);
    setBusy(true);
    startFresh().then(
      () => setBusy(false),
      (failure: unknown) => {
        setBusy(false);
        flash(t('wsCouldNotSave', { e: errorText(t, failure) }));
      },
    );
  };

  const button = (primary: boolean) => ({
    height: 40, padding: '0 16px', borderRadius: 10, border: primary ? 'none' : `1px solid ${THEME.lineStrong}`,
    background: primary ? THEME.accent : 'transparent', color: primary ? '#fff' : THEME.text, fontSize: 14, fontWeight: 700,
    display: 'inline-flex', alignItems: 'center', gap: 8, cursor: 'pointer',
  }) as const;
  return (
    <section data-refused-setup aria-labelledby="refused-setup-title"
      style={{ maxWidth: 560, margin: '56px auto', padding: 28, borderRadius: 16, background: THEME.card, border: `1px solid ${THEME.line}`, textAlign: 'center' }}>
      <Icon name="report" size={30} style={{ color: THEME.warn }} />
      <h2 id="refused-setup-title" style={{ margin: '12px 0 8px', fontSize: 20, color: THEME.text }}>{t('rsTitle')}</h2>
      <p style={{ margin: '0 0 8px', color: THEME.dim, fontSize: 14, lineHeight: 1.5 }}>{t('rsBody')}</p>
      <p data-refused-place dir="auto" style={{ margin: '0 0 20px', color: THEME.text, fontSize: 14, lineHeight: 1.5, overflowWrap: 'anywhere' }}>
        {placeText(t, place)}
      </p>
      <div style={{ display: 'flex', gap: 10, justifyContent: 'center', flexWrap: 'wrap' }}>
        <button type="button" onClick={() => void load()} style={button(true)}>
          <Icon name="refresh" size={18} />
          {t('wsTryAgain')}
        </button>
        <button type="button" disabled={busy} onClick={fresh} style={{ ...button(false), color: armed ? THEME.warn : THEME.text, opacity: busy ? 0.6 : 1 }}>
          <Icon name="restart_alt" size={18} />
          {armed ? t('rsFreshConfirm') : t('rsFresh')}
        </button>
      </div>
    </section>
  );
}
