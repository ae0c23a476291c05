// Puts the games' LIVE configuration files behind the fake bridge of an opened page
// (see fake-live-config-files.js) and reloads it so the page starts with them.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const SCRIPT = join(dirname(fileURLToPath(import.meta.url)), 'fake-live-config-files.js');

/** seed: { files, readErrors, writeFails }. Answers files() → the texts as they are now. */
export async function withLiveConfigFiles(session, seed) {
  await session.context.addInitScript((value) => {
    window.__liveConfigFilesSeed = value;
  }, seed);
  await session.context.addInitScript({ path: SCRIPT });
  await session.page.reload({ waitUntil: 'load' });
  return { files: () => session.page.evaluate(() => ({ ...window.__liveConfigFiles })) };
}
