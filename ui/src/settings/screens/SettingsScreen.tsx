import '../settingsTexts';
import type { ReactNode } from 'react';
import type { Session } from '../../account';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import type { LanguageCode } from '../../i18n/languages';
import type { LiveStatusFields, RestartOutcome } from '../../live';
import type { Settings } from '../../shared/settings';
import { THEME } from '../../theme/theme';
import { SETTINGS_SECTIONS, sectionOf, type SettingsSectionId } from '../logic/sections';
import type { UpdateLike } from '../logic/statusLines';
import { AccountSection } from './AccountSection';
import { AdvancedSection } from './AdvancedSection';
import { DownloadsSection } from './DownloadsSection';
import { GeneralSection } from './GeneralSection';
import { HotkeysSection } from './HotkeysSection';
import { LiveSection } from './LiveSection';
import { NotificationsSection } from './NotificationsSection';
import type { SettingsEdit } from './sectionProps';
import { UpdatesSection } from './UpdatesSection';

type Flash = (message: string, icon?: string, colour?: string) => void;

export interface SettingsScreenProps {
  section: string;
  onSection(id: SettingsSectionId): void;
  settings: Settings;
  setSettings(change: (settings: Settings) => Settings): void;
  language: LanguageCode;
  onLanguage(code: LanguageCode): void;
  live: { live: string; liveStatus: LiveStatusFields | null; restartLive(): Promise<RestartOutcome> };
  update: UpdateLike;
  appVersion: string;
  checkUpdate(): Promise<{ version: string } | null>;
  restartIntoUpdate(): Promise<void>;
  libraryPath: string | null;
  chooseLibrary(path: string): Promise<string | null>;
  gameCount: number;
  catalogueSyncedAt: number | null;
  refreshCatalogue(): Promise<unknown>;
  startRepair(): void;
  session: Session;
  onSignOut(): void;
  tiktokLink: ReactNode;
  problemReport: ReactNode;
  /** The five LIVE event chips of the LIVE section. */
  eventChips: ReactNode;
  flash: Flash;
  /** The current time in ms since the epoch (the quiet room, the registry's age). */
  now?: () => number;
}

/** The settings: the section column on the start side, the chosen section beside it. */
export function SettingsScreen(props: SettingsScreenProps) {
  const t = useTranslator();
  const section = sectionOf(props.section);
  const title = SETTINGS_SECTIONS.find((s) => s.id === section)?.title ?? 'setGeneral';
  return (
    <div data-screen="settings" style={{ display: 'flex', gap: 24, alignItems: 'flex-start', maxWidth: 1040 }}>
      <nav aria-label={t('setSections')} style={{ width: 210, flex: 'none', display: 'flex', flexDirection: 'column', gap: 2, position: 'sticky', top: 0 }}>
        {SETTINGS_SECTIONS.map((item) => {
          const chosen = item.id === section;
          return (
            <button
              key={item.id}
              type="button"
              data-section={item.id}
              aria-current={chosen ? 'page' : undefined}
              className="zl-hover-row"
              onClick={() => props.onSection(item.id)}
              style={{
                height: 38, padding: '0 12px', borderRadius: 9, border: 'none', display: 'flex', alignItems: 'center', gap: 10,
                background: chosen ? 'rgba(91,127,224,0.14)' : 'transparent', color: chosen ? THEME.text : THEME.dim,
                fontSize: 13, fontWeight: chosen ? 700 : 500, cursor: 'pointer', textAlign: 'start',
              }}
            >
              <Icon name={item.icon} size={18} style={{ color: chosen ? THEME.accent2 : THEME.faint }} />
              {t(item.title)}
            </button>
          );
        })}
      </nav>
      <div data-settings-section={section} style={{ flex: 1, minWidth: 0, display: 'flex', flexDirection: 'column', gap: 16 }}>
        <h2 style={{ margin: 0, fontSize: 18, fontWeight: 800 }}>{t(title)}</h2>
        <SectionBody {...props} section={section} />
      </div>
    </div>
  );
}

function SectionBody(props: SettingsScreenProps & { section: SettingsSectionId }) {
  const { settings, setSettings } = props;
  const now = props.now ?? Date.now;
  const edit: SettingsEdit = {
    settings,
    setKey: (key, value) => setSettings((current) => ({ ...current, [key]: value })),
  };
  switch (props.section) {
    case 'general':
      return <GeneralSection {...edit} language={props.language} onLanguage={props.onLanguage} />;
    case 'downloads':
      return <DownloadsSection {...edit} libraryPath={props.libraryPath} chooseLibrary={props.chooseLibrary} />;
    case 'live':
      return <LiveSection {...edit} {...props.live} flash={props.flash} now={now} eventChips={props.eventChips} />;
    case 'hotkeys':
      return (
        <HotkeysSection
          hotkeys={settings.hotkeys}
          setHotkeys={(change) => setSettings((current) => ({ ...current, hotkeys: change(current.hotkeys) }))}
        />
      );
    case 'updates':
      return (
        <UpdatesSection {...edit} update={props.update} appVersion={props.appVersion} checkUpdate={props.checkUpdate}
          restartIntoUpdate={props.restartIntoUpdate} flash={props.flash} />
      );
    case 'notifications':
      return <NotificationsSection {...edit} />;
    case 'account':
      return <AccountSection session={props.session} tiktokLink={props.tiktokLink} onSignOut={props.onSignOut} />;
    case 'advanced':
      return (
        <AdvancedSection appVersion={props.appVersion} live={props.live.live} gameCount={props.gameCount}
          catalogueSyncedAt={props.catalogueSyncedAt} refreshCatalogue={props.refreshCatalogue} startRepair={props.startRepair} now={now} />
      );
    case 'report':
      return props.problemReport;
  }
}
