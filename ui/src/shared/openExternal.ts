import { invoke, isDesktopApp } from '../native';

/**
 * Opens an http or https address in the system browser (in a new browsing context
 * without opener or referrer outside the shell). Any other scheme is refused.
 */
export async function openExternal(url: string): Promise<boolean> {
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    console.warn('openExternal: refusing unparseable url');
    return false;
  }
  if (parsed.protocol !== 'http:' && parsed.protocol !== 'https:') {
    console.warn(`openExternal: refusing scheme ${parsed.protocol.replace(/:$/, '')}`);
    return false;
  }
  if (!isDesktopApp()) {
    window.open(parsed.href, '_blank', 'noopener,noreferrer');
    return true;
  }
  try {
    await invoke('plugin:opener|open_url', { url: parsed.href });
    return true;
  } catch (error) {
    console.warn('openExternal: the system browser did not open', error);
    return false;
  }
}
