// The sidebar's part while the workspace is open: the quick-panel toggle, how many overlay
// pages are connected, and the overlay link's copy button.
import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { copyText } from '../../bridge';
import { CopyByHand } from '../../screenKit/CopyByHand';
import '../../screenKit/screenTexts';

export const COPIED_SHOWN_MS = 1_800;

export interface SidebarFooterProps {
  clients: number;
  sceneUrl: string;
  quickPanelOn: boolean;
  onQuickPanel(): void;
  flash(message: string): void;
}

export function SidebarFooter({ clients, sceneUrl, quickPanelOn, onQuickPanel, flash }: SidebarFooterProps) {
  const t = useTranslator();
  const [copied, setCopied] = useState(false);
  const [failed, setFailed] = useState<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => {
    if (timer.current) clearTimeout(timer.current);
  }, []);
  const copy = async () => {
    if (await copyText(sceneUrl)) {
      setFailed(null);
      setCopied(true);
      if (timer.current) clearTimeout(timer.current);
      timer.current = setTimeout(() => setCopied(false), COPIED_SHOWN_MS);
    } else {
      setFailed(sceneUrl);
      flash(t('wsCopyFailed'));
    }
  };
  const connected = clients > 0;
  const status = !connected ? t('wsNoOverlay') : clients === 1 ? t('wsOverlayOne', { n: clients }) : t('wsOverlayMany', { n: clients });
  const row = { width: '100%', minHeight: 34, padding: '6px 10px', borderRadius: 10, border: `1px solid ${THEME.line}`, background: THEME.surface, color: THEME.text, fontSize: 12, fontWeight: 600, display: 'flex', alignItems: 'center', gap: 8, cursor: 'pointer', textAlign: 'start' } as const;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 6, margin: '8px 0' }}>
      <button type="button" aria-pressed={quickPanelOn} onClick={onQuickPanel} style={row}>
        <Icon name="picture_in_picture" size={17} style={{ color: quickPanelOn ? THEME.accent2 : THEME.dim }} />
        {quickPanelOn ? t('wsHideMiniPanel') : t('wsMiniPanel')}
      </button>
      <div data-overlay-clients={clients} role="status" style={{ display: 'flex', alignItems: 'center', gap: 8, padding: '2px 10px', fontSize: 12, color: connected ? THEME.good : THEME.warn }}>
        <span aria-hidden="true" className={connected ? 'zl-live-pulse' : undefined}
          style={{ width: 8, height: 8, borderRadius: '50%', background: connected ? THEME.good : THEME.warn, flex: 'none' }} />
        {status}
      </div>
      {sceneUrl && (
        <button type="button" onClick={() => void copy()} style={row}>
          <Icon name={copied ? 'check' : 'content_copy'} size={17} style={{ color: copied ? THEME.good : THEME.dim }} />
          {copied ? t('wsCopied') : t('wsCopyLink')}
        </button>
      )}
      {sceneUrl && failed === sceneUrl && <CopyByHand text={sceneUrl} />}
    </div>
  );
}
