import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { TranslatorProvider } from '../../i18n/TranslatorContext';
import { makeTranslator } from '../../i18n/translator';
import { fakeFetch, json, type SeenRequest } from '../bridge/fetchFake';
import { defaultConfig, type MediaItem, type OverlayConfig } from '../config';
import { useWorkspace, type WorkspaceConnection } from './useWorkspace';
import { forgetSavedRecords } from '../../shared/savedRecords';
import { createWindowStore } from '../../shared/store';
import { usePick } from '../../shared/usePick';
import { usePartStore, WindowStoreContext } from '../../shared/windowContext';
import type { WindowParts } from '../../shared/windowParts';
import { initialToolsPart, type ToolsPart } from '../screenKit/toolsPart';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const TOKEN = 'overlay-token-1';
const item = (id: string): MediaItem => ({ id, name: `${id}.mp3`, kind: 'audio', file: id, mime: 'audio/mpeg', sizeBytes: 10, addedAt: 0 });

// The bridge as the page sees it: its stored record changes under the page (uploads, deletes).
let stored: OverlayConfig;
let seen: SeenRequest[];
let down: boolean;
/** Every path fails: the bridge stopped answering. */
let gone: boolean;
let ws: WorkspaceConnection & Pick<ToolsPart, 'phase' | 'config' | 'saveState'>;
let root: Root;

function Probe() {
  const connection = useWorkspace(usePartStore('tools'));
  ws = { ...connection, ...usePick('tools', 'phase', 'config', 'saveState') };
  return null;
}
const settle = () => act(async () => {
  for (let i = 0; i < 10; i += 1) await vi.advanceTimersByTimeAsync(0);
});
const puts = () => seen.filter((r) => r.method === 'PUT').map((r) => JSON.parse(String(r.body)) as OverlayConfig);

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval'] });
  stored = { ...defaultConfig(TOKEN), media: [item('m_1')] };
  const alerts = stored.scenes[0].widgets[0];
  if (alerts.kind === 'alerts') alerts.settings.soundId = 'm_1';
  down = false;
  gone = false;
  seen = fakeFetch((request) => {
    const path = new URL(request.url).pathname;
    if (gone) return new TypeError('Failed to fetch');
    if (down && path.startsWith('/overlay/config')) return new TypeError('Failed to fetch');
    if (path === '/overlay/handshake') return json({ httpPort: 21211, token: 'tok' });
    if (path === '/overlay/config' && request.method === 'PUT') {
      stored = JSON.parse(String(request.body)) as OverlayConfig;
      return json({ config: stored, sceneUrl: '' });
    }
    if (path === '/overlay/config') return json({ config: stored, sceneUrl: '' });
    if (path === '/overlay/state') return json({ clients: 0, totals: {}, startedAt: 0, resumed: null });
    return json({ lanAccess: false, urls: [] });
  });
  root = createRoot(document.createElement('div'));
  const store = createWindowStore({ tools: initialToolsPart() } as WindowParts);
  await act(async () =>
    root.render(
      <WindowStoreContext.Provider value={store}>
        <TranslatorProvider value={makeTranslator('en')}><Probe /></TranslatorProvider>
      </WindowStoreContext.Provider>,
    ),
  );
  await vi.advanceTimersByTimeAsync(0);
  await settle();
});
afterEach(() => {
  act(() => root.unmount());
  forgetSavedRecords();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

it('a save queued before an upload carries the new media list, and the edit stays', async () => {
  expect(ws.phase).toBe('ready');
  act(() => ws.editConfig({ ...ws.config!, lanAccess: true }));
  stored = { ...stored, media: [...stored.media, item('m_2')] };
  act(() => ws.reloadConfig());
  await settle();
  expect(ws.config?.media.map((m) => m.id)).toEqual(['m_1', 'm_2']);
  expect(ws.config?.lanAccess).toBe(true);
  await act(() => vi.advanceTimersByTimeAsync(600));
  await settle();
  expect(puts().at(-1)).toMatchObject({ lanAccess: true, media: [{ id: 'm_1' }, { id: 'm_2' }] });
});

it('a save from an old copy never brings a deleted item back', async () => {
  const copy = ws.config!;
  stored = { ...stored, media: [] };
  act(() => ws.editConfig({ ...copy, resetOnGoLive: false }));
  await act(() => vi.advanceTimersByTimeAsync(600));
  await settle();
  expect(puts().at(-1)).toMatchObject({ resetOnGoLive: false, media: [] });
});

it('the reload after a delete cleans the alert and saves; with nothing to clean it only replaces the copy', async () => {
  stored = { ...stored, media: [] };
  act(() => ws.reloadConfig('m_9'));
  await settle();
  await act(() => vi.advanceTimersByTimeAsync(600));
  expect(puts()).toHaveLength(0);
  expect(ws.config?.media).toEqual([]);

  act(() => ws.reloadConfig('m_1'));
  await settle();
  await act(() => vi.advanceTimersByTimeAsync(600));
  await settle();
  const alerts = puts().at(-1)!.scenes[0].widgets[0];
  expect(alerts.kind === 'alerts' && alerts.settings.soundId).toBeNull();
});

it('a failed save stays pending through "Try again" and is written once the bridge answers', async () => {
  down = true;
  act(() => ws.editConfig({ ...ws.config!, lanAccess: true }));
  await act(() => vi.advanceTimersByTimeAsync(600));
  await settle();
  expect(ws.saveState).toBe('failed');
  await act(() => ws.load());
  await settle();
  expect([ws.phase, ws.config?.lanAccess]).toEqual(['offline', true]);
  down = false;
  await act(() => ws.load());
  await settle();
  expect([ws.phase, ws.config?.lanAccess]).toEqual(['ready', true]);
  expect(puts().at(-1)).toMatchObject({ lanAccess: true });
  expect(stored.lanAccess).toBe(true);
});

it('offline after a blip, it tries again by itself, 4 s then backing off, never showing "connecting", and comes back', async () => {
  expect(ws.phase).toBe('ready');
  const handshakes = () => seen.filter((r) => new URL(r.url).pathname === '/overlay/handshake').length;
  const phases = new Set<string>();
  gone = true;
  for (let i = 0; i < 3; i += 1) {
    await act(async () => vi.advanceTimersByTimeAsync(4_000));
    await settle();
  }
  expect(ws.phase).toBe('offline');
  const before = handshakes();
  // Waits of 4, 8 and 16 s: one try at the end of each, none before.
  for (const wait of [4_000, 8_000, 16_000]) {
    await act(async () => vi.advanceTimersByTimeAsync(wait - 100));
    const waited = handshakes();
    await act(async () => vi.advanceTimersByTimeAsync(100));
    await settle();
    phases.add(ws.phase);
    expect(handshakes()).toBe(waited + 1);
  }
  expect(handshakes()).toBe(before + 3);
  expect([...phases]).toEqual(['offline']);
  gone = false;
  await act(async () => vi.advanceTimersByTimeAsync(30_000));
  await settle();
  expect(ws.phase).toBe('ready');
});
