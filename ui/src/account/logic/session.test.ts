import { beforeEach, describe, expect, it } from 'vitest';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import {
  browserSession, clearSession, emailSession, loadSession, mergeSessionCheck, phoneSession, saveSession, withTikTok,
  type Session,
} from './session';

const NOW = new Date(Date.UTC(2026, 11, 16, 12, 30, 5, 7));
const AT = '2026-12-16T12:30:05.007Z';
const NO_TIKTOK = { tiktokUsername: null, tiktokNickname: null, tiktokAvatarUrl: null };

describe('session builders', () => {
  it.each([
    { name: 'phone, status pending', build: () => phoneSession({ sessionToken: 't', status: 'pending', displayName: 'Ana', phone: '+9613000000' }, '+961', NOW),
      want: { method: 'phone', tier: 'pending', displayName: 'Ana', phone: '+9613000000' } },
    { name: 'phone, status registered, name from the username', build: () => phoneSession({ sessionToken: 't', status: 'registered', username: 'ana_live', phone: '+9613000000' }, '+961', NOW),
      want: { tier: 'registered', displayName: 'ana_live' } },
    { name: 'phone, another status is member, name from the phone', build: () => phoneSession({ sessionToken: 't', status: 'active', displayName: '', phone: '+9613000000' }, '+961', NOW),
      want: { tier: 'member', displayName: '+9613000000' } },
    { name: 'phone without status or phone in the answer', build: () => phoneSession({ sessionToken: 't' }, '+9613000000', NOW),
      want: { tier: 'member', displayName: '+9613000000', phone: '+9613000000', avatarUrl: null } },
    { name: 'e-mail, name from the address', build: () => emailSession({ sessionToken: 't', email: 'ana@b.co', emailVerified: true }, 'x@y.z', NOW),
      want: { method: 'email', tier: 'none', displayName: 'ana', email: 'ana@b.co', emailVerified: true } },
    { name: 'e-mail, its own name', build: () => emailSession({ sessionToken: 't', email: 'ana@b.co', displayName: 'Ana B' }, 'ana@b.co', NOW),
      want: { displayName: 'Ana B', emailVerified: false } },
    { name: 'e-mail, nothing before "@"', build: () => emailSession({ sessionToken: 't', email: '@b.co' }, '@b.co', NOW),
      want: { displayName: 'Creator' } },
    { name: 'browser, a creator signs in as phone', build: () => browserSession({ sessionToken: 't', kind: 'creator', tier: 'registered', phone: '+9613000000' }, NOW),
      want: { method: 'phone', tier: 'registered', displayName: '', phone: '+9613000000' } },
    { name: 'browser, anyone else as e-mail, tier none when absent', build: () => browserSession({ sessionToken: 't', kind: 'viewer', displayName: 'V', email: 'v@b.co' }, NOW),
      want: { method: 'email', tier: 'none', displayName: 'V', email: 'v@b.co' } },
    { name: 'browser, an unknown tier reads as none', build: () => browserSession({ sessionToken: 't', tier: 'gold' }, NOW),
      want: { tier: 'none' } },
  ])('$name', ({ build, want }) => {
    expect(build()).toMatchObject({ sessionToken: 't', signedInAt: AT, ...NO_TIKTOK, ...want });
  });
});

const SESSION: Session = {
  method: 'email', tier: 'none', displayName: 'Ana', email: 'ana@b.co', avatarUrl: 'https://a/1.png', sessionToken: 'tok',
  emailVerified: true, signedInAt: AT, tiktokUsername: 'ana', tiktokNickname: 'Ana LIVE', tiktokAvatarUrl: null,
};

describe('mergeSessionCheck', () => {
  it.each([
    { name: 'an empty answer changes nothing', data: {}, want: null },
    { name: 'the same values change nothing', data: { displayName: 'Ana', avatarUrl: 'https://a/1.png', tiktokUsername: 'ana' }, want: null },
    { name: 'an empty display name keeps the old', data: { displayName: '' }, want: null },
    { name: 'a new display name', data: { displayName: 'Ana B' }, want: { displayName: 'Ana B' } },
    { name: 'a changed TikTok username', data: { tiktokUsername: 'ana2' }, want: { tiktokUsername: 'ana2', tiktokNickname: 'Ana LIVE' } },
    { name: 'a TikTok account the backend no longer has', data: { tiktokUsername: null, tiktokNickname: null }, want: { tiktokUsername: null, tiktokNickname: null } },
    { name: 'a new avatar', data: { avatarUrl: null, tiktokAvatarUrl: 'https://t/a.png' }, want: { avatarUrl: null, tiktokAvatarUrl: 'https://t/a.png' } },
  ])('$name', ({ data, want }) => {
    const merged = mergeSessionCheck(SESSION, data);
    if (want === null) expect(merged).toBeNull();
    else expect(merged).toEqual({ ...SESSION, ...want });
  });

  it('fills fields an older record lacks with null without counting that as a change', () => {
    const { tiktokAvatarUrl: _dropped, ...older } = SESSION;
    expect(mergeSessionCheck(older as Session, {})).toBeNull();
    expect(mergeSessionCheck(older as Session, { tiktokUsername: 'x' })).toMatchObject({ tiktokUsername: 'x', tiktokAvatarUrl: null });
  });
});

describe('withTikTok', () => {
  it('takes the answer, empty texts as null', () => {
    expect(withTikTok(SESSION, { username: 'someone', displayName: '', avatarUrl: '' }))
      .toMatchObject({ tiktokUsername: 'someone', tiktokNickname: null, tiktokAvatarUrl: null });
  });
});

describe('the session store', () => {
  beforeEach(() => localStorage.clear());

  it.each([
    { name: 'absent', stored: null, want: null },
    { name: 'not JSON', stored: '{oops', want: null },
    { name: 'without a token', stored: JSON.stringify({ ...SESSION, sessionToken: '' }), want: null },
    { name: 'a list', stored: '[1]', want: null },
    { name: 'a record with odd fields read leniently', stored: JSON.stringify({ sessionToken: 'tok', method: 'fax', tier: 7, extra: 1 }),
      want: { sessionToken: 'tok', method: 'email', tier: 'none', displayName: '', avatarUrl: null, ...NO_TIKTOK, extra: 1 } },
  ])('loads $name', ({ stored, want }) => {
    if (stored !== null) localStorage.setItem(STORAGE_KEYS.session, stored);
    const loaded = loadSession();
    if (want === null) expect(loaded).toBeNull();
    else expect(loaded).toMatchObject(want);
  });

  it('saves, loads and clears the record under its key', () => {
    saveSession(SESSION);
    expect(JSON.parse(localStorage.getItem('zolvex.session.v1')!)).toEqual(SESSION);
    expect(loadSession()).toEqual(SESSION);
    clearSession();
    expect(localStorage.getItem('zolvex.session.v1')).toBeNull();
    expect(loadSession()).toBeNull();
  });
});
