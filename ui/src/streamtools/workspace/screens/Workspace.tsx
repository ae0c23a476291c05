// The stream tools' workspace: the connection phases, the shown tool screen with the resumed
// banner and the feed rail, and what it publishes to the frame's header and sidebar. Its state
// is the window store's tools part; each piece below picks what it shows from there, so a poll
// or a feed event renders only what shows its change.
import { useCallback, useEffect, useLayoutEffect, useMemo, useState, type ReactNode } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { runtimeKey, type TextKey } from '../../../i18n/translator';
import { usePart, usePick } from '../../../shared/usePick';
import { useFlash, usePartStore } from '../../../shared/windowContext';
import { THEME } from '../../../theme/theme';
import { isDesktopApp } from '../../../native';
import { errorText, sendTestEvent, useLiveFeed } from '../../bridge';
import { screenBadge } from '../logic/badges';
import { showResumed } from '../logic/resumed';
import { startFailureKey } from '../logic/offlineRetry';
import { TOOL_SCREENS, visibleScreens, type ToolsMode } from '../logic/toolScreens';
import { createSelectionActions, openingToolsPart } from '../selection';
import { useWorkspace } from '../useWorkspace';
import { closeMiniPanel, openMiniPanel } from '../../mini/miniWindow';
import { QuickPanel } from '../../quickpanel/screens/QuickPanel';
import { ToolsActionsContext, useToolsActions, type FlashTone, type ToolsActions } from '../../screenKit/toolsActions';
import { initialToolsPart } from '../../screenKit/toolsPart';
import '../../screenKit/screenTexts';
import { ConnectingView, OfflineView } from './PhaseViews';
import { FeedRail } from './FeedRail';
import { RefusedSetupView } from './RefusedSetupView';
import { ResumedBanner } from './ResumedBanner';
import { SaveToasts } from './SaveToasts';
import { ScreenPlace } from './ScreenPlace';
import { SidebarFooter } from './SidebarFooter';
import { SaveStateText, TEST_GIFT, TestEventMenu } from './TestEventMenu';

/** What the workspace puts in the frame's header and sidebar while it is shown. */
export interface WorkspaceHeader {
  nav: { id: string; icon: string; label: string; badge?: number | string | null; badgeTone?: 'attention' }[];
  screen: string;
  onSelect(id: string): void;
  title: string;
  subtitle?: string;
  mode: ToolsMode;
  onMode(mode: ToolsMode): void;
  right?: ReactNode;
  footer?: ReactNode;
}

/** How a start of the LIVE services ended, as the offline view tells it. */
export interface ServicesStart {
  /** The services answered after the start. */
  started: boolean;
  /** They need the streamer's TikTok username first. */
  needsAccount: boolean;
}

export interface ToolsWorkspaceProps {
  /** Starts the LIVE services again (the offline view's button). */
  onStartServices(): Promise<ServicesStart>;
  /** The sidebar reports the LIVE services running. */
  servicesRunning: boolean;
  /** The frame's tools slot: set while the workspace is shown, cleared (null) when it goes. */
  publishHeader(header: WorkspaceHeader | null): void;
}

export function ToolsWorkspace({ onStartServices, servicesRunning, publishHeader }: ToolsWorkspaceProps) {
  const t = useTranslator();
  const shellFlash = useFlash();
  const flash = useCallback(
    (message: string, tone?: FlashTone) => (tone === 'failure' ? shellFlash(message, 'error', THEME.bad) : shellFlash(message, 'auto_awesome', THEME.accent)),
    [shellFlash],
  );
  const part = usePartStore('tools');
  // Each opening starts the part from the stored selection; the part is emptied when the workspace goes.
  const [opened, setOpened] = useState(false);
  useLayoutEffect(() => {
    part.update(openingToolsPart);
    setOpened(true);
    return () => part.update(initialToolsPart);
  }, [part]);
  const { record, editConfig, retrySave, load, reloadConfig, startFresh } = useWorkspace(part);

  const actions = useMemo<ToolsActions>(
    () => ({
      editConfig,
      retrySave,
      load,
      reloadConfig,
      startFresh,
      ...createSelectionActions(part, () => flash(t('wsAdvancedOn'))),
      testGift: () => {
        sendTestEvent(TEST_GIFT).then(
          () => flash(t('wsSent')),
          (failure: unknown) => flash(errorText(t, failure)),
        );
      },
      flash,
    }),
    [editConfig, retrySave, load, reloadConfig, startFresh, part, flash, t],
  );

  // The quick control panel: the mini window inside the shell, else floating in the page.
  // The toggle keeps its last state until pressed, even after the window closed itself.
  const [quickPanelOn, setQuickPanelOn] = useState(false);
  const inShell = isDesktopApp();
  const toggleQuickPanel = useCallback(async () => {
    if (!inShell) setQuickPanelOn((on) => !on);
    else if (quickPanelOn) {
      await closeMiniPanel();
      setQuickPanelOn(false);
    } else if (await openMiniPanel()) setQuickPanelOn(true);
    else flash(t('qpNoWindow'));
  }, [inShell, quickPanelOn, flash, t]);

  return (
    <ToolsActionsContext.Provider value={actions}>
      <SaveToasts record={record} flash={flash} />
      {opened && (
        <>
          <FeedKeeper />
          <HeaderPublisher publishHeader={publishHeader} quickPanelOn={quickPanelOn} toggleQuickPanel={toggleQuickPanel} />
          <WorkspaceBody onStartServices={onStartServices} servicesRunning={servicesRunning} floatingPanel={quickPanelOn && !inShell} closePanel={() => setQuickPanelOn(false)} />
        </>
      )}
    </ToolsActionsContext.Provider>
  );
}

/** Keeps the live feed open while the workspace is ready and lays each of its changes into the part. */
function FeedKeeper() {
  const part = usePartStore('tools');
  const ready = usePart('tools', (p) => p.phase === 'ready');
  const feed = useLiveFeed(ready);
  useEffect(() => {
    const newestFeedAt = feed.feed[0]?.at ?? null;
    part.update((p) =>
      p.feed === feed.feed && p.feedConnected === feed.connected && p.firedRuleId === feed.firedRuleId && p.firedAt === feed.firedAt
        ? p
        : { ...p, feed: feed.feed, feedConnected: feed.connected, newestFeedAt, firedRuleId: feed.firedRuleId, firedAt: feed.firedAt },
    );
  }, [feed, part]);
  return null;
}

/** The screens' badges as one text, so the header follows only a change of a badge. */
const badgesOf = (config: Parameters<typeof screenBadge>[1]) => JSON.stringify(TOOL_SCREENS.map((entry) => screenBadge(entry.id, config)));

interface HeaderPublisherProps {
  publishHeader(header: WorkspaceHeader | null): void;
  quickPanelOn: boolean;
  toggleQuickPanel(): Promise<void>;
}

/** Publishes the header on every change of what it shows; clears it when the workspace goes. */
function HeaderPublisher({ publishHeader, quickPanelOn, toggleQuickPanel }: HeaderPublisherProps) {
  const t = useTranslator();
  const actions = useToolsActions();
  const { mode, pins, screen, editingRuleId } = usePick('tools', 'mode', 'pins', 'screen', 'editingRuleId');
  const badges = usePart('tools', (p) => badgesOf(p.config));
  const nav = useMemo(
    () => {
      const shown = JSON.parse(badges) as ReturnType<typeof screenBadge>[];
      return visibleScreens(mode, pins).map((entry) => {
        const badge = shown[TOOL_SCREENS.indexOf(entry)];
        return {
          id: entry.id, icon: entry.icon, label: t(entry.label),
          badge: badge === null ? null : 'off' in badge ? t('stVoiceOff') : badge.count,
          ...(badge && 'off' in badge ? { badgeTone: 'attention' as const } : {}),
        };
      });
    },
    [mode, pins, badges, t],
  );
  const { flash, retrySave, selectScreen, setMode } = actions;
  const current = TOOL_SCREENS.find((s) => s.id === screen) ?? TOOL_SCREENS[2];
  const ruleOpen = screen === 'actions' && editingRuleId !== null;
  const header = useMemo<WorkspaceHeader>(
    () => ({
      nav,
      screen,
      onSelect: (id) => {
        const entry = TOOL_SCREENS.find((s) => s.id === id);
        if (entry) selectScreen(entry.id);
      },
      title: ruleOpen ? t('stActionsOpen') : t(current.label),
      subtitle: ruleOpen ? t('stActionsOpenSub') : t(current.subtitle),
      mode,
      onMode: setMode,
      right: (
        <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
          <ShownSaveState onRetry={retrySave} />
          <TestEventMenu flash={flash} />
        </div>
      ),
      footer: <ShownSidebarFooter quickPanelOn={quickPanelOn} onQuickPanel={() => void toggleQuickPanel()} flash={flash} />,
    }),
    [nav, screen, ruleOpen, current, mode, quickPanelOn, toggleQuickPanel, selectScreen, setMode, retrySave, flash, t],
  );
  useEffect(() => {
    publishHeader(header);
  }, [header, publishHeader]);
  useEffect(() => () => publishHeader(null), [publishHeader]);
  return null;
}

/** The header's save state, shown where the frame puts the header. */
function ShownSaveState({ onRetry }: { onRetry(): void }) {
  const { saveState } = usePick('tools', 'saveState');
  return <SaveStateText state={saveState} onRetry={onRetry} />;
}

/** The sidebar's part, with the connected pages and the scene link it shows. */
function ShownSidebarFooter(props: { quickPanelOn: boolean; onQuickPanel(): void; flash(message: string): void }) {
  const { clients, sceneUrl } = usePick('tools', 'clients', 'sceneUrl');
  return <SidebarFooter clients={clients} sceneUrl={sceneUrl} {...props} />;
}

interface WorkspaceBodyProps {
  onStartServices(): Promise<ServicesStart>;
  servicesRunning: boolean;
  floatingPanel: boolean;
  closePanel(): void;
}

function WorkspaceBody({ onStartServices, servicesRunning, floatingPanel, closePanel }: WorkspaceBodyProps) {
  const t = useTranslator();
  const { load } = useToolsActions();
  const { phase, screen, resumed, offlineWhy, storedRefused } = usePick('tools', 'phase', 'screen', 'resumed', 'offlineWhy', 'storedRefused');
  const loaded = usePart('tools', (p) => p.config !== null);
  const [resumedDismissed, setResumedDismissed] = useState(false);
  const [starting, setStarting] = useState(false);
  const [startFailure, setStartFailure] = useState<TextKey | null>(null);

  const startServices = async () => {
    setStarting(true);
    setStartFailure(null);
    try {
      setStartFailure(startFailureKey(await onStartServices()));
    } catch {
      setStartFailure(startFailureKey(null));
    }
    try {
      await load();
    } finally {
      setStarting(false);
    }
  };

  if (phase === 'connecting') return <ConnectingView />;
  if (phase === 'offline' || !loaded) {
    return (
      <OfflineView starting={starting} onStart={() => void startServices()} onRetry={() => void load()}
        why={offlineWhy ? t(runtimeKey(offlineWhy.key), offlineWhy.vars) : null} servicesRunning={servicesRunning}
        startFailure={startFailure && t(startFailure)} />
    );
  }

  if (storedRefused) return <RefusedSetupView place={storedRefused} />;

  return (
    <div data-workspace style={{ display: 'flex', flexDirection: 'column', minHeight: '100%' }}>
      {resumed && showResumed(resumed, resumedDismissed, Date.now()) && (
        <ResumedBanner coins={resumed.coins} gifts={resumed.gifts} onDismiss={() => setResumedDismissed(true)} />
      )}
      <div style={{ display: 'flex', gap: 16, alignItems: 'flex-start', flex: 1, minHeight: 0 }}>
        <div style={{ flex: 1, minWidth: 0 }}>
          <ScreenPlace screen={screen} />
        </div>
        {screen !== 'scenes' && <FeedRail />}
      </div>
      {floatingPanel && <FloatingQuickPanel onClose={closePanel} />}
    </div>
  );
}

/** The quick control panel floating in the page (outside the shell). */
function FloatingQuickPanel({ onClose }: { onClose(): void }) {
  const { editConfig } = useToolsActions();
  const { config, feedConnected, saveState } = usePick('tools', 'config', 'feedConnected', 'saveState');
  if (!config) return null;
  return (
    <div data-place="quick-panel" style={{ position: 'fixed', insetInlineEnd: 24, bottom: 24, width: 316, zIndex: 30, boxShadow: '0 18px 48px rgba(0,0,0,0.5)', borderRadius: 14 }}>
      <QuickPanel config={config} connected={feedConnected} onChange={editConfig} onClose={onClose} failed={saveState === 'failed'} />
    </div>
  );
}
