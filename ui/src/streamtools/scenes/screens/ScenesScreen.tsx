// The scenes screen: the scene list, the canvas of the active scene, its widget list and the
// selected widget's editor.
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { withoutBidiControls } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import '../../screenKit/screenTexts';
import { useToolScreen } from '../../screenKit/useToolScreen';
import type { OverlayConfig, Widget } from '../../config';
import { activeScene, withSceneWidgets } from '../logic/scenes';
import { WIDGET_KIND_TABLE, widgetTitle } from '../logic/widgetKinds';
import { hintStyle } from './fields';
import { SceneCanvas } from './SceneCanvas';
import { SceneList } from './SceneList';
import { WidgetEditor } from './WidgetEditor';

export function ScenesScreen() {
  const props = useToolScreen('config', 'editConfig', 'selectedWidgetId', 'setSelectedWidgetId', 'selectScreen', 'mode');
  const t = useTranslator();
  const { config, editConfig, selectedWidgetId, setSelectedWidgetId } = props;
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
      <SceneList config={config} editConfig={editConfig} show={show} />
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
