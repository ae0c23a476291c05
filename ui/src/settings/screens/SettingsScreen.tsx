import '../settingsTexts';
import type { ReactNode } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import type { LanguageCode } from '../../i18n/languages';
import { THEME } from '../../theme/theme';
import { SETTINGS_SECTIONS, sectionOf, type SettingsSectionId } from '../logic/sections';
import { useSettingsPartActions, useSettingsSection } from '../settingsPart';
import { AccountSection, type AccountSectionProps } from './AccountSection';
import { AdvancedSection } from './AdvancedSection';
import { DownloadsSection } from './DownloadsSection';
import { GeneralSection } from './GeneralSection';
import { HotkeysSection } from './HotkeysSection';
import { LiveSection } from './LiveSection';
import { NotificationsSection } from './NotificationsSection';
import { UpdatesSection } from './UpdatesSection';

export interface SettingsScreenProps {
  language: LanguageCode;
  onLanguage(code: LanguageCode): void;
  /** The account section's session, TikTok link control and sign-out. */
  account: AccountSectionProps;
  /** The problem report section's form. */
  problemReport: ReactNode;
}

/** The settings: the section column on the start side, the chosen section beside it. */
export function SettingsScreen(props: SettingsScreenProps) {
  const t = useTranslator();
  const section = sectionOf(useSettingsSection());
  const { setSection } = useSettingsPartActions();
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
              onClick={() => setSection(item.id)}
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

function SectionBody({ section, language, onLanguage, account, problemReport }: SettingsScreenProps & { section: SettingsSectionId }) {
  switch (section) {
    case 'general':
      return <GeneralSection language={language} onLanguage={onLanguage} />;
    case 'downloads':
      return <DownloadsSection />;
    case 'live':
      return <LiveSection />;
    case 'hotkeys':
      return <HotkeysSection />;
    case 'updates':
      return <UpdatesSection />;
    case 'notifications':
      return <NotificationsSection />;
    case 'account':
      return <AccountSection {...account} />;
    case 'advanced':
      return <AdvancedSection />;
    case 'report':
      return problemReport;
  }
}
