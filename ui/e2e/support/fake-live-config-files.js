// Injected after fake-bridge.js: the games' zolvex-live-config.json files behind
// read_game_live_config and write_game_live_config, one text per game.
// Seeded from window.__liveConfigFilesSeed = { files, readErrors, writeFails }:
//   files       gameId → text (absent: the file is missing, the read answers null)
//   readErrors  gameId → the native sentence the read rejects with
//   writeFails  gameIds whose write fails
// The texts as they are now: window.__liveConfigFiles. Every call lands in the
// fake bridge's call log with its arguments.
(() => {
  const seed = window.__liveConfigFilesSeed ?? {};
  const files = { ...(seed.files ?? {}) };
  const readErrors = seed.readErrors ?? {};
  const writeFails = new Set(seed.writeFails ?? []);
  const inner = window.__ZOLVEX_IPC__;
  window.__liveConfigFiles = files;
  window.__ZOLVEX_IPC__ = {
    ...inner,
    invoke(cmd, args) {
      if (cmd !== 'read_game_live_config' && cmd !== 'write_game_live_config') return inner.invoke(cmd, args);
      window.__fakeBridge.calls.push({ cmd, args: args ?? {}, at: Date.now() });
      const gameId = String(args?.gameId);
      if (cmd === 'read_game_live_config') {
        if (gameId in readErrors) return Promise.reject(readErrors[gameId]);
        return Promise.resolve(files[gameId] ?? null);
      }
      if (writeFails.has(gameId)) return Promise.reject(`could not write zolvex-live-config.json.tmp for ${gameId}`);
      files[gameId] = String(args?.json);
      return Promise.resolve(null);
    },
  };
})();
