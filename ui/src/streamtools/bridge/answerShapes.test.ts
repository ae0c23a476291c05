import { afterEach, describe, expect, it, vi } from 'vitest';
import { LANGUAGES } from '../../i18n/languages';
import { makeTranslator } from '../../i18n/translator';
import { defaultConfig } from '../config';
import { empty, fakeFetch, json, type ScriptedAnswer } from './fetchFake';
import { rehearsalState, reliability, startRehearsal, stopRehearsal } from './headerTokenRequests';
import * as bridge from './operations';
import { errorText, isUnreadable } from './overlayError';

afterEach(() => vi.unstubAllGlobals());

const failureOf = async (call: () => Promise<unknown>, answer: ScriptedAnswer) => {
  fakeFetch(answer);
  return call().then(
    () => null,
    (error: unknown) => error,
  );
};

const VERDICT = { startedAt: 1_760_000_000_000, neverFired: [{ ruleId: 'r1', reason: 'no_trigger' }], fired: [{ ruleId: 'r2', effects: ['text'] }] };

describe('an answer the screens cannot read fails at the call, as unreadable', () => {
  it.each<[string, () => Promise<unknown>, unknown]>([
    ['a verdict whose fired effects are a text', rehearsalState, { verdict: { ...VERDICT, fired: [{ effects: 'text' }] } }],
    ['a verdict whose never-fired list is an object', rehearsalState, { verdict: { ...VERDICT, neverFired: { a: 1 } } }],
    ['a verdict that started past any date', rehearsalState, { verdict: { ...VERDICT, startedAt: 1e20 } }],
    ['a comparison whose previous start is text', rehearsalState, { comparison: { previousStartedAt: 'yesterday' } }],
    ['a rehearsal state that is a list', rehearsalState, [VERDICT]],
    ['a started state with a bad verdict', () => startRehearsal(1, 1000), { state: { verdict: { neverFired: 'all' } } }],
    ['a stop whose verdict is text', stopRehearsal, { verdict: 'done' }],
    ['a stream list with a start past any date', bridge.listStreams, { streams: [{ id: 's1', startedAt: 1e20 }] }],
    ['a stream list that is an object', bridge.listStreams, { streams: { s1: {} } }],
    ['a stream without an id', bridge.listStreams, { streams: [{ startedAt: 1 }] }],
    ['a rule impact whose rules are text', bridge.ruleImpact, { rules: 'abc' }],
    ['a stream whose top supporters are a number', () => bridge.streamStats('s1'), { stream: { topSupporters: 3 } }],
    ['a recap whose headline coins are text', () => bridge.streamRecap('s1'), { recap: { headline: { coins: 'many' } } }],
    ['a reliability whose last event is past any date', reliability, { connection: { lastEventAt: -1e20 } }],
    ['a state whose clients are text', bridge.loadOverlayState, { clients: 'two' }],
    ['a state whose resumed coins are text', bridge.loadOverlayState, { clients: 1, resumed: { coins: '5', gifts: 0, at: 0 } }],
    ['a voice list whose voices lack a language', () => bridge.listVoices(), { voices: [{ id: 'v', label: 'V' }] }],
    ['a voice state whose queue is text', bridge.voiceState, { current: null, queued: 'none' }],
    ['a sound list that is text', bridge.listSounds, { sounds: 'chime' }],
    ['a network whose links are one text', bridge.loadNetwork, { lanAccess: true, urls: 'http://10.0.0.2' }],
    ['a configuration answer whose scene link is a number', bridge.loadOverlayConfig, { config: defaultConfig('t'), sceneUrl: 7 }],
    ['a test whose speech link is an object', () => bridge.sendTestEvent({ kind: 'follow' }), { speakUrl: {} }],
  ])('%s', async (_name, call, body) => {
    const failure = await failureOf(call, json(body));
    expect(isUnreadable(failure)).toBe(true);
    expect(errorText(makeTranslator('en'), failure)).toBe('Zolvex LIVE sent something this window cannot read.');
  });

  it.each<[string, () => Promise<unknown>, unknown]>([
    ['a verdict as the bridge sends it', rehearsalState, { running: false, verdict: VERDICT, comparison: null }],
    ['fields the screens read with a default left out or null', rehearsalState, { verdict: { fired: null, tts: null } }],
    ['a stream list with unknown fields', bridge.listStreams, { streams: [{ id: 's1', startedAt: 1_760_000_000_000, mood: 'good' }] }],
    ['a recap whose rule impact is the impact answer', () => bridge.streamRecap('s1'), { recap: { ruleImpact: { windowMs: 1, rules: [] } } }],
  ])('and one that fits is given as it came: %s', async (_name, call, body) => {
    fakeFetch(json(body));
    await expect(call()).resolves.toEqual(body);
  });
});

describe('a 2xx answer', () => {
  it.each<[string, () => Promise<unknown>, Response]>([
    ['a test answered 204', () => bridge.sendTestEvent({ kind: 'follow' }), empty(204)],
    ['a test answered 200 with no body', () => bridge.sendTestEvent({ kind: 'gift', giftName: 'Lion', diamonds: 5000 }), new Response('', { status: 200 })],
    ['a reset answered 200 with no body', bridge.resetCounters, new Response('', { status: 200 })],
    ['a reset answered 204', bridge.resetCounters, empty(204)],
    ['a sound added with no body', () => bridge.addSound('chime'), empty(204)],
    ['a media item deleted with no body', () => bridge.deleteMedia('m1'), empty(204)],
  ])('with no body is a success: %s', async (_name, call, answer) => {
    fakeFetch(answer);
    await call();
  });

  it('with no body is no test answer, so a caller reads none of its fields', async () => {
    fakeFetch(empty(204));
    await expect(bridge.sendTestEvent({ kind: 'follow' })).resolves.toEqual({});
  });

  it.each<[string, () => Promise<unknown>]>([
    ['the state', bridge.loadOverlayState],
    ['the configuration', bridge.loadOverlayConfig],
    ['the rehearsal', rehearsalState],
  ])('with no body where one is read is unreadable: %s', async (_name, call) => {
    expect(isUnreadable(await failureOf(call, empty(200)))).toBe(true);
  });

  it.each(LANGUAGES)('with a page of HTML is told in $code, never as a parser\'s English', async ({ code }) => {
    const html = new Response('<!doctype html><title>Proxy</title>', { status: 200, headers: { 'content-type': 'text/html' } });
    const failure = await failureOf(() => bridge.saveOverlayConfig(defaultConfig('t')), html);
    const t = makeTranslator(code);
    expect(errorText(t, failure)).toBe(t('errUnreadable'));
    expect(errorText(t, failure)).not.toMatch(/Unexpected token|JSON/);
  });
});

describe('a refused configuration save', () => {
  it.each<[string, Response, string]>([
    ['413 speaks of the setup, not of a file', empty(413), 'Your setup is too big for Zolvex LIVE to take.'],
    ['413 with the bridge\'s own sentence keeps it', json({ error: 'config over 2 MB' }, 413), 'config over 2 MB'],
    ['another refusal keeps its text', empty(500), 'Zolvex LIVE could not do that. Nothing was changed — try again.'],
  ])('%s', async (_name, answer, text) => {
    const failure = await failureOf(() => bridge.saveOverlayConfig(defaultConfig('t')), answer);
    expect(errorText(makeTranslator('en'), failure)).toBe(text);
  });
});
