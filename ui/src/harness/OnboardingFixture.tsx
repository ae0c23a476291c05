// The onboarding over an empty page, with the settings kept as the main window keeps them.
import { useState } from 'react';
import { EventChips } from '../components/EventChips';
import { loadSettings } from '../shared/settings';
import { useSettingsEffects } from '../shared/useSettingsEffects';
import { OnboardingOverlay } from '../update/screens/Onboarding';

export function OnboardingFixture() {
  const [settings, setSettings] = useState(loadSettings);
  useSettingsEffects(settings, setSettings);
  return <OnboardingOverlay settings={settings} setSettings={setSettings} eventChips={<EventChips />} />;
}
