// The signed-in frame over the fake shell bridge: a change of one download's bytes renders
// only that download's card; the title bar, header, update banner and sidebar stay as they are.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Session } from '../account/logic/session';
import type { DownloadEntry } from '../games/logic/types';
import { loadSettings } from '../shared/settings';
import type { WindowStore } from '../shared/store';
import { installFakeBridge, removeFakeBridge } from '../testing/fakeBridge';
import { AppFrame } from './AppFrame';
import { useWindowSetup, type WindowState } from './useWindowSetup';
import { WindowProviders } from './WindowProviders';

const renders = vi.hoisted(() => new Map<string, number>());
const counted = vi.hoisted(
  () =>
    <P,>(name: string, component: (props: P) => unknown) =>
    (props: P) => {
      const key = name === 'DownloadCard' ? `DownloadCard:${(props as { download: { gid: string } }).download.gid}` : name;
      renders.set(key, (renders.get(key) ?? 0) + 1);
      return component(props);
    },
);
vi.mock('./TitleBar', async (original) => {
  const m = await original<typeof import('./TitleBar')>();
  return { ...m, TitleBar: counted('TitleBar', m.TitleBar) };
});
vi.mock('./Header', async (original) => {
  const m = await original<typeof import('./Header')>();
  return { ...m, Header: counted('Header', m.Header) };
});
vi.mock('./Sidebar', async (original) => {
  const m = await original<typeof import('./Sidebar')>();
  return { ...m, Sidebar: counted('Sidebar', m.Sidebar) };
});
vi.mock('../update/screens/UpdateBanner', async (original) => {
  const m = await original<typeof import('../update/screens/UpdateBanner')>();
  return { ...m, UpdateBanner: counted('UpdateBanner', m.UpdateBanner) };
});
vi.mock('../games/screens/DownloadCard', async (original) => {
  const m = await original<typeof import('../games/screens/DownloadCard')>();
  return { ...m, DownloadCard: counted('DownloadCard', m.DownloadCard) };
});

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const session = { method: 'email', displayName: 'Mira', avatarUrl: null, sessionToken: 'tk', signedInAt: '2026-01-01T00:00:00Z', tiktokUsername: null } as Session;
const download = (gid: string, got: number): DownloadEntry => ({ gid, kind: 'install', st: 'downloading', pct: got / 1e7, sp: 2_000_000, got, total: 1e9 });

let root: Root | null = null;
beforeEach(() => {
  installFakeBridge();
  // The catalogue and the backend stay unreachable: the test is about rendering.
  vi.stubGlobal('fetch', () => Promise.reject(new TypeError('offline')));
});
afterEach(() => {
  act(() => root?.unmount());
  root = null;
  removeFakeBridge();
  vi.unstubAllGlobals();
  renders.clear();
});

/** Mounts the signed-in frame; answers the window's store. */
function mountFrame(): WindowStore<WindowState> {
  let store: WindowStore<WindowState> | null = null;
  function Window() {
    const setup = useWindowSetup({ session, settings: loadSettings() });
    store = setup.store;
    return (
      <WindowProviders window={setup} settings={{ settings: loadSettings(), setSettings: () => {} }}>
        <AppFrame session={session} onSessionChange={() => {}} onSignOut={() => {}} language="en" onLanguage={() => {}} />
      </WindowProviders>
    );
  }
  const host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  act(() => root!.render(<Window />));
  return store!;
}

describe('the signed-in frame', () => {
  it("renders only the download's own card again when its bytes change", async () => {
    const store = mountFrame();
    act(() => store.update((s) => ({ ...s, page: 'downloads', dls: [download('a', 1e6), download('b', 5e6)] })));
    await act(async () => {});
    const before = new Map(renders);
    expect(before.get('DownloadCard:a')).toBeGreaterThan(0);

    for (let step = 1; step <= 10; step += 1) {
      act(() => store.update((s) => ({ ...s, dls: [download('a', 1e6 + step * 1e6), s.dls[1]] })));
    }

    const extra = (name: string) => (renders.get(name) ?? 0) - (before.get(name) ?? 0);
    expect({
      TitleBar: extra('TitleBar'),
      Header: extra('Header'),
      UpdateBanner: extra('UpdateBanner'),
      Sidebar: extra('Sidebar'),
      'DownloadCard:a': extra('DownloadCard:a'),
      'DownloadCard:b': extra('DownloadCard:b'),
    }).toEqual({ TitleBar: 0, Header: 0, UpdateBanner: 0, Sidebar: 0, 'DownloadCard:a': 10, 'DownloadCard:b': 0 });
    expect(document.body.textContent).toContain('11 MB of 1.0 GB');
  });
});
