import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TranslatorProvider } from '../../../i18n/TranslatorContext';
import { makeTranslator } from '../../../i18n/translator';
import { createWindowStore } from '../../../shared/store';
import { FlashContext, WindowStoreContext } from '../../../shared/windowContext';
import type { WindowParts } from '../../../shared/windowParts';
import { initialToolsPart } from '../../screenKit/toolsPart';
import { THEME } from '../../../theme/theme';
import { fakeFetch, json } from '../../bridge/fetchFake';
import { defaultConfig } from '../../config';
import { ToolsWorkspace, type ToolsWorkspaceProps, type WorkspaceHeader } from './Workspace';
import { forgetSavedRecords } from '../../../shared/savedRecords';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

class QuietEventSource {
  onopen = null;
  onerror = null;
  onmessage = null;
  close() {}
}

const TOKEN = 'overlay-token-1';
function answerBridge(handshake: Response | Error = json({ httpPort: 21211, token: 'tok' })) {
  return fakeFetch((request) => {
    const path = new URL(request.url).pathname;
    if (path === '/overlay/handshake') return handshake instanceof Response ? handshake.clone() : handshake;
    if (path === '/overlay/config') return json({ config: defaultConfig(TOKEN), sceneUrl: 'http://127.0.0.1:21211/overlay/scene?token=tok' });
    if (path === '/overlay/network') return json({ lanAccess: false, urls: [] });
    if (path === '/overlay/state') return json({ clients: 1, totals: {}, startedAt: 0, resumed: null });
    return json({});
  });
}

let root: Root;
let host: HTMLDivElement;
let headers: (WorkspaceHeader | null)[];
const flash = vi.fn();
const last = () => headers.at(-1)!;

async function show(storage: Record<string, string> = {}, props: Partial<ToolsWorkspaceProps> = {}) {
  for (const [key, value] of Object.entries(storage)) localStorage.setItem(key, value);
  await act(async () => {
    root.render(
      <WindowStoreContext.Provider value={createWindowStore({ tools: initialToolsPart() } as WindowParts)}>
        <FlashContext.Provider value={flash}>
          <TranslatorProvider value={makeTranslator('en')}>
            <ToolsWorkspace onStartServices={async () => ({ started: true, needsAccount: false })} servicesRunning={false} publishHeader={(h) => headers.push(h)} {...props} />
          </TranslatorProvider>
        </FlashContext.Provider>
      </WindowStoreContext.Provider>,
    );
  });
  await act(async () => {
    for (let i = 0; i < 5; i += 1) await new Promise((done) => setTimeout(done, 0));
  });
}

beforeEach(() => {
  localStorage.clear();
  headers = [];
  flash.mockClear();
  vi.stubGlobal('EventSource', QuietEventSource);
  answerBridge();
  host = document.createElement('div');
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  forgetSavedRecords();
  vi.unstubAllGlobals();
});

describe('the workspace frame', () => {
  it('selecting an unpinned advanced screen in basic mode turns advanced and says so', async () => {
    await show();
    expect(last()).toMatchObject({ screen: 'actions', mode: 'basic', title: 'Actions' });
    expect(last().nav.map((n) => n.id)).toEqual(['setup', 'presets', 'actions', 'tts', 'widgets']);
    act(() => last().onSelect('media'));
    expect(flash).toHaveBeenCalledWith('Advanced is on — that screen lives there. Switch back at the top.', 'auto_awesome', THEME.accent);
    expect(last()).toMatchObject({ screen: 'media', mode: 'advanced', title: 'Media', subtitle: 'Sounds, videos and pictures your rules can use' });
    expect(last().nav).toHaveLength(12);
    expect([localStorage.getItem('zolvex.streamtools.mode.v1'), localStorage.getItem('zolvex.streamtools.screen.v1')]).toEqual(['advanced', 'media']);
    act(() => last().onMode('basic'));
    expect(last()).toMatchObject({ screen: 'actions', mode: 'basic' });
  });

  it.each([
    ['stored media, basic, no pins', {}, 'actions'],
    ['stored media, basic, media pinned', { 'zolvex.streamtools.basic.v1': '["media"]' }, 'media'],
    ['stored media, advanced', { 'zolvex.streamtools.mode.v1': 'advanced' }, 'media'],
  ])('opens on the right screen: %s', async (_name, storage, screen) => {
    await show({ 'zolvex.streamtools.screen.v1': 'media', ...storage });
    expect(last().screen).toBe(screen);
    expect(flash).not.toHaveBeenCalled();
  });

  it('badges the enabled rules, the voice that is off and the active scene\'s widgets, and clears the slot when it goes', async () => {
    await show();
    const badges = Object.fromEntries(last().nav.map((n) => [n.id, [n.badge, n.badgeTone ?? null]]));
    expect(badges).toMatchObject({ actions: [0, null], tts: ['Off', 'attention'], widgets: [4, null], setup: [null, null] });
    act(() => root.unmount());
    expect(headers.at(-1)).toBeNull();
    root = createRoot(document.createElement('div'));
  });
});

describe('the offline view', () => {
  const view = () => ({
    title: host.querySelector('[data-phase="offline"] h2')?.textContent ?? null,
    failure: host.querySelector('[data-start-failure]')?.textContent ?? null,
  });
  const press = async (name: string) => {
    const button = [...host.querySelectorAll('button')].find((b) => b.textContent?.includes(name))!;
    await act(async () => {
      button.click();
      for (let i = 0; i < 10; i += 1) await new Promise((done) => setTimeout(done, 0));
    });
  };

  it.each<[string, Response | Error, boolean, string]>([
    ['a handshake of {} is some other program, not a ready default setup', json({}), false, 'Something other than Zolvex LIVE is answering on port 21211.'],
    ['a handshake of HTML is some other program', new Response('<html>LIVE</html>', { status: 200 }), false, 'Something other than Zolvex LIVE is answering on port 21211.'],
    ['no answer while the sidebar reads ready: the service stopped answering', new TypeError('Failed to fetch'), true, 'Zolvex LIVE stopped answering'],
    ['no answer and no services', new TypeError('Failed to fetch'), false, 'LIVE services are not running'],
  ])('%s', async (_name, handshake, servicesRunning, title) => {
    answerBridge(handshake);
    await show({}, { servicesRunning });
    expect(host.querySelector('[data-workspace]')).toBeNull();
    expect(view().title).toBe(title);
  });

  it.each<[string, ToolsWorkspaceProps['onStartServices'], string]>([
    ['nothing answered after it', async () => ({ started: false, needsAccount: false }), 'LIVE services did not start: nothing answered after the restart.'],
    ['it failed', async () => Promise.reject(new Error('restart refused')), 'LIVE services did not start: nothing answered after the restart.'],
    ['the username is missing', async () => ({ started: true, needsAccount: true }), 'Add your TikTok username in Settings to connect your LIVE.'],
  ])('a start of the services that did not help says why: %s', async (_name, onStartServices, failure) => {
    answerBridge(new TypeError('Failed to fetch'));
    await show({}, { onStartServices });
    await press('Start LIVE services');
    expect(view()).toEqual({ title: 'LIVE services are not running', failure });
  });
});

describe('a stored setup the check refuses', () => {
  it('shows its own view naming the place, "Try again", and a fresh setup written only on the second press', async () => {
    const refused = { ...defaultConfig(TOKEN), actions: [{ id: 'r_1', name: 'Big gift', trigger: { type: 'follow' }, cooldownMs: 3_600_001 }] };
    const seen = fakeFetch((request) => {
      const path = new URL(request.url).pathname;
      if (path === '/overlay/handshake') return json({ httpPort: 21211, token: 'tok' });
      if (path === '/overlay/config' && request.method === 'PUT') return json({ config: JSON.parse(String(request.body)), sceneUrl: '' });
      if (path === '/overlay/config') return json({ config: seen.some((r) => r.method === 'PUT') ? defaultConfig(TOKEN) : refused, sceneUrl: '' });
      if (path === '/overlay/state') return json({ clients: 0, totals: {}, startedAt: 0, resumed: null });
      return json({ lanAccess: false, urls: [] });
    });
    const puts = () => seen.filter((r) => r.method === 'PUT');
    const view = () => host.querySelector('[data-refused-setup]');
    const press = async (name: string) => {
      const button = [...host.querySelectorAll('button')].find((b) => b.textContent?.includes(name))!;
      await act(async () => {
        button.click();
        for (let i = 0; i < 10; i += 1) await new Promise((done) => setTimeout(done, 0));
      });
    };
    await show();
    expect(view()?.querySelector('h2')?.textContent).toBe('Your saved setup could not be read');
    expect(view()?.querySelector('[data-refused-place]')?.textContent).toBe('the rule “Big gift”, field cooldownMs');
    expect(host.querySelector('[data-workspace]')).toBeNull();
    await press('Try again');
    expect(view()).not.toBeNull();
    await press('Start from a fresh setup');
    expect(puts()).toHaveLength(0);
    await press('Press again to replace your saved setup');
    expect(puts()).toHaveLength(1);
    expect(JSON.parse(String(puts()[0].body))).toEqual(defaultConfig(TOKEN));
    expect(view()).toBeNull();
    expect(host.querySelector('[data-workspace]')).not.toBeNull();
  });
});
