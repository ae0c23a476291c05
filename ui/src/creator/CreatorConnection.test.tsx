import { act, useEffect } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import type { Session } from '../account';
import { createWindowStore } from '../shared/store';
import { WindowStoreContext } from '../shared/windowContext';
import type { WindowParts } from '../shared/windowParts';
import { CreatorApiProvider } from './CreatorApiContext';
import { initialCreatorPart } from './creatorPart';
import { CreatorConnectionProvider, isAgencyMember, useCreatorConnection, type CreatorConnectionState } from './CreatorConnection';
import { makeCreatorApi, type CreatorCommands, type CreatorStatus } from './logic/creatorApi';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const MEMBER: Session = {
  method: 'phone', tier: 'member', displayName: 'Lina', phone: ' +966501234567 ', avatarUrl: null, sessionToken: ' tok ',
  signedInAt: '', tiktokUsername: null, tiktokNickname: null, tiktokAvatarUrl: null,
};
const STATUS: CreatorStatus = { connected: true, has_key: true, key_error: null, not_agency: false };

describe('isAgencyMember', () => {
  it.each([
    ['a member with phone and token', MEMBER, true],
    ['no phone', { ...MEMBER, phone: undefined }, false],
    ['a blank phone', { ...MEMBER, phone: '  ' }, false],
    ['a blank token', { ...MEMBER, sessionToken: ' ' }, false],
    ['a registered tier', { ...MEMBER, tier: 'registered' as const }, false],
    ['no session', null, false],
  ])('%s', (_, session, expected) => {
    expect(isAgencyMember(session)).toBe(expected);
  });
});

function rig(connect: CreatorCommands['connect']) {
  const commands: CreatorCommands = {
    inApp: () => true, request: vi.fn(), connect: vi.fn(connect), apply: vi.fn(), setLanguage: vi.fn(async () => {}),
    disconnect: vi.fn(async () => null),
  };
  const api = makeCreatorApi(commands);
  let state: CreatorConnectionState | null = null;
  function Probe() {
    const connection = useCreatorConnection();
    useEffect(() => {
      state = connection;
    });
    return null;
  }
  const root: Root = createRoot(document.createElement('div'));
  // The connection reads and writes only the creator's part of the window store.
  const store = createWindowStore({ creator: initialCreatorPart() } as WindowParts);
  const render = (session: Session | null, language = 'en') =>
    act(async () =>
      root.render(
        <WindowStoreContext.Provider value={store}>
          <CreatorApiProvider value={api}>
            <CreatorConnectionProvider session={session} language={language}>
              <Probe />
            </CreatorConnectionProvider>
          </CreatorApiProvider>
        </WindowStoreContext.Provider>,
      ));
  return { commands, api, root, render, get state() { return state!; } };
}

describe('CreatorConnectionProvider', () => {
  afterEach(() => vi.restoreAllMocks());

  it('connects a member with the trimmed phone and token, and again when the token changes', async () => {
    const r = rig(async () => STATUS);
    await r.render(MEMBER);
    expect(r.commands.connect).toHaveBeenCalledWith('+966501234567', 'tok');
    expect(r.state).toMatchObject({ agency: true, status: STATUS, state: 'ready', refusal: null });
    await r.render({ ...MEMBER, sessionToken: 'tok2' });
    expect(r.commands.connect).toHaveBeenLastCalledWith('+966501234567', 'tok2');
    await r.render({ ...MEMBER, sessionToken: 'tok2', displayName: 'Other' });
    expect(r.commands.connect).toHaveBeenCalledTimes(2);
    act(() => r.root.unmount());
  });

  it('a refusal keeps its text (an empty one is none); connect tries again', async () => {
    const r = rig(() => Promise.reject('that session cannot be used here'));
    await r.render(MEMBER);
    expect(r.state).toMatchObject({ state: 'refused', refusal: 'that session cannot be used here' });
    r.commands.connect = vi.fn(() => Promise.reject(''));
    await act(async () => r.state.connect());
    expect(r.state).toMatchObject({ state: 'refused', refusal: null });
    r.commands.connect = vi.fn(async () => STATUS);
    await act(async () => r.state.connect());
    expect(r.state).toMatchObject({ state: 'ready', status: STATUS });
    act(() => r.root.unmount());
  });

  it('a non-member never connects and holds the empty status; after sign-out the status is emptied', async () => {
    const r = rig(async () => STATUS);
    await r.render({ ...MEMBER, tier: 'registered' });
    expect(r.commands.connect).not.toHaveBeenCalled();
    expect(r.state).toMatchObject({ agency: false, state: 'ready', status: { connected: false, has_key: false } });
    await r.render(MEMBER);
    expect(r.state.status).toEqual(STATUS);
    await r.render(null);
    expect(r.state).toMatchObject({ agency: false, state: 'ready', status: { connected: false } });
    act(() => r.root.unmount());
  });

  it.each([
    ['a start as a non-member drops what the shell may hold', [{ ...MEMBER, tier: 'registered' as const }], 1],
    ['a start as a member keeps the held key for reuse', [MEMBER], 0],
    ['sign-out', [MEMBER, null], 1],
    ['a change to another member', [MEMBER, { ...MEMBER, phone: '+966500000000' }], 1],
    ['a change to a non-member', [MEMBER, { ...MEMBER, tier: 'registered' as const }], 1],
    ['a new render of the same member', [MEMBER, { ...MEMBER, displayName: 'Other' }], 0],
  ])('disconnects on %s', async (_, sessions, disconnects) => {
    const r = rig(async () => STATUS);
    for (const session of sessions) await r.render(session);
    expect(r.commands.disconnect).toHaveBeenCalledTimes(disconnects);
    act(() => r.root.unmount());
  });

  it('a change to another member connects only once the disconnect has answered', async () => {
    const r = rig(async () => STATUS);
    let answer: () => void = () => {};
    r.commands.disconnect = vi.fn(() => new Promise<null>((resolve) => {
      answer = () => resolve(null);
    }));
    await r.render(MEMBER);
    await r.render({ ...MEMBER, sessionToken: 'tok2' });
    expect(r.commands.connect).toHaveBeenCalledTimes(1);
    await act(async () => answer());
    expect(r.commands.connect).toHaveBeenLastCalledWith('+966501234567', 'tok2');
    act(() => r.root.unmount());
  });

  it('reconnect drops the held connection before it connects, so a new key is asked for', async () => {
    const r = rig(async () => STATUS);
    await r.render(MEMBER);
    const order: string[] = [];
    r.commands.disconnect = vi.fn(async () => {
      order.push('disconnect');
      return null;
    });
    r.commands.connect = vi.fn(async () => {
      order.push('connect');
      return STATUS;
    });
    await act(async () => r.state.reconnect());
    expect(order).toEqual(['disconnect', 'connect']);
    act(() => r.root.unmount());
  });

  it('connects with the phone as digits after one "+"', async () => {
    const r = rig(async () => STATUS);
    await r.render({ ...MEMBER, phone: '+966 50 123 4567' });
    expect(r.commands.connect).toHaveBeenCalledWith('+966501234567', 'tok');
    act(() => r.root.unmount());
  });

  it('a request made with a language change waits for the shell to take the language', async () => {
    const r = rig(async () => STATUS);
    const order: string[] = [];
    r.commands.setLanguage = vi.fn(async (lang: string) => {
      await Promise.resolve();
      order.push(`language ${lang}`);
    });
    r.commands.request = vi.fn(async () => {
      order.push('request');
      return { status: 200, body: {} };
    });
    await r.render(null, 'ru');
    order.length = 0;
    r.commands.setLanguage = vi.fn(async (lang: string) => {
      await new Promise((resolve) => setTimeout(resolve, 5));
      order.push(`language ${lang}`);
    });
    await r.render(null, 'pt');
    await act(async () => {
      await r.api.stats();
    });
    expect(order).toEqual(['language pt', 'request']);
    act(() => r.root.unmount());
  });

  it('tells the shell every language change', async () => {
    const r = rig(async () => STATUS);
    await r.render(null, 'en');
    await r.render(null, 'ar');
    await r.render(null, 'ar');
    expect(vi.mocked(r.commands.setLanguage).mock.calls).toEqual([['en'], ['ar']]);
    act(() => r.root.unmount());
  });
});
