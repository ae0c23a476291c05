// The demo catalogue: three small real games built at start, each a ZIP whose
// executable is a shell script that prints a line and waits until it is stopped.
//   - a small game;
//   - a large one (its payload of random bytes makes the download's progress,
//     speed, pause and resume visible; the file server rate-limits it);
//   - a patched one, offered as 1.0 until the patch release 1.1 is published.
// While an exit code is set (setExitCode), every start of a game ends at once with that code,
// as a game that fails: the script reads the code from a file in the games' folder.
import { createHash, randomBytes } from 'node:crypto';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { liveFields } from './live-fields.mjs';
import { zipArchive } from './zip.mjs';

export const GAME_IDS = { small: 'demo-pocket-quiz', large: 'demo-sky-harbor', patched: 'demo-ember-run' };
export const EXECUTABLE = 'play.sh';

/** The file whose number makes a starting game end at once with that exit code. */
export const EXIT_CODE_FILE = 'next-exit-code';

const shellQuoted = (text) => `'${text.replaceAll("'", "'\\''")}'`;

const playScript = (name, version, exitCodeFile) => `#!/bin/sh
# ${name} ${version}: a demo game of the Zolvex demo services.
if [ -f ${shellQuoted(exitCodeFile)} ]; then
  code=$(cat ${shellQuoted(exitCodeFile)})
  echo "${name} ${version} failed to start; exit code $code." >&2
  exit "$code"
fi
# The stop handler is in place before the game says it runs, so a stop never finds it without one.
trap 'echo "${name} stopped."; exit 0' TERM INT HUP
echo "${name} ${version} is running (process $$); stop it from the launcher."
while :; do sleep 1; done
`;


const digest = (bytes) => createHash('sha256').update(bytes).digest('hex');

/**
 * Writes the packages into `folder` and answers
 *   { files: Map(file name → { path, size, sha256, limited }), catalogue(published, downloadsUrl, gameHostUrl),
 *     setExitCode(code or null) }
 * where catalogue() gives the "/api/games" document: the patched game at 1.0, or
 * at 1.1 with its patch from 1.0 once `published` is true.
 */
export function buildGames(folder, { largeBytes = 40 * 1024 * 1024 } = {}) {
  mkdirSync(folder, { recursive: true });
  const exitCodeFile = join(folder, EXIT_CODE_FILE);
  const gameFiles = (name, version) => [
    { name: EXECUTABLE, data: playScript(name, version, exitCodeFile), mode: 0o755 },
    { name: 'README.txt', data: `${name} ${version}\nA demo game: it prints a line and waits until it is stopped.\n` },
  ];
  const gamePackage = (name, version, extra = []) => zipArchive([...gameFiles(name, version), ...extra]);
  /** Every later start of a game ends at once with `code` (1-255); null: the games run again. */
  const setExitCode = (code) => {
    if (code === null) rmSync(exitCodeFile, { force: true });
    else writeFileSync(exitCodeFile, `${code}\n`);
  };
  setExitCode(null); // a folder used before starts with games that run
  const files = new Map();
  const put = (file, bytes, limited = false) => {
    const path = join(folder, file);
    writeFileSync(path, bytes);
    files.set(file, { path, size: bytes.length, sha256: digest(bytes), limited });
    return file;
  };

  put('pocket-quiz-1.0.zip', gamePackage('Pocket Quiz', '1.0'));
  // Pocket Quiz's file list, so that "Verify files" checks its installed files.
  const quizList = gameFiles('Pocket Quiz', '1.0').map(({ name, data }) => ({ path: name, sha256: digest(Buffer.from(data)) }));
  put('pocket-quiz-1.0.files.json', Buffer.from(JSON.stringify({ files: quizList })));
  put('sky-harbor-1.0.zip', gamePackage('Sky Harbor', '1.0', [
    { name: 'data/world.bin', data: randomBytes(largeBytes), store: true },
  ]), true);
  put('ember-run-1.0.zip', gamePackage('Ember Run', '1.0'));
  const emberChanges = { name: 'CHANGES.txt', data: '1.1: a brighter ember.\n' };
  put('ember-run-1.1.zip', gamePackage('Ember Run', '1.1', [emberChanges]));
  // The patch from 1.0 holds what 1.1 changed or added (every file of this small game).
  put('ember-run-1.0-to-1.1.patch.zip', zipArchive([...gameFiles('Ember Run', '1.1'), emberChanges]));

  const download = (base, file) => ({ url: `${base}/files/${file}`, size: files.get(file).size, sha256: files.get(file).sha256 });
  const common = (id, name, extra) => ({
    id, name, executable: EXECUTABLE, developer: 'Zolvex Demo Studio', categories: ['Demo'],
    events: ['Gifts', 'Likes', 'Follows'], featured: false, fresh: false, beta: false, ...extra,
  });

  const fileList = (base, file, count) => ({ url: `${base}/files/${file}`, sha256: files.get(file).sha256, count });
  /** Screenshots the game host draws: a picture in one colour each. */
  const shots = (host, colours) => (host ? colours.map((c) => `${host}/media/shot.svg?c=${c}`) : []);

  function catalogue(published, base, host = '') {
    const live = liveFields(host);
    const ember = published
      ? { version: '1.1', download: download(base, 'ember-run-1.1.zip'), patch: { fromVersion: '1.0', ...download(base, 'ember-run-1.0-to-1.1.patch.zip') } }
      : { version: '1.0', download: download(base, 'ember-run-1.0.zip') };
    return {
      games: [
        common(GAME_IDS.small, 'Pocket Quiz', {
          version: '1.0', download: download(base, 'pocket-quiz-1.0.zip'), featured: true, tags: ['Quiz'],
          art: 'linear-gradient(140deg,#3A4F8C,#12141A)', installSize: files.get('pocket-quiz-1.0.zip').size,
          description: 'A tiny demo game that starts at once.', ...live.pocketQuiz,
          files: fileList(base, 'pocket-quiz-1.0.files.json', quizList.length),
          screenshots: shots(host, ['3a4f8c', '8c4a2f', '2f7a6b']), releaseDate: '2025-03-14',
          patchNotes: [{ version: '1.0', date: '2025-03-14', title: 'First release', body: 'Ten questions a round.\nLikes add time to the clock.' }],
        }),
        common(GAME_IDS.large, 'Sky Harbor', {
          version: '1.0', download: download(base, 'sky-harbor-1.0.zip'), fresh: true, tags: ['Adventure'],
          art: 'linear-gradient(140deg,#2F7A6B,#12141A)', installSize: files.get('sky-harbor-1.0.zip').size,
          description: 'A large demo download: watch its progress, pause and resume it.', ...live.skyHarbor,
          screenshots: shots(host, ['2f7a6b', '12141a']), releaseDate: '2025-11-02', playStyle: 'automatic',
        }),
        common(GAME_IDS.patched, 'Ember Run', {
          ...ember, tags: ['Arcade'], art: 'linear-gradient(140deg,#8C4A2F,#12141A)',
          installSize: files.get(ember.download.url.split('/').pop()).size,
          description: 'Offered as 1.0 until the demo publishes 1.1 with a patch.', ...live.emberRun,
        }),
      ],
    };
  }
  return { files, catalogue, setExitCode };
}
