import { useDirection } from '@radix-ui/react-direction';
import { useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { Icon } from '../components/Icon';
import { useTranslator } from '../i18n/TranslatorContext';
import { THEME } from '../theme/theme';
import { TAB_STEP_SETTLE_MS, stepPosition, stepTarget, tabArrows } from './logic/tabScroll';
import type { ToolsNavItem } from './toolsHeader';

export interface ToolsTabStripProps {
  nav: ToolsNavItem[];
  screen: string;
  onSelect(id: string): void;
}

const prefersReducedMotion = () => globalThis.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false;

/** The stream tools' tabs in a strip that scrolls sideways, with arrows where there is more. */
export function ToolsTabStrip({ nav, screen, onSelect }: ToolsTabStripProps) {
  const t = useTranslator();
  const rtl = useDirection() === 'rtl';
  const strip = useRef<HTMLDivElement>(null);
  const [arrows, setArrows] = useState({ back: false, forward: false });
  const animation = useRef<{ frame: number; settle: ReturnType<typeof setTimeout> } | null>(null);

  // Distances from the starting edge, whatever the layout's direction (right-to-left scrolls negative).
  const fromStart = useCallback((el: HTMLElement) => Math.abs(el.scrollLeft), []);
  const setFromStart = useCallback((el: HTMLElement, value: number) => {
    el.scrollLeft = rtl ? -value : value;
  }, [rtl]);

  const measure = useCallback(() => {
    const el = strip.current;
    if (el) setArrows(tabArrows(fromStart(el), el.clientWidth, el.scrollWidth));
  }, [fromStart]);

  const stop = () => {
    if (!animation.current) return;
    cancelAnimationFrame(animation.current.frame);
    clearTimeout(animation.current.settle);
    animation.current = null;
  };

  const press = (direction: 1 | -1) => {
    const el = strip.current;
    if (!el) return;
    stop();
    const from = fromStart(el);
    const to = stepTarget(from, el.clientWidth, el.scrollWidth, direction);
    if (prefersReducedMotion()) {
      setFromStart(el, to);
      measure();
      return;
    }
    const started = performance.now();
    const tick = () => {
      setFromStart(el, stepPosition(from, to, performance.now() - started));
      measure();
      if (animation.current) animation.current.frame = requestAnimationFrame(tick);
    };
    animation.current = {
      frame: requestAnimationFrame(tick),
      settle: setTimeout(() => {
        stop();
        setFromStart(el, to);
        measure();
      }, TAB_STEP_SETTLE_MS),
    };
  };

  useEffect(() => stop, []);
  useLayoutEffect(() => {
    measure();
    const el = strip.current;
    if (!el || typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [measure, nav.length]);

  // The vertical wheel scrolls sideways, towards the end for a downward turn.
  useEffect(() => {
    const el = strip.current;
    if (!el) return;
    const onWheel = (event: WheelEvent) => {
      if (Math.abs(event.deltaY) <= Math.abs(event.deltaX)) return;
      event.preventDefault();
      setFromStart(el, Math.max(0, Math.min(el.scrollWidth - el.clientWidth, fromStart(el) + event.deltaY)));
      measure();
    };
    el.addEventListener('wheel', onWheel, { passive: false });
    return () => el.removeEventListener('wheel', onWheel);
  }, [fromStart, setFromStart, measure]);

  // The selected tab is kept in view.
  useEffect(() => {
    strip.current?.querySelector<HTMLElement>('[aria-selected="true"]')?.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
    measure();
  }, [screen, measure]);

  const arrow = (direction: 1 | -1) => {
    const label = direction < 0 ? t('tabsBack') : t('tabsForward');
    const icon = (direction < 0) !== rtl ? 'chevron_left' : 'chevron_right';
    return (
      <button type="button" aria-label={label} title={label} onClick={() => press(direction)} data-tabs-arrow={direction < 0 ? 'back' : 'forward'}
        style={{ flex: 'none', width: 28, height: 28, borderRadius: 8, border: `1px solid ${THEME.line}`, background: THEME.raised, color: THEME.dim, display: 'grid', placeItems: 'center', cursor: 'pointer' }}>
        <Icon name={icon} size={18} />
      </button>
    );
  };

  return (
    <div style={{ display: 'flex', alignItems: 'center', gap: 6, minWidth: 0 }}>
      {arrows.back && arrow(-1)}
      <div ref={strip} role="tablist" onScroll={measure} className="zl-tabstrip"
        style={{ display: 'flex', gap: 4, overflowX: 'auto', scrollbarWidth: 'none', flex: 1, minWidth: 0 }}>
        {nav.map((tab) => {
          const selected = tab.id === screen;
          return (
            <button key={tab.id} type="button" role="tab" aria-selected={selected} onClick={() => onSelect(tab.id)}
              style={{
                flex: 'none', display: 'inline-flex', alignItems: 'center', gap: 7, height: 32, padding: '0 12px', borderRadius: 9,
                border: 'none', background: selected ? 'rgba(91,127,224,0.16)' : 'transparent', color: selected ? THEME.text : THEME.dim,
                fontSize: 13, fontWeight: selected ? 700 : 600, cursor: 'pointer', whiteSpace: 'nowrap',
              }}>
              <Icon name={tab.icon} size={17} />
              <span>{tab.label}</span>
              {tab.badge !== undefined && tab.badge !== null && tab.badge !== 0 && tab.badge !== '' && (
                <span style={{ minWidth: 16, height: 16, borderRadius: 8, padding: '0 4px', background: tab.badgeTone === 'attention' ? THEME.warn : THEME.accent, color: tab.badgeTone === 'attention' ? '#1d1402' : '#fff', fontSize: 10, fontWeight: 800, display: 'inline-grid', placeItems: 'center' }}>
                  {tab.badge}
                </span>
              )}
            </button>
          );
        })}
      </div>
      {arrows.forward && arrow(1)}
    </div>
  );
}
