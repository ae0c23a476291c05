// Every key the page keeps in local storage. All begin "zolvex." or "kelvara.";
// versioned keys end ".v1".
export const STORAGE_KEYS = {
  settings: 'zolvex.settings.v1',
  language: 'zolvex.lang.v1',
  session: 'zolvex.session.v1',
  machineId: 'zolvex.machine.v1',
  legalAccepted: 'zolvex.legal.accepted.v1',
  onboarded: 'zolvex.onboarded.v1',
  startupChosen: 'zolvex.startupChosen.v1',
  updateDismissed: 'zolvex.update.dismissed',
  sidebarCollapsed: 'zolvex.sidebar.collapsed.v1',
  lastGame: 'zolvex.lastGame.v1',
  seenGames: 'zolvex.seenGames',
  giftCatalog: 'zolvex.giftCatalog.v1',
  streamToolsMode: 'zolvex.streamtools.mode.v1',
  streamToolsScreen: 'zolvex.streamtools.screen.v1',
  streamToolsRole: 'zolvex.streamtools.role.v1',
  streamToolsBasic: 'zolvex.streamtools.basic.v1',
  ttsTestLine: 'zolvex.tts.testline.v1',
  assistantSeen: 'zolvex.assistant.seen',
  assistantNudged: 'zolvex.assistant.nudged',
} as const;

/** Open sections of one game's LIVE settings (JSON: section id → open). */
export const livePanelOpenKey = (gameId: string) => `zolvex.livePanel.open.${gameId}`;
/** Selected tab of one game's LIVE settings. */
export const livePanelTabKey = (gameId: string) => `zolvex.livePanel.tab.${gameId}`;
/** Widgets hidden in the mini panel for one id (JSON list). */
export const miniHiddenKey = (id: string) => `kelvara.mini.hidden.${id}`;
