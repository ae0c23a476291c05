// The games' zolvex-live-config.json files behind the fake shell bridge of an opened page,
// one text per game, answered by functions of read_game_live_config and
// write_game_live_config; the page is reloaded so it starts with them.
//   files       gameId → text (absent: the file is missing, the read answers null)
//   readErrors  gameId → the native sentence the read rejects with, until the page writes that file
//   writeFails  gameIds whose write fails
// Every call lands in the bridge's call log with its arguments.

/** Answers files() → the texts as they are now, and set(gameId, text) to change one. */
export async function withLiveConfigFiles(session, { files: seed = {}, readErrors = {}, writeFails = [] } = {}) {
  const files = { ...seed };
  const failing = new Set(writeFails);
  await session.script('read_game_live_config', ({ gameId }) => {
    const id = String(gameId);
    if (id in readErrors) throw readErrors[id];
    return files[id] ?? null;
  });
  await session.script('write_game_live_config', ({ gameId, json }) => {
    const id = String(gameId);
    if (failing.has(id)) throw `could not write zolvex-live-config.json.tmp for ${id}`;
    files[id] = String(json);
    delete readErrors[id];
    return null;
  });
  await session.page.reload({ waitUntil: 'load' });
  return {
    files: async () => ({ ...files }),
    set: (gameId, text) => {
      files[gameId] = text;
    },
  };
}
