// The documents a user accepts before the launcher opens, and the accepted version.
import { STORAGE_KEYS } from '../../shared/storageKeys';
import type { TextKey } from '../../i18n/translator';
import { readStored, writeStored } from '../../shared/storage';

/** The version of the terms a user must have accepted. */
export const LEGAL_VERSION = '2026-08-16';

export interface LegalDocument {
  id: 'terms' | 'privacy' | 'eula';
  titleKey: TextKey;
  path: string;
  pointKeys: TextKey[];
  icon: string;
}

export const LEGAL_DOCUMENTS: readonly LegalDocument[] = [
  { id: 'terms', titleKey: 'legalTerms', path: '/terms', pointKeys: ['legalTermsP1', 'legalTermsP2', 'legalTermsP3', 'legalTermsP4'], icon: 'gavel' },
  { id: 'privacy', titleKey: 'legalPrivacy', path: '/privacy', pointKeys: ['legalPrivacyP1', 'legalPrivacyP2', 'legalPrivacyP3', 'legalPrivacyP4'], icon: 'shield' },
  { id: 'eula', titleKey: 'legalEula', path: '/eula', pointKeys: ['legalEulaP1', 'legalEulaP2', 'legalEulaP3'], icon: 'verified_user' },
];

/** True when the stored acceptance is of the current terms. */
export const legalAccepted = () => readStored(STORAGE_KEYS.legalAccepted) === LEGAL_VERSION;

/** Records the acceptance of the current terms. */
export const acceptLegal = () => writeStored(STORAGE_KEYS.legalAccepted, LEGAL_VERSION);

/** The onboarding is shown until this is stored. */
export const onboarded = () => readStored(STORAGE_KEYS.onboarded) === '1';
export const finishOnboarding = () => writeStored(STORAGE_KEYS.onboarded, '1');
