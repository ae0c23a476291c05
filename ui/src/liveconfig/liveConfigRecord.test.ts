import { afterEach, describe, expect, it } from 'vitest';
import { forgetSavedRecords } from '../shared/savedRecords';
import { installFakeBridge, removeFakeBridge } from '../testing/fakeBridge';
import { RACER } from './logic/__fixtures__/catalogue';
import { defaultLiveConfig } from './logic/defaultLiveConfig';
import { liveConfigText, restampLiveConfigLanguage } from './logic/liveConfigFile';
import { liveConfigRecord } from './liveConfigRecord';

afterEach(() => {
  forgetSavedRecords();
  removeFakeBridge();
  localStorage.clear();
});

/** The game's folder: one file text that reads answer and writes replace. */
function gameFolder(text: string | null) {
  const folder = { text, writes: [] as Record<string, unknown>[] };
  installFakeBridge({
    read_game_live_config: () => folder.text,
    write_game_live_config: (args) => {
      folder.text = String(args?.json);
      folder.writes.push(JSON.parse(folder.text));
      return null;
    },
  });
  const file = () => JSON.parse(folder.text ?? 'null') as Record<string, unknown>;
  return { folder, file };
}

describe("a game's LIVE file as one saved record", () => {
  it('an editor edit still waiting and a hotkey change made meanwhile both land in the file, in one write', async () => {
    const { folder, file } = gameFolder(liveConfigText(defaultLiveConfig(RACER)));
    const editor = liveConfigRecord('racer', RACER);
    await editor.load();
    editor.editTo({ ...editor.snapshot().view!, neverLose: true }); // "Never lose" switched
    // The hotkey, within the editor's 250 ms: its change onto the newest record, written now.
    const hotkey = liveConfigRecord('racer', RACER);
    hotkey.edit((newest) => ({ ...newest, railScale: 1.1 }));
    await expect(hotkey.flush()).resolves.toBe(true);
    expect(folder.writes).toHaveLength(1);
    expect(file()).toMatchObject({ neverLose: true, railScale: 1.1 });
    await new Promise((resolve) => setTimeout(resolve, 400)); // past the editor's delay
    expect(folder.writes).toHaveLength(1);
    expect(editor.snapshot().view).toMatchObject({ neverLose: true, railScale: 1.1 });
  });

  it('writes its change onto the newest file: a value and a key the game wrote since the load stay', async () => {
    const { folder, file } = gameFolder(liveConfigText(defaultLiveConfig(RACER)));
    const editor = liveConfigRecord('racer', RACER);
    await editor.load();
    folder.text = liveConfigText({ ...defaultLiveConfig(RACER), railScale: 1.2, bestRun: 4200 });
    editor.editTo({ ...editor.snapshot().view!, likeGoal: 2500 });
    await editor.flush();
    expect(file()).toMatchObject({ likeGoal: 2500, railScale: 1.2, bestRun: 4200 });
  });

  it('a load writes nothing for a normal file, and the defaults once for a missing one', async () => {
    const normal = gameFolder(liveConfigText(defaultLiveConfig(RACER)));
    await liveConfigRecord('racer', RACER).load();
    await liveConfigRecord('racer', RACER).load();
    expect(normal.folder.writes).toEqual([]);
    forgetSavedRecords();
    const missing = gameFolder(null);
    await liveConfigRecord('racer', RACER).load();
    await liveConfigRecord('racer', RACER).load();
    expect(missing.folder.writes).toHaveLength(1);
  });

  it('a language restamp during a write waits for it, and the file keeps both', async () => {
    const { file } = gameFolder(liveConfigText(defaultLiveConfig(RACER)));
    const editor = liveConfigRecord('racer', RACER);
    await editor.load();
    editor.editTo({ ...editor.snapshot().view!, neverLose: true });
    const writing = editor.flush();
    localStorage.setItem('zolvex.lang.v1', 'tr');
    await Promise.all([writing, restampLiveConfigLanguage(['racer'])]);
    expect(file()).toMatchObject({ neverLose: true, language: 'tr' });
  });
});
