import { IsolatedText } from '../../components/IsolatedText';
import { isolated } from '../../shared/isolatedText';
import { useLayoutEffect, type ReactNode } from 'react';
import { usePick } from '../../shared/usePick';
import { useLiveEditorPart } from '../liveEditorPart';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { supportedLiveEvents } from '../logic/catalogueEntry';
import { enabledCount } from '../logic/configEdits';
import { LIVE_TABS, type LiveTab } from '../logic/editorPrefs';
import type { SaveStatus } from '../useLiveConfigEditor';
import { effectLabel } from '../logic/effectText';
import type { LiveCatalogueEntry } from '../logic/types';
import { useEditorPrefs } from '../useEditorPrefs';
import { useLiveConfigEditor } from '../useLiveConfigEditor';
import { captionStyle } from './look';
import { LookTab } from './LookTab';
import { RoomTab } from './RoomTab';
import { RunTab } from './RunTab';
import { UnreadableFile } from './UnreadableFile';
import '../editorTexts';
import type { TextKey } from '../../i18n/translator';

export interface LiveSettingsEditorProps {
  gameId: string;
  entry: LiveCatalogueEntry | null | undefined;
  installed: boolean;
}

const TAB_NAME_KEYS: Record<LiveTab, TextKey> = { room: 'lvTabRoom', run: 'lvTabRun', look: 'lvTabLook' };

function SaveStatusText({ status }: { status: SaveStatus }) {
  const t = useTranslator();
  const shown =
    status === 'saving' ? <span style={{ color: THEME.dim }}>{t('lvSaving')}</span>
    : status === 'saved' ? <span style={{ color: THEME.good, display: 'inline-flex', alignItems: 'center', gap: 4 }}><Icon name="check" size={15} />{t('saved')}</span>
    : status === 'error' ? <span style={{ color: THEME.bad }}>{t('lvCouldNotSave')}</span>
    : null;
  return <span role="status" data-status={status} style={{ fontSize: 12, fontWeight: 600 }}>{shown}</span>;
}

function Heading({ status }: { status?: SaveStatus }) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', alignItems: 'center', gap: 12, flexWrap: 'wrap' }}>
      <h2 style={{ margin: 0, fontSize: 13, fontWeight: 800, letterSpacing: '0.12em', color: THEME.text }}>{t('lvTitle')}</h2>
      {status && <SaveStatusText status={status} />}
    </div>
  );
}

/** The LIVE EVENTS section of a game's page: what the audience's events do in this game. */
export function LiveSettingsEditor({ gameId, entry, installed }: LiveSettingsEditorProps) {
  const t = useTranslator();
  const { config, status, failure, edit, retry, resetToDefault } = useLiveConfigEditor(gameId, entry, installed);
  const { actions } = useLiveEditorPart();
  // The part shows this game's choices from the first paint on.
  useLayoutEffect(() => actions.open(gameId), [actions, gameId]);
  const opened = usePick('liveEditor', 'gameId').gameId === gameId;
  const prefs = useEditorPrefs();
  const frame = (body: ReactNode, shownStatus?: SaveStatus) => (
    <section data-section="live-events" aria-label={t('lvTitle')} style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      <Heading status={shownStatus} />
      {body}
    </section>
  );
  if (!installed) {
    const name = typeof entry?.name === 'string' && entry.name !== '' ? entry.name : t('lvThisGame');
    // The catalogue's name keeps its own direction and cannot turn the sentence around it.
    return frame(<p style={{ ...captionStyle, margin: 0, overflowWrap: 'anywhere' }}><IsolatedText text={t('lvInstallFirst', { game: isolated(name) })} /></p>);
  }
  if (!config && failure) return frame(<UnreadableFile reason={failure.reason} onRetry={retry} onReset={resetToDefault} />, status);
  if (!config || !opened) return frame(<p style={{ ...captionStyle, margin: 0 }}>{t('lvLoading')}</p>);

  const supported = supportedLiveEvents(entry);
  const waysIn = enabledCount(config, supported);
  const hints: Record<LiveTab, string> = {
    room: waysIn === 1 ? t('lvWaysInOne') : t('lvWaysIn', { n: waysIn }),
    run: t('lvTabRunHint'),
    look: supported.includes('gift') ? t('lvTabLookRail') : t('lvTabLookNothing'),
  };
  const label = (effect: string) => effectLabel(t, entry, effect);
  const tabProps = { gameId, entry, config, edit, label };
  const tabId = (tab: LiveTab) => `live-tab-${gameId}-${tab}`;
  return frame(
    <>
      <div role="tablist" aria-label={t('lvTabsLabel')} style={{ display: 'flex', gap: 6, borderBottom: `1px solid ${THEME.line}` }}>
        {LIVE_TABS.map((tab) => {
          const selected = prefs.tab === tab;
          return (
            <button
              key={tab}
              id={tabId(tab)}
              type="button"
              role="tab"
              aria-selected={selected}
              aria-controls={selected ? `${tabId(tab)}-panel` : undefined}
              onClick={() => prefs.setTab(tab)}
              style={{
                padding: '8px 12px 10px', border: 'none', background: 'transparent', color: selected ? THEME.text : THEME.dim, textAlign: 'start',
                borderBottom: `2px solid ${selected ? THEME.accent : 'transparent'}`, display: 'flex', flexDirection: 'column', gap: 2,
              }}
            >
              <span style={{ fontSize: 13, fontWeight: 700 }}>{t(TAB_NAME_KEYS[tab])}</span>
              <span style={{ fontSize: 11 }}>{hints[tab]}</span>
            </button>
          );
        })}
      </div>
      <div role="tabpanel" id={`${tabId(prefs.tab)}-panel`} aria-labelledby={tabId(prefs.tab)}>
        {prefs.tab === 'room' ? <RoomTab {...tabProps} /> : prefs.tab === 'run' ? <RunTab {...tabProps} /> : <LookTab {...tabProps} />}
      </div>
    </>,
    status,
  );
}
