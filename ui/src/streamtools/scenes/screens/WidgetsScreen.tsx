// The widgets screen: the active scene's widgets as cards to switch, open, position and remove,
// and "Add a widget".
import { useState } from 'react';
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { withoutBidiControls } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import '../../screenKit/screenTexts';
import { useToolScreen } from '../../screenKit/useToolScreen';
import type { Widget, WidgetKind } from '../../config';
import { WIDGET_KINDS } from '../../config';
import { addedWidget } from '../logic/layout';
import { activeScene, withSceneWidgets } from '../logic/scenes';
import { BASIC_WIDGET_KINDS, kindLabel, WIDGET_KIND_TABLE, widgetTitle } from '../logic/widgetKinds';
import { AddWidget } from './AddWidget';
import { Button, hintStyle, Switch } from './fields';
import { WidgetEditor } from './WidgetEditor';

export function WidgetsScreen() {
  const props = useToolScreen('config', 'editConfig', 'mode', 'setSelectedWidgetId', 'selectScreen');
  const t = useTranslator();
  const { config, editConfig, mode } = props;
  const scene = activeScene(config);
  const [openId, setOpenId] = useState<string | null>(null);
  const [removeArmed, setRemoveArmed] = useState<string | null>(null);
  const widgets = scene?.widgets ?? [];
  const change = (next: Widget[]) => scene && editConfig(withSceneWidgets(config, scene.id, next));
  const kinds = mode === 'advanced' ? WIDGET_KINDS : BASIC_WIDGET_KINDS;

  const add = (kind: WidgetKind) => {
    const widget = addedWidget(kind, widgets.length);
    change([...widgets, widget]);
    setOpenId(widget.id);
  };

  return (
    <div data-screen-widgets style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      <p style={{ ...hintStyle, fontSize: 13 }}>{t('scWidgetsHint')}</p>
      {widgets.length === 0 && <p style={{ margin: 0, color: THEME.dim, fontSize: 13 }}>{t('scNoWidgets')}</p>}
      <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 8 }}>
        {widgets.map((widget) => {
          const title = withoutBidiControls(widgetTitle(t, widget));
          const open = openId === widget.id;
          const armed = removeArmed === widget.id;
          return (
            <li key={widget.id} data-widget-card={widget.id}
              style={{ borderRadius: 12, background: THEME.card, border: `1px solid ${open ? THEME.accent : THEME.line}`, padding: 12, display: 'flex', flexDirection: 'column', gap: 12 }}>
              <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
                <button type="button" aria-expanded={open} onClick={() => setOpenId(open ? null : widget.id)}
                  style={{ flex: 1, minWidth: 0, display: 'flex', alignItems: 'center', gap: 10, background: 'transparent', border: 'none', color: THEME.text, cursor: 'pointer', padding: 0, textAlign: 'start' }}>
                  <Icon name={open ? 'expand_less' : 'expand_more'} size={18} style={{ color: THEME.dim }} />
                  <Icon name={WIDGET_KIND_TABLE[widget.kind].icon} size={18} style={{ color: WIDGET_KIND_TABLE[widget.kind].colour }} />
                  <strong style={{ fontSize: 14, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}><bdi>{title}</bdi></strong>
                  {widget.name && <span style={{ fontSize: 12, color: THEME.dim }}>{kindLabel(t, widget.kind)}</span>}
                  {widget.enabled && <span data-live-dot title={t('scLive')} style={{ width: 8, height: 8, borderRadius: 4, background: THEME.good, flex: 'none' }} />}
                </button>
                <Button icon="dashboard" onClick={() => {
                  props.setSelectedWidgetId(widget.id);
                  props.selectScreen('scenes');
                }}>
                  {t('scPositionIt')}
                </Button>
                <Switch label={t('scShowOnStream', { name: title })} checked={widget.enabled}
                  onChange={(enabled) => change(widgets.map((w) => (w.id === widget.id ? { ...w, enabled } : w)))} />
                <button type="button" aria-label={armed ? undefined : t('scRemove', { name: title })} onBlur={() => armed && setRemoveArmed(null)}
                  onClick={() => {
                    if (!armed) return setRemoveArmed(widget.id);
                    setRemoveArmed(null);
                    if (openId === widget.id) setOpenId(null);
                    change(widgets.filter((w) => w.id !== widget.id));
                  }}
                  style={{ height: 30, minWidth: 30, padding: '0 10px', borderRadius: 8, border: `1px solid ${armed ? THEME.bad : THEME.lineStrong}`, background: 'transparent',
                    color: armed ? '#ff8a80' : THEME.text, fontSize: armed ? 12 : 16, fontWeight: 700, cursor: 'pointer' }}>
                  {armed ? t('scRemoveAgain') : '×'}
                </button>
              </div>
              {open && scene && <WidgetEditor widget={widget} media={config.media} advanced={mode === 'advanced'} canvas={scene.canvas}
                onChange={(next) => change(widgets.map((w) => (w.id === next.id ? next : w)))} />}
            </li>
          );
        })}
      </ul>
      {scene && <AddWidget kinds={kinds} onAdd={add} />}
    </div>
  );
}
