// Hearing a voice: the bridge speaks the test line on the overlay and, when it answers with
// an address of the sound, the page plays it too. Leaving the screen stops the sound.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { errorText, sendTestEvent } from '../../bridge';
import { playbackVolume, testLineText } from '../logic/voiceLogic';

/** How long a voice stays marked when nothing played here. */
export const MARK_WITHOUT_PLAYBACK_MS = 1_200;

export function useTestVoice(line: string, volume: number, flash: (message: string) => void) {
  const t = useTranslator();
  const [playing, setPlaying] = useState<string | null>(null);
  const audio = useRef<HTMLAudioElement | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const live = useRef(true);

  const stop = () => {
    audio.current?.pause();
    audio.current = null;
  };
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
      if (timer.current) clearTimeout(timer.current);
      audio.current?.pause();
      audio.current = null;
    };
  }, []);

  const testVoice = useCallback(async (voice: string | null) => {
    if (timer.current) clearTimeout(timer.current);
    setPlaying(voice);
    let started = false;
    try {
      const answer = await sendTestEvent({ kind: 'tts', text: testLineText(line), voice });
      if (!live.current) return;
      if (typeof answer?.speakUrl === 'string' && answer.speakUrl !== '') {
        stop();
        const sound = new Audio(answer.speakUrl);
        sound.volume = playbackVolume(volume);
        sound.onended = () => {
          if (audio.current === sound && live.current) setPlaying(null);
        };
        audio.current = sound;
        try {
          await sound.play();
          started = true;
        } catch {
          if (audio.current === sound) audio.current = null;
        }
      }
      if (live.current) flash(started ? t('vcPlayingHere') : t('wsSent'));
    } catch (failure) {
      if (live.current) flash(errorText(t, failure));
    }
    if (!started && live.current) {
      if (timer.current) clearTimeout(timer.current);
      timer.current = setTimeout(() => setPlaying(null), MARK_WITHOUT_PLAYBACK_MS);
    }
  }, [line, volume, flash, t]);

  return { playing, testVoice };
}
