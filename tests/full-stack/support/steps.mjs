// Steps that several journeys share.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
export const DEMO_PHONE = '03 000 000';
export const DEMO_CODE = '123456';
export const DEMO_GAMES = ['Pocket Quiz', 'Sky Harbor', 'Ember Run'];

/** From a fresh profile's first start to the home screen: gate, legal, phone sign-in, onboarding. */
export async function signInByPhone(s, journey) {
  await s.waitForText('Before you start', { timeout: 30_000 });
  await journey.shot(s, 'legal');
  await s.clickOn('input[type=checkbox], [role=checkbox]', null);
  await s.clickOn('button', 'Agree and continue');

  await s.type(await s.find('input', 'Phone number'), DEMO_PHONE);
  await s.clickOn('button', 'Send code');
  await s.waitForText('We sent a 6-digit code to your WhatsApp.');
  await s.type(await s.find('input', 'Code from WhatsApp'), DEMO_CODE);
  await journey.shot(s, 'sign-in');
  await s.clickOn('button', 'Verify and continue');

  await s.waitForText('Welcome to Zolvex');
  await s.clickOn('button', 'Continue');
  await s.waitForText('How games install');
  await s.clickOn('button', 'Continue');
  await s.waitForText('Quick system check');
  const finish = await s.find('button', 'Finish');
  await s.until(async () => (await s.attribute(finish, 'disabled')) === null, { what: 'Finish enabled' });
  await s.click(finish);
  await s.waitFor(() => !document.body.innerText.includes('Quick system check'));
}

/** Installs `title` from its card on the home screen and waits until it is installed. */
export async function installFromCatalogue(s, journey, title) {
  await s.clickOn('button', 'Install', { near: title });
  await s.waitForText(`Install ${title}?`);
  await journey.shot(s, `install-question-${slug(title)}`);
  await s.clickOn('[data-confirm-ok]', null);
}

/** Installs a game from the catalogue and waits (up to 60 s) for its installed.json; answers its folder. */
export async function installAndWait(s, journey, title, id) {
  await installFromCatalogue(s, journey, title);
  const folder = journey.gameFolder(id);
  await s.until(() => existsSync(join(folder, 'installed.json')), { timeout: 60_000, what: `${title} installed` });
  return folder;
}

/** Opens a page from the sidebar by its name. */
export async function openSidebar(s, name) {
  await s.clickOn('button, a', name);
}

/** Opens the library from the sidebar. */
export async function openLibrary(s) {
  await openSidebar(s, 'Library');
  await s.waitFor(() => document.querySelector('[role=group][aria-label=Library]') !== null);
}

const slug = (text) => text.toLowerCase().replace(/[^a-z0-9]+/g, '-');

/**
 * The pids of processes running a game of the demo services' that started in this journey's
 * profile. A game's shell forks for each command it runs, and until the fork has started that
 * command it looks like the game itself: a process whose parent is a game is not another game.
 */
export function gameProcesses(journey) {
  const found = new Map();
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const args = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
      if (!args.some((arg) => arg.endsWith('/play.sh'))) continue;
      const env = readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0');
      if (!env.includes(`HOME=${journey.profile.HOME}`)) continue;
      // The parent is the field after the command's name, which ends at the last ")".
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      found.set(Number(pid), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // gone meanwhile
    }
  }
  return [...found].filter(([, parent]) => !found.has(parent)).map(([pid]) => pid);
}
