// The stream tools' workspace: the connection phases, the shown tool screen with the resumed
// banner and the feed rail, and what it publishes to the frame's header and sidebar.
import { useCallback, useEffect, useMemo, useState, type ReactNode } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { STORAGE_KEYS } from '../../../shared/storageKeys';
import { readStored, writeStored } from '../../../shared/storage';
import { useFlash } from '../../../shared/windowContext';
import { THEME } from '../../../theme/theme';
import { isDesktopApp } from '../../../native';
import { errorText, sendTestEvent, useLiveFeed } from '../../bridge';
import { screenBadge } from '../logic/badges';
import { showResumed } from '../logic/resumed';
import {
  FALLBACK_SCREEN,
  initialScreen,
  isAvailable,
  modeOf,
  readPins,
  selectionOf,
  TOOL_SCREENS,
  visibleScreens,
  type ToolScreenId,
  type ToolsMode,
} from '../logic/toolScreens';
import { useWorkspace } from '../useWorkspace';
import { closeMiniPanel, openMiniPanel } from '../../mini/miniWindow';
import { QuickPanel } from '../../quickpanel/screens/QuickPanel';
import '../../screenKit/screenTexts';
import type { FlashTone } from '../../screenKit/toolScreenProps';
import { ConnectingView, OfflineView } from './PhaseViews';
import { FeedRail } from './FeedRail';
import { ResumedBanner } from './ResumedBanner';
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

export interface ToolsWorkspaceProps {
  /** Starts the LIVE services again (the offline view's button). */
  onStartServices(): Promise<unknown>;
  /** The frame's tools slot: set while the workspace is shown, cleared (null) when it goes. */
  publishHeader(header: WorkspaceHeader | null): void;
}

export function ToolsWorkspace({ onStartServices, publishHeader }: ToolsWorkspaceProps) {
  const t = useTranslator();
  const shellFlash = useFlash();
  const flash = useCallback(
    (message: string, tone?: FlashTone) => (tone === 'failure' ? shellFlash(message, 'error', THEME.bad) : shellFlash(message, 'auto_awesome', THEME.accent)),
    [shellFlash],
  );
  const ws = useWorkspace(flash);
  const { config, phase, load } = ws;

  const [pins, setPins] = useState(() => readPins(readStored(STORAGE_KEYS.streamToolsBasic)));
  const [mode, setModeState] = useState<ToolsMode>(() => modeOf(readStored(STORAGE_KEYS.streamToolsMode)));
  const [screen, setScreenState] = useState<ToolScreenId>(() => initialScreen(readStored(STORAGE_KEYS.streamToolsScreen), mode, pins));
  const [editingRuleId, setEditingRuleId] = useState<string | null>(null);
  const [resumedDismissed, setResumedDismissed] = useState(false);
  const [starting, setStarting] = useState(false);
  // The quick control panel: the mini window inside the shell, else floating in the page.
  // The toggle keeps its last state until pressed, even after the window closed itself.
  const [quickPanelOn, setQuickPanelOn] = useState(false);
  const inShell = isDesktopApp();
  const toggleQuickPanel = async () => {
    if (!inShell) setQuickPanelOn((on) => !on);
    else if (quickPanelOn) {
      await closeMiniPanel();
      setQuickPanelOn(false);
    } else if (await openMiniPanel()) setQuickPanelOn(true);
    else flash(t('qpNoWindow'));
  };

  const reloadPins = useCallback(() => setPins(readPins(readStored(STORAGE_KEYS.streamToolsBasic))), []);
  const storeMode = (next: ToolsMode) => {
    setModeState(next);
    writeStored(STORAGE_KEYS.streamToolsMode, next);
  };
  const show = (id: ToolScreenId) => {
    setScreenState(id);
    writeStored(STORAGE_KEYS.streamToolsScreen, id);
    setEditingRuleId(null);
  };
  const selectScreen = (id: ToolScreenId) => {
    const selection = selectionOf(id, mode, pins);
    if (selection.switched) {
      storeMode(selection.mode);
      flash(t('wsAdvancedOn'));
    }
    show(id);
  };
  const onMode = (next: ToolsMode) => {
    storeMode(next);
    if (!isAvailable(screen, next, pins)) show(FALLBACK_SCREEN);
  };

  const startServices = async () => {
    setStarting(true);
    try {
      await onStartServices();
      await load();
    } catch {
      await load();
    } finally {
      setStarting(false);
    }
  };

  const feed = useLiveFeed(phase === 'ready');
  const testGift = () => {
    sendTestEvent(TEST_GIFT).then(
      () => flash(t('wsSent')),
      (failure: unknown) => flash(errorText(t, failure)),
    );
  };
  const current = TOOL_SCREENS.find((s) => s.id === screen) ?? TOOL_SCREENS[2];
  const ruleOpen = screen === 'actions' && editingRuleId !== null;
  const nav = useMemo(
    () => visibleScreens(mode, pins).map((entry) => {
      const badge = screenBadge(entry.id, config);
      return {
        id: entry.id, icon: entry.icon, label: t(entry.label),
        badge: badge === null ? null : 'off' in badge ? t('stVoiceOff') : badge.count,
        ...(badge && 'off' in badge ? { badgeTone: 'attention' as const } : {}),
      };
    }),
    [mode, pins, config, t],
  );

  // Published on every change while shown; cleared when the workspace goes.
  const header: WorkspaceHeader = {
    nav,
    screen,
    onSelect: (id) => {
      const entry = TOOL_SCREENS.find((s) => s.id === id);
      if (entry) selectScreen(entry.id);
    },
    title: ruleOpen ? t('stActionsOpen') : t(current.label),
    subtitle: ruleOpen ? t('stActionsOpenSub') : t(current.subtitle),
    mode,
    onMode,
    right: (
      <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
        <SaveStateText state={ws.saveState} onRetry={ws.retrySave} />
        <TestEventMenu flash={flash} />
      </div>
    ),
    footer: (
      <SidebarFooter clients={ws.clients} sceneUrl={ws.sceneUrl} quickPanelOn={quickPanelOn}
        onQuickPanel={() => void toggleQuickPanel()} flash={flash} />
    ),
  };
  useEffect(() => {
    publishHeader(header);
  });
  useEffect(() => () => publishHeader(null), [publishHeader]);

  if (phase === 'connecting') return <ConnectingView />;
  if (phase === 'offline' || !config) return <OfflineView starting={starting} onStart={() => void startServices()} onRetry={() => void load()} />;

  const resumed = ws.resumed;
  return (
    <div data-workspace style={{ display: 'flex', flexDirection: 'column', minHeight: '100%' }}>
      {resumed && showResumed(resumed, resumedDismissed, Date.now()) && (
        <ResumedBanner coins={resumed.coins} gifts={resumed.gifts} onDismiss={() => setResumedDismissed(true)} />
      )}
      <div style={{ display: 'flex', gap: 16, alignItems: 'flex-start', flex: 1, minHeight: 0 }}>
        <div style={{ flex: 1, minWidth: 0 }}>
          <ScreenPlace
            screen={screen}
            config={config}
            editConfig={ws.editConfig}
            mode={mode}
            setMode={onMode}
            selectScreen={selectScreen}
            editingRuleId={editingRuleId}
            setEditingRuleId={setEditingRuleId}
            selectedWidgetId={ws.selectedWidgetId}
            setSelectedWidgetId={ws.setSelectedWidgetId}
            sceneUrl={ws.sceneUrl}
            directSceneUrl={ws.directSceneUrl}
            network={ws.network}
            clients={ws.clients}
            totals={ws.totals}
            startedAt={ws.startedAt}
            reloadPins={reloadPins}
            newestFeedAt={feed.feed[0]?.at ?? null}
            testGift={testGift}
            firedRuleId={feed.firedRuleId}
            firedAt={feed.firedAt}
            flash={flash}
            reloadConfig={ws.reloadConfig}
          />
        </div>
        {screen !== 'scenes' && <FeedRail feed={feed} />}
      </div>
      {quickPanelOn && !inShell && (
        <div data-place="quick-panel" style={{ position: 'fixed', insetInlineEnd: 24, bottom: 24, width: 316, zIndex: 30, boxShadow: '0 18px 48px rgba(0,0,0,0.5)', borderRadius: 14 }}>
          <QuickPanel config={config} connected={feed.connected} onChange={ws.editConfig} onClose={() => setQuickPanelOn(false)} failed={ws.saveState === 'failed'} />
        </div>
      )}
    </div>
  );
}
