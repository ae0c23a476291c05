// The frame's parts wired to the window: each selects what it shows from the store and the
// areas' hooks, so a change renders only the parts that show it.
import type { Session } from '../account/logic/session';
import { EventChips } from '../components/EventChips';
import { ConfirmDialog } from '../components/ConfirmDialog';
import { Toast } from '../components/Toast';
import { useLive } from '../live/LiveContext';
import { shallowEqual } from '../shared/store';
import { useFlash, useSettings } from '../shared/windowContext';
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
import { useFrameActions, useFrameSelector, usePage } from './useFrame';

/** The guided repair arrives later; until then the repair buttons do nothing. */
export const startRepair = () => {};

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
  const badges = useFrameSelector(navBadges, shallowEqual);
  const { navigate } = useFrameActions();
  const { live, liveOpen, setLiveOpen } = useLive();
  return <Sidebar page={page} navigate={navigate} badges={badges} live={live} liveOpen={liveOpen} setLiveOpen={setLiveOpen} />;
}

export function WindowHeader({ session }: { session: Session }) {
  const { page, q, sort, view, unread } = useFrameSelector(
    (s) => ({ page: s.page, q: s.q, sort: s.sort, view: s.view, unread: unreadCount(s.notifs) }),
    shallowEqual,
  );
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
  const live = useLive();
  const flash = useFlash();
  return <LivePanelPlacement live={live} flash={flash} onRepair={startRepair} />;
}

export function WindowNotifications() {
  const { notifOpen, notifs } = useFrameSelector((s) => ({ notifOpen: s.notifOpen, notifs: s.notifs }), shallowEqual);
  const { markAllRead, setNotifOpen } = useFrameActions();
  if (!notifOpen) return null;
  return <NotificationCentre notifs={notifs} markAllRead={markAllRead} onClose={() => setNotifOpen(false)} />;
}

export function WindowToast() {
  return <Toast toast={useFrameSelector((s) => s.toast)} />;
}

export function WindowConfirmDialog() {
  const confirm = useFrameSelector((s) => s.confirm);
  const { setConfirm } = useFrameActions();
  return <ConfirmDialog confirm={confirm} setConfirm={setConfirm} />;
}

export function WindowOnboarding() {
  const { settings, setSettings } = useSettings();
  return <OnboardingOverlay settings={settings} setSettings={setSettings} eventChips={<EventChips />} />;
}
