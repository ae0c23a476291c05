// A launcher update the signature check refused: the native side answers one of these
// sentences (the key, the signature's encoding, a signature that does not verify, or the
// shell updater's own refusal). The screens show a sentence of their own in the language in
// use, the native one as tooltip.
const UNVERIFIED_STARTS = [
  'The update could not be verified, so it was not installed.',
  'no updater pubkey in the app config',
  'not base64: ',
  'not utf-8: ',
  'bad update public key: ',
  'bad update signature: ',
  'this update is not signed by Zolvex',
];

/** True when the failure says the update could not be verified. */
export function isUnverifiedUpdate(error: string | null): boolean {
  const text = (error ?? '').trim();
  return UNVERIFIED_STARTS.some((start) => text.startsWith(start));
}

/** The failure as a screen shows it: the translated sentence for a refused update, the native text as its tooltip. */
export function shownUpdateFailure(error: string | null, unverified: string): { text: string | null; tooltip?: string } {
  if (error !== null && isUnverifiedUpdate(error)) return { text: unverified, tooltip: error };
  return { text: error };
}
