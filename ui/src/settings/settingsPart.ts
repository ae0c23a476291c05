// The settings area's part of the window store: the section shown, and its change.
import { createContext, useContext } from 'react';
import { usePart } from '../shared/usePick';
import type { PartStore } from '../shared/windowParts';

export interface SettingsPart {
  /** The settings screen's section. */
  section: string;
}

declare module '../shared/windowParts' {
  interface WindowParts {
    settings: SettingsPart;
  }
}

export const initialSettingsPart = (): SettingsPart => ({ section: 'general' });

export interface SettingsPartActions {
  setSection(section: string): void;
}

export const createSettingsPartActions = (part: PartStore<SettingsPart>): SettingsPartActions => ({
  setSection: (section) => part.update((s) => ({ ...s, section })),
});

export const SettingsPartContext = createContext<SettingsPartActions | null>(null);

/** The settings area's actions on its part. */
export function useSettingsPartActions(): SettingsPartActions {
  const actions = useContext(SettingsPartContext);
  if (!actions) throw new Error('useSettingsPartActions outside the window');
  return actions;
}

/** The settings screen's section. */
export const useSettingsSection = (): string => usePart('settings', (s) => s.section);
