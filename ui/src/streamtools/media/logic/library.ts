// The media library's rules: which items are in use, cleaning references to a deleted one,
// the kind of a chosen file, the size as shown, and the built-in sounds' texts.
import type { TextKey } from '../../../i18n/translator';
import { MEDIA_UPLOAD_LIMIT_BYTES, type MediaItem, type MediaKind, type OverlayConfig } from '../../config';

const MEDIA_EFFECTS = ['sound', 'video', 'image'] as const;

/** Who uses a media item: the alerts widgets, the rules' effects, or both. */
export interface MediaUse {
  alerts: boolean;
  rules: boolean;
}

/** Each used id with who uses it: the alerts widgets (every scene) and the rules' sound, video and image effects. */
export function mediaUses(config: OverlayConfig): Map<string, MediaUse> {
  const uses = new Map<string, MediaUse>();
  const mark = (id: string, by: keyof MediaUse) => uses.set(id, { ...(uses.get(id) ?? { alerts: false, rules: false }), [by]: true });
  for (const scene of config.scenes) {
    for (const widget of scene.widgets) {
      if (widget.kind === 'alerts' && widget.settings.soundId) mark(widget.settings.soundId, 'alerts');
    }
  }
  for (const rule of config.actions) {
    for (const slot of MEDIA_EFFECTS) {
      const effect = rule.effects[slot];
      if (effect?.mediaId) mark(effect.mediaId, 'rules');
    }
  }
  return uses;
}

/** The ids the alerts widgets (every scene) and the rules' sound, video and image effects refer to. */
export const usedMediaIds = (config: OverlayConfig): Set<string> => new Set(mediaUses(config).keys());

/** The second press's question of a delete: plain, a rule using it, or (with no rule) the alerts using it. */
export function deleteAgainKey(use: MediaUse | undefined): 'mdDeleteAgain' | 'mdInUseAgain' | 'mdAlertsUseAgain' {
  if (use?.rules) return 'mdInUseAgain';
  return use?.alerts ? 'mdAlertsUseAgain' : 'mdDeleteAgain';
}

/**
 * The configuration without references to the media id: an alert's sound becomes none and a
 * rule's sound, video or image effect on it goes; `changed` tells whether anything did.
 */
export function detachMedia(config: OverlayConfig, mediaId: string): { config: OverlayConfig; changed: boolean } {
  let changed = false;
  const scenes = config.scenes.map((scene) => ({
    ...scene,
    widgets: scene.widgets.map((widget) => {
      if (widget.kind !== 'alerts' || widget.settings.soundId !== mediaId) return widget;
      changed = true;
      return { ...widget, settings: { ...widget.settings, soundId: null } };
    }),
  }));
  const actions = config.actions.map((rule) => {
    const hits = MEDIA_EFFECTS.filter((slot) => rule.effects[slot]?.mediaId === mediaId);
    if (hits.length === 0) return rule;
    changed = true;
    const effects = { ...rule.effects };
    for (const slot of hits) effects[slot] = null;
    return { ...rule, effects };
  });
  return changed ? { config: { ...config, scenes, actions }, changed } : { config, changed };
}

/** The library kind of a file's MIME type, or none for anything but sound, video and picture. */
export function mediaKindOf(mime: string): MediaKind | null {
  const top = mime.toLowerCase().split('/')[0];
  return top === 'audio' || top === 'video' || top === 'image' ? top : null;
}

export type UploadCheck = { ok: true; kind: MediaKind } | { ok: false; reason: 'kind' | 'size' | 'empty' };

/** Whether a chosen file may be sent: a kind of its own, not empty and at most 50 MiB. */
export function checkUpload(file: { type: string; size: number }): UploadCheck {
  const kind = mediaKindOf(file.type);
  if (!kind) return { ok: false, reason: 'kind' };
  if (file.size <= 0) return { ok: false, reason: 'empty' };
  if (file.size > MEDIA_UPLOAD_LIMIT_BYTES) return { ok: false, reason: 'size' };
  return { ok: true, kind };
}

/** The text of a refused file. */
export const REFUSAL_KEYS = { kind: 'mdWrongKind', size: 'mdTooLarge', empty: 'mdEmptyFile' } as const;

const MIB = 1024 * 1024;

/** The size as listed: whole kibibytes (at least 1) under 1 MiB, else mebibytes with one decimal. */
export function sizeText(bytes: number): { value: string; unit: 'KB' | 'MB' } {
  if (bytes < MIB) return { value: String(Math.max(1, Math.round(bytes / 1024))), unit: 'KB' };
  return { value: (bytes / MIB).toFixed(1), unit: 'MB' };
}

/** A built-in sound is in the library once an item is named its label + ".mp3". */
export const soundAdded = (media: readonly MediaItem[], label: string) => media.some((item) => item.name === `${label}.mp3`);

/** The dictionary keys of a built-in sound's label and hint: "snd" + the id with a capital. */
export function soundKeys(id: string): { label: TextKey; hint: TextKey } {
  const base = `snd${id.charAt(0).toUpperCase()}${id.slice(1)}`;
  return { label: base as TextKey, hint: `${base}Hint` as TextKey };
}
