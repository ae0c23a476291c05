// The quick control panel: mute the voice, hide every overlay piece, see and steer what is
// being read, replay the last alert and set the voice's volume. It lives in the mini window,
// or floats inside the page outside the desktop shell.
import { useCallback, useEffect, useRef, useState } from 'react';
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { readStored, removeStored, writeStored } from '../../../shared/storage';
import { miniHiddenKey } from '../../../shared/storageKeys';
import { DRAG_REGION_ATTRIBUTE } from '../../../native/window';
import { THEME } from '../../../theme/theme';
import { blockSpeaker, clearVoiceQueue, replayAlert, skipVoice, voiceState, type VoiceState } from '../../bridge';
import type { OverlayConfig } from '../../config';
import '../../screenKit/screenTexts';
import { volumeOfPercent, volumePercent } from '../../voice/logic/voiceLogic';
import { activeScene, hideOverlays, overlaysShown, readHidden, showOverlays } from '../logic/overlaySwitch';

export const VOICE_POLL_MS = 1_500;
export const MESSAGE_SHOWN_MS = 5_000;
const EMPTY_STATE: VoiceState = { current: null, queued: 0 };

export interface QuickPanelProps {
  config: OverlayConfig;
  /** Whether the host's live feed is connected. */
  connected: boolean;
  /** A changed configuration; the host saves it. */
  onChange(next: OverlayConfig): void;
  onClose(): void;
  /** The host's last save failed. */
  failed: boolean;
}

type Message = { tone: 'good' | 'dim' | 'bad'; text: string };

export function QuickPanel({ config, connected, onChange, onClose, failed }: QuickPanelProps) {
  const t = useTranslator();
  const { voice, reachable, refresh, live } = useVoiceQueue();
  const [message, setMessage] = useMessage();

  const runAction = async (call: () => Promise<unknown>, okText?: string, failText?: string) => {
    setMessage(null);
    try {
      await call();
      if (!live.current) return;
      void refresh();
      if (okText) setMessage({ tone: 'good', text: okText });
    } catch {
      if (!live.current) return;
      setMessage(failText ? { tone: 'dim', text: failText } : { tone: 'bad', text: t('qpFailed') });
    }
  };
  const change = (next: OverlayConfig) => {
    setMessage(null);
    onChange(next);
  };

  const tts = config.tts;
  const scene = activeScene(config);
  const shown = overlaysShown(scene);
  const toggleOverlays = () => {
    if (!scene) return;
    if (shown) {
      const hidden = hideOverlays(config);
      if (!hidden) return;
      if (hidden.remember) writeStored(miniHiddenKey(hidden.sceneId), JSON.stringify(hidden.remember));
      change(hidden.config);
    } else {
      const next = showOverlays(config, readHidden(readStored(miniHiddenKey(scene.id))));
      if (!next) return;
      removeStored(miniHiddenKey(next.sceneId));
      change(next.config);
    }
  };

  const current = voice.current;
  const quiet = reachable && !current;
  const headerText = message?.text ?? (failed ? t('qpFailed') : t('qpTitle'));
  const headerTone = message ? { good: THEME.good, dim: THEME.dim, bad: '#ff8a80' }[message.tone] : failed ? '#ff8a80' : THEME.text;
  const muted = !tts.enabled;

  return (
    <section data-quick-panel aria-label={t('qpTitle')}
      style={{ display: 'flex', flexDirection: 'column', gap: 10, padding: 12, borderRadius: 14, background: 'rgba(15,18,24,0.98)',
        border: `1px solid ${THEME.lineStrong}`, color: THEME.text, width: '100%', height: '100%', boxSizing: 'border-box', overflow: 'auto' }}>
      <PanelHeader connected={connected} text={headerText} tone={headerTone} onClose={onClose} />

      <div style={{ display: 'grid', gridTemplateColumns: '1fr 1fr', gap: 8 }}>
        <BigToggle icon={muted ? 'mic_off' : 'mic'} label={muted ? t('qpUnmute') : t('qpMute')} pressed={muted} colour={THEME.bad}
          onClick={() => change({ ...config, tts: { ...tts, enabled: !tts.enabled } })} />
        <BigToggle icon={shown ? 'visibility' : 'visibility_off'} label={shown ? t('qpHide') : t('qpShow')} pressed={!shown} colour={THEME.warn}
          onClick={toggleOverlays} />
      </div>

      <VoiceLine voice={voice} />

      <div style={{ display: 'grid', gridTemplateColumns: '1fr 1fr', gap: 6 }}>
        <SmallButton icon="skip_next" label={t('qpSkip')} disabled={quiet} onClick={() => void runAction(skipVoice, t('qpSkipped'))} />
        <SmallButton icon="person_off" label={t('qpBlock')} disabled={quiet} onClick={() => void runAction(() => blockSpeaker(current?.userId), t('qpBlocked'))} />
        <SmallButton icon="playlist_remove" label={t('qpClearQueue')} onClick={() => void runAction(clearVoiceQueue, t('qpCleared'))} />
        <SmallButton icon="replay" label={t('qpReplay')} onClick={() => void runAction(replayAlert, t('qpReplayed'), t('qpNoReplay'))} />
      </div>

      <VolumeSlider label={t('qpVolume')} percent={volumePercent(tts.volume)}
        onChange={(percent) => change({ ...config, tts: { ...tts, volume: volumeOfPercent(percent) } })} />
    </section>
  );
}

/** What the voice reads now and how many wait, read every VOICE_POLL_MS while the panel is open. */
function useVoiceQueue() {
  const [voice, setVoice] = useState<VoiceState>(EMPTY_STATE);
  const [reachable, setReachable] = useState(true);
  const live = useRef(true);

  const refresh = useCallback(async () => {
    try {
      const state = await voiceState();
      if (!live.current) return;
      setVoice({ current: state?.current ?? null, queued: typeof state?.queued === 'number' ? state.queued : 0 });
      setReachable(true);
    } catch {
      if (!live.current) return;
      setVoice(EMPTY_STATE);
      setReachable(false);
    }
  }, []);
  useEffect(() => {
    live.current = true;
    void refresh();
    const timer = setInterval(() => void refresh(), VOICE_POLL_MS);
    return () => {
      live.current = false;
      clearInterval(timer);
    };
  }, [refresh]);
  return { voice, reachable, refresh, live };
}

/** The header's message, gone after MESSAGE_SHOWN_MS. */
function useMessage() {
  const [message, setMessage] = useState<Message | null>(null);
  useEffect(() => {
    if (!message) return;
    const timer = setTimeout(() => setMessage(null), MESSAGE_SHOWN_MS);
    return () => clearTimeout(timer);
  }, [message]);
  return [message, setMessage] as const;
}

/** The draggable header: the live dot, the status line, "on top" and close. */
function PanelHeader({ connected, text, tone, onClose }: { connected: boolean; text: string; tone: string; onClose(): void }) {
  const t = useTranslator();
  return (
    <div {...{ [DRAG_REGION_ATTRIBUTE]: '' }} data-quick-header style={{ display: 'flex', alignItems: 'center', gap: 8, minHeight: 28, cursor: 'grab' }}>
      {connected && <span data-live-dot aria-hidden="true" className="zl-live-pulse" style={{ width: 8, height: 8, borderRadius: 4, background: THEME.good, flex: 'none' }} />}
      <span role="status" data-quick-message style={{ flex: 1, minWidth: 0, fontSize: 13, fontWeight: 700, color: tone, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}>
        {text}
      </span>
      <span style={{ fontSize: 11, color: THEME.dim, flex: 'none' }}>{t('qpOnTop')}</span>
      <button type="button" aria-label={t('qpClose')} onClick={onClose}
        style={{ width: 26, height: 26, borderRadius: 7, border: 'none', background: 'transparent', color: THEME.dim, fontSize: 18, cursor: 'pointer', flex: 'none' }}>
        ×
      </button>
    </div>
  );
}

/** The line being read, or that nothing is, with how many wait. */
function VoiceLine({ voice }: { voice: VoiceState }) {
  const t = useTranslator();
  const current = voice.current;
  return (
    <div data-voice-line style={{ display: 'flex', alignItems: 'center', gap: 8, padding: '8px 10px', borderRadius: 10, background: THEME.surface, border: `1px solid ${THEME.line}` }}>
      <Icon name={current ? 'record_voice_over' : 'voice_over_off'} size={18} style={{ color: current ? THEME.accent2 : THEME.faint }} />
      <span title={current?.text} dir="auto" style={{ flex: 1, minWidth: 0, fontSize: 12, color: current ? THEME.text : THEME.dim, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}>
        {current ? current.text : t('qpNothing')}
      </span>
      {voice.queued > 0 && <span data-queued style={{ fontSize: 11, fontWeight: 700, color: THEME.dim, flex: 'none' }} dir="ltr">+{voice.queued}</span>}
    </div>
  );
}

function BigToggle({ icon, label, pressed, colour, onClick }: { icon: string; label: string; pressed: boolean; colour: string; onClick(): void }) {
  return (
    <button type="button" aria-pressed={pressed} onClick={onClick}
      style={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 4, padding: '10px 6px', borderRadius: 12, cursor: 'pointer',
        border: `1px solid ${pressed ? colour : THEME.lineStrong}`, background: pressed ? `${colour}33` : THEME.raised, color: THEME.text, fontSize: 12, fontWeight: 700 }}>
      <Icon name={icon} size={22} style={{ color: pressed ? colour : THEME.accent2 }} />
      {label}
    </button>
  );
}

function SmallButton({ icon, label, disabled = false, onClick }: { icon: string; label: string; disabled?: boolean; onClick(): void }) {
  return (
    <button type="button" disabled={disabled} onClick={onClick}
      style={{ display: 'flex', alignItems: 'center', gap: 6, minHeight: 32, padding: '4px 8px', borderRadius: 9, border: `1px solid ${THEME.lineStrong}`,
        background: THEME.surface, color: THEME.text, fontSize: 11, fontWeight: 700, textAlign: 'start', cursor: disabled ? 'default' : 'pointer', opacity: disabled ? 0.45 : 1 }}>
      <Icon name={icon} size={16} style={{ color: THEME.dim, flex: 'none' }} />
      {label}
    </button>
  );
}

function VolumeSlider({ label, percent, onChange }: { label: string; percent: number; onChange(percent: number): void }) {
  return (
    <label style={{ display: 'flex', alignItems: 'center', gap: 8, fontSize: 12, color: THEME.dim }}>
      <span style={{ flex: 'none', fontWeight: 700 }}>{label}</span>
      <input type="range" min={0} max={100} step={1} value={percent} onChange={(e) => onChange(Number(e.target.value))}
        style={{ flex: 1, minWidth: 0, accentColor: THEME.accent }} />
      <span aria-hidden="true" style={{ minWidth: 38, textAlign: 'end', fontVariantNumeric: 'tabular-nums', color: THEME.text }}>{percent}%</span>
    </label>
  );
}
