import { describe, expect, it } from 'vitest';
import { ActionRuleSchema, defaultConfig, MEDIA_UPLOAD_LIMIT_BYTES, type OverlayConfig } from '../../config';
import { checkUpload, deleteAgainKey, detachMedia, mediaUses, sizeText, soundAdded, soundKeys, usedMediaIds } from './library';

const rule = (id: string, effects: Record<string, unknown>) => ActionRuleSchema.parse({ id, trigger: { type: 'gift_min', min: 1 }, effects });

function withMedia(): OverlayConfig {
  const config = defaultConfig('token-1234');
  const alerts = config.scenes[0].widgets[0];
  if (alerts.kind === 'alerts') alerts.settings.soundId = 'm_1';
  config.actions = [
    rule('a_1', { sound: { mediaId: 'm_1' }, text: { template: { en: 'hi', ar: 'هلا' } } }),
    rule('a_2', { sound: { mediaId: 'm_1' }, image: { mediaId: 'm_2' } }),
    rule('a_3', { video: { mediaId: 'm_3' } }),
  ];
  return config;
}

describe('media in use and detaching', () => {
  it('the alerts sounds of every scene and the sound, video and image effects count', () => {
    const config = withMedia();
    config.scenes.push({ id: 's2', name: 'Two', canvas: { w: 10, h: 10 }, widgets: [{ ...config.scenes[0].widgets[0], settings: { ...config.scenes[0].widgets[0].settings, soundId: 'm_4' } } as never] });
    expect([...usedMediaIds(config)].sort()).toEqual(['m_1', 'm_2', 'm_3', 'm_4']);
    expect(usedMediaIds(defaultConfig('token-1234')).size).toBe(0);
  });

  it('a sound used by one alert and two rules: the alert sound is none and only the sound effects go', () => {
    const { config, changed } = detachMedia(withMedia(), 'm_1');
    expect(changed).toBe(true);
    const alerts = config.scenes[0].widgets[0];
    expect(alerts.kind === 'alerts' && alerts.settings.soundId).toBeNull();
    expect(config.actions[0].effects).toMatchObject({ sound: null, text: { template: { en: 'hi' } } });
    expect(config.actions[1].effects).toMatchObject({ sound: null, image: { mediaId: 'm_2' } });
    expect(config.actions[2].effects.video).toMatchObject({ mediaId: 'm_3' });
  });

  it('tells the alerts\' use from the rules\' use, and asks the second press by it', () => {
    const config = withMedia();
    config.scenes[0].widgets = config.scenes[0].widgets.map((w) => (w.kind === 'alerts' ? { ...w, settings: { ...w.settings, soundId: 'm_4' } } : w));
    config.actions.push(rule('a_4', { sound: { mediaId: 'm_4' } }), rule('a_5', { image: { mediaId: 'm_5' } }));
    config.scenes[0].widgets.push({ ...config.scenes[0].widgets[0], id: 'w_more', settings: { ...config.scenes[0].widgets[0].settings, soundId: 'm_6' } } as never);
    const uses = mediaUses(config);
    expect(Object.fromEntries([...uses].map(([id, use]) => [id, deleteAgainKey(use)]))).toEqual({
      m_1: 'mdInUseAgain', m_2: 'mdInUseAgain', m_3: 'mdInUseAgain', m_4: 'mdInUseAgain', m_5: 'mdInUseAgain', m_6: 'mdAlertsUseAgain',
    });
    expect(deleteAgainKey(uses.get('m_9'))).toBe('mdDeleteAgain');
  });

  it('an id nobody uses changes nothing', () => {
    const before = withMedia();
    expect(detachMedia(before, 'm_9')).toEqual({ config: before, changed: false });
  });
});

describe('uploads and the list', () => {
  it.each([
    [{ type: 'audio/mpeg', size: 10 }, { ok: true, kind: 'audio' }],
    [{ type: 'video/mp4', size: MEDIA_UPLOAD_LIMIT_BYTES }, { ok: true, kind: 'video' }],
    [{ type: 'image/png', size: 1 }, { ok: true, kind: 'image' }],
    [{ type: 'application/pdf', size: 10 }, { ok: false, reason: 'kind' }],
    [{ type: '', size: 10 }, { ok: false, reason: 'kind' }],
    [{ type: 'video/mp4', size: MEDIA_UPLOAD_LIMIT_BYTES + 1 }, { ok: false, reason: 'size' }],
    [{ type: 'audio/mpeg', size: 0 }, { ok: false, reason: 'empty' }],
    [{ type: 'application/pdf', size: 0 }, { ok: false, reason: 'kind' }],
  ])('%o → %o', (file, expected) => expect(checkUpload(file)).toEqual(expected));

  it.each([
    [0, '1', 'KB'],
    [300, '1', 'KB'],
    [1536, '2', 'KB'],
    [1024 * 1024 - 1, '1024', 'KB'],
    [1024 * 1024, '1.0', 'MB'],
    [5.25 * 1024 * 1024, '5.3', 'MB'],
  ])('%d bytes → %s %s', (bytes, value, unit) => expect(sizeText(bytes)).toEqual({ value, unit }));

  it('a built-in sound is added once an item carries its label and .mp3; its keys', () => {
    const item = { id: 'x', name: 'Chime.mp3', kind: 'audio' as const, file: 'x', mime: 'audio/mpeg', sizeBytes: 1, addedAt: 0 };
    expect(soundAdded([item], 'Chime')).toBe(true);
    expect(soundAdded([item], 'Ding')).toBe(false);
    expect(soundKeys('levelup')).toEqual({ label: 'sndLevelup', hint: 'sndLevelupHint' });
  });
});
