// The frame's pieces wired to the window: each picks what it shows from the store's parts and
// the areas' hooks, so a change renders only the parts that show it.
import type { Session } from '../account/logic/session';
import { EventChips } from '../components/EventChips';
import { ConfirmDialog } from '../components/ConfirmDialog';
import { Toast } from '../components/Toast';
import { useLiveActions } from '../live/LiveContext';
import { repairLayer, useRepairActions, useRepairState } from '../repair';
import { shallowEqual } from '../shared/store';
import { usePart, usePick } from '../shared/usePick';
import { useFlash, useSettings } from '../shared/windowContext';
import { useStillStage } from '../theme/stageStill';
import { launcherUpdate, useAppVersion, useUpdateState } from '../update/launcherUpdate';
import { OnboardingOverlay } from '../update/screens/Onboarding';
import { UpdateBanner } from '../update/screens/UpdateBanner';
import { UpdateChip } from '../update/screens/UpdateChip';
import { Header } from './Header';
import { LivePanelPlacement } from './LivePanelPlacement';
import { navBadges } from './logic/frameState';
import { unreadCount } from './logic/notifications';
import { NotificationCentre } from './NotificationCentre';
import { Sidebar } from './Sidebar';
import { TitleBar } from './TitleBar';
import { useFrameActions, usePage } from './useFrame';

export function WindowTitleBar() {
  return <TitleBar chip={<WindowUpdateChip />} />;
}

function WindowUpdateChip() {
  const { update } = useUpdateState();
  const appVersion = useAppVersion();
  const flash = useFlash();
  return (
    <UpdateChip update={update} appVersion={appVersion} checkUpdate={launcherUpdate.checkUpdate} applyUpdate={launcherUpdate.applyUpdate}
      restartIntoUpdate={launcherUpdate.restartIntoUpdate} flash={flash} />
  );
}

export function WindowSidebar() {
  const page = usePage();
  const badges = usePart('games', navBadges, shallowEqual);
  const { navigate } = useFrameActions();
  const { live, liveOpen } = usePick('live', 'live', 'liveOpen');
  const { setLiveOpen } = useLiveActions();
  return <Sidebar page={page} navigate={navigate} badges={badges} live={live} liveOpen={liveOpen} setLiveOpen={setLiveOpen} />;
}

export function WindowHeader({ session }: { session: Session }) {
  const { page, q, sort, view } = usePick('frame', 'page', 'q', 'sort', 'view');
  const unread = usePart('frame', (s) => unreadCount(s.notifs));
  const { goBack, navigate, setQ, setSort, setView, setNotifOpen } = useFrameActions();
  return (
    <Header page={page} goBack={goBack} navigate={navigate} q={q} setQ={setQ} sort={sort} setSort={setSort}
      view={view} setView={setView} unread={unread} setNotifOpen={setNotifOpen} session={session} />
  );
}

export function WindowUpdateBanner() {
  const { update } = useUpdateState();
  return <UpdateBanner update={update} applyUpdate={launcherUpdate.applyUpdate} />;
}

export function WindowLivePanel() {
  const { liveOpen, liveStatus } = usePick('live', 'liveOpen', 'liveStatus');
  const { setLiveOpen, restartLive } = useLiveActions();
  const flash = useFlash();
  const { startRepair } = useRepairActions();
  return <LivePanelPlacement live={{ liveOpen, liveStatus, setLiveOpen, restartLive }} flash={flash} onRepair={startRepair} />;
}

/** The repair's dialog, or its chip while minimised; nothing while no repair is shown. */
export function WindowRepair() {
  const repair = useRepairState();
  if (!repair) return null;
  return <repairLayer.Screen repair={repair} />;
}

export function WindowNotifications() {
  const { notifOpen, notifs } = usePick('frame', 'notifOpen', 'notifs');
  const { markAllRead, setNotifOpen } = useFrameActions();
  if (!notifOpen) return null;
  return <NotificationCentre notifs={notifs} markAllRead={markAllRead} onClose={() => setNotifOpen(false)} />;
}

export function WindowToast() {
  return <Toast toast={usePart('frame', (s) => s.toast)} />;
}

export function WindowConfirmDialog() {
  const confirm = usePart('frame', (s) => s.confirm);
  const { setConfirm } = useFrameActions();
  return <ConfirmDialog confirm={confirm} setConfirm={setConfirm} />;
}

export function WindowOnboarding() {
  const { settings, setSettings } = useSettings();
  return <OnboardingOverlay settings={settings} setSettings={setSettings} eventChips={<EventChips />} />;
}

/** Holds the stage's drift still while a game the launcher started runs; shows nothing. */
export function WindowStillWhileGameRuns() {
  useStillStage('game', usePart('games', (s) => s.running !== null));
  return null;
}
