// The launcher's version as the page shows it.

/** The shell's version of the launcher; "dev" outside the desktop app. Rejects when the shell cannot say. */
export async function getAppVersion(isDesktop: () => boolean, getVersion: () => Promise<string>): Promise<string> {
  if (!isDesktop()) return 'dev';
  return getVersion();
}

/** The version the page state keeps: the empty text when it cannot be read. */
export async function readAppVersion(isDesktop: () => boolean, getVersion: () => Promise<string>): Promise<string> {
  try {
    const version = await getAppVersion(isDesktop, getVersion);
    return typeof version === 'string' ? version : '';
  } catch {
    return '';
  }
}
