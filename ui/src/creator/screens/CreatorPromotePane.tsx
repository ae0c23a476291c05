// The promote pane: its two sub-tabs, PK match windows and the creator's link page.
import { useState } from 'react';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import '../paneTexts';
import { LinkPageSection } from './LinkPageSection';
import { MatchesSection } from './MatchesSection';

export interface CreatorPromotePaneProps {
  language: string;
  reconnect: () => void;
}

const SUB_TABS = [
  { id: 'match', label: 'crPaneMatch' },
  { id: 'link', label: 'crPaneLink' },
] as const;

export function CreatorPromotePane({ language, reconnect }: CreatorPromotePaneProps) {
  const t = useTranslator();
  const [tab, setTab] = useState<'match' | 'link'>('match');
  return (
    <div data-pane-body="promote" style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <nav aria-label={t('crPromote')} style={{ display: 'flex', gap: 6 }}>
        {SUB_TABS.map((entry) => {
          const current = entry.id === tab;
          return (
            <button key={entry.id} type="button" data-sub-tab={entry.id} aria-current={current ? 'page' : undefined}
              onClick={() => setTab(entry.id)}
              style={{
                height: 34, padding: '0 14px', borderRadius: 999, fontSize: 13, fontWeight: current ? 700 : 600, cursor: 'pointer',
                border: `1px solid ${current ? `${THEME.accent}88` : THEME.lineStrong}`,
                background: current ? `${THEME.accent}22` : 'transparent', color: current ? THEME.text : THEME.dim,
              }}>
              {t(entry.label)}
            </button>
          );
        })}
      </nav>
      {tab === 'match' ? <MatchesSection language={language} reconnect={reconnect} /> : <LinkPageSection language={language} reconnect={reconnect} />}
    </div>
  );
}
