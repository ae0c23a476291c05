// The scene list: choose the scene shown, copy the active one, delete one on a second press.
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { withoutBidiControls } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import type { OverlayConfig } from '../../config';
import { activeScene, deleteScene, duplicateScene } from '../logic/scenes';
import { Button, hintStyle, useArmed } from './fields';

export interface SceneListProps {
  config: OverlayConfig;
  editConfig(next: OverlayConfig): void;
  /** Stores `next` and selects the first widget of its active scene. */
  show(next: OverlayConfig): void;
}

export function SceneList({ config, editConfig, show }: SceneListProps) {
  const t = useTranslator();
  const [armed, press] = useArmed();
  const scene = activeScene(config);
  return (
  <section aria-label={t('scScenes')} style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
    <h3 style={{ margin: 0, fontSize: 15, fontWeight: 800, color: THEME.text }}>{t('scScenes')}</h3>
    {config.scenes.length > 1 && <p style={hintStyle}>{t('scScenesHint')}</p>}
    <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexWrap: 'wrap', gap: 8 }}>
      {config.scenes.map((s) => {
        const active = s.id === scene?.id;
        const asking = armed === s.id;
        return (
          <li key={s.id} data-scene={s.id} style={{ display: 'flex', alignItems: 'center', gap: 4, padding: 4, borderRadius: 10,
            background: active ? 'rgba(91,127,224,0.16)' : THEME.card, border: `1px solid ${active ? THEME.accent : THEME.line}` }}>
            <button type="button" aria-pressed={active} onClick={() => !active && show({ ...config, activeSceneId: s.id })}
              style={{ display: 'inline-flex', alignItems: 'center', gap: 6, height: 28, padding: '0 10px', background: 'transparent', border: 'none', color: THEME.text, fontSize: 13, fontWeight: 700, cursor: 'pointer' }}>
              {active && <span title={t('scShownNow')} style={{ display: 'inline-flex' }}><Icon name="visibility" size={16} style={{ color: THEME.accent2 }} /></span>}
              <bdi data-scene-name>{withoutBidiControls(s.name)}</bdi>
            </button>
            {config.scenes.length > 1 && (
              <button type="button" aria-label={asking ? undefined : t('scDeleteScene', { name: withoutBidiControls(s.name) })} title={asking ? t('scDeleteAskHint') : undefined}
                onClick={() => press(s.id, () => {
                  const next = deleteScene(config, s.id);
                  if (next.activeSceneId !== config.activeSceneId) show(next);
                  else editConfig(next);
                })}
                style={{ height: 26, minWidth: 26, padding: '0 8px', borderRadius: 7, border: `1px solid ${asking ? THEME.bad : THEME.lineStrong}`, background: 'transparent',
                  color: asking ? '#ff8a80' : THEME.dim, fontSize: asking ? 12 : 15, fontWeight: 700, cursor: 'pointer' }}>
                {asking ? t('scDeleteAsk') : '×'}
              </button>
            )}
          </li>
        );
      })}
      <li>
        <Button icon="add" dashed onClick={() => {
          const made = duplicateScene(config);
          if (made) show(made.config);
        }}>
          {t('scNewScene')}
        </Button>
      </li>
    </ul>
    {armed && config.scenes.some((s) => s.id === armed) && <p role="status" style={{ ...hintStyle, color: '#ff8a80' }}>{t('scDeleteAskHint')}</p>}
  </section>
  );
}
