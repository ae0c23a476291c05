// The scenes screen: the scene list (choose, copy, delete), the canvas of the active scene,
// its widget list and the selected widget's editor.
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { withoutBidiControls } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import '../../screenKit/screenTexts';
import { useToolScreen } from '../../screenKit/useToolScreen';
import type { OverlayConfig, Widget } from '../../config';
import { activeScene, deleteScene, duplicateScene, withSceneWidgets } from '../logic/scenes';
import { WIDGET_KIND_TABLE, widgetTitle } from '../logic/widgetKinds';
import { Button, hintStyle, useArmed } from './fields';
import { SceneCanvas } from './SceneCanvas';
import { WidgetEditor } from './WidgetEditor';

export function ScenesScreen() {
  const props = useToolScreen('config', 'editConfig', 'selectedWidgetId', 'setSelectedWidgetId', 'selectScreen', 'mode');
  const t = useTranslator();
  const { config, editConfig, selectedWidgetId, setSelectedWidgetId } = props;
  const [armed, press] = useArmed();
  const scene = activeScene(config);
  const firstWidgetOf = (next: OverlayConfig) => activeScene(next)?.widgets[0]?.id ?? null;
  const show = (next: OverlayConfig) => {
    editConfig(next);
    setSelectedWidgetId(firstWidgetOf(next));
  };
  const changeWidgets = (widgets: Widget[]) => scene && editConfig(withSceneWidgets(config, scene.id, widgets));
  const selected = scene?.widgets.find((w) => w.id === selectedWidgetId) ?? null;

  return (
    <div data-screen-scenes style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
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
      {scene && (
        <div style={{ display: 'flex', gap: 16, alignItems: 'flex-start', flexWrap: 'wrap' }}>
          <div style={{ flex: '2 1 420px', minWidth: 0 }}>
            <SceneCanvas scene={scene} selectedId={selectedWidgetId} onSelect={setSelectedWidgetId} onWidgets={changeWidgets}
              onCanvas={({ canvas, widgets }) => editConfig({ ...config, scenes: config.scenes.map((s) => (s.id === scene.id ? { ...s, canvas, widgets } : s)) })}
              openWidgets={() => props.selectScreen('widgets')} />
          </div>
          <div style={{ flex: '1 1 300px', minWidth: 0, display: 'flex', flexDirection: 'column', gap: 12 }}>
            <section aria-label={t('scWidgetList')} style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
              <h3 style={{ margin: 0, fontSize: 14, fontWeight: 800, color: THEME.text }}>{t('scWidgetList')}</h3>
              {scene.widgets.map((widget) => (
                <button key={widget.id} type="button" aria-pressed={widget.id === selectedWidgetId} onClick={() => setSelectedWidgetId(widget.id)}
                  style={{ display: 'flex', alignItems: 'center', gap: 8, height: 32, padding: '0 10px', borderRadius: 8, cursor: 'pointer', textAlign: 'start', fontSize: 13,
                    background: widget.id === selectedWidgetId ? 'rgba(91,127,224,0.18)' : 'transparent', border: `1px solid ${widget.id === selectedWidgetId ? THEME.accent : THEME.line}`, color: THEME.text }}>
                  <Icon name={WIDGET_KIND_TABLE[widget.kind].icon} size={16} style={{ color: WIDGET_KIND_TABLE[widget.kind].colour }} />
                  <bdi>{withoutBidiControls(widgetTitle(t, widget))}</bdi>
                </button>
              ))}
            </section>
            {selected ? (
              <WidgetEditor key={selected.id} widget={selected} media={config.media} advanced={props.mode === 'advanced'} canvas={scene.canvas}
                onChange={(next) => changeWidgets(scene.widgets.map((w) => (w.id === next.id ? next : w)))} />
            ) : (
              <p style={{ ...hintStyle, fontSize: 13 }}>{t('scPickBox')}</p>
            )}
          </div>
        </div>
      )}
    </div>
  );
}
