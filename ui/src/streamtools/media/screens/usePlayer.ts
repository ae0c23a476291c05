// The page's own player for the media screen: one sound at a time.
import { useEffect, useRef, useState } from 'react';

/** One sound at a time plays in the page; it stops when the screen goes. */
export function usePlayer() {
  const audio = useRef<HTMLAudioElement | null>(null);
  const [playing, setPlaying] = useState<string | null>(null);
  const stop = () => {
    audio.current?.pause();
    audio.current = null;
    setPlaying(null);
  };
  const play = (key: string, url: string, volume: number, onFailure?: () => void) => {
    stop();
    const element = new Audio(url);
    element.volume = volume;
    audio.current = element;
    const done = () => {
      if (audio.current !== element) return;
      audio.current = null;
      setPlaying(null);
    };
    element.onended = done;
    element.onerror = () => {
      if (audio.current === element) onFailure?.();
      done();
    };
    setPlaying(key);
    element.play().catch(() => {
      if (audio.current === element) onFailure?.();
      done();
    });
  };
  useEffect(() => () => audio.current?.pause(), []);
  return { playing, play, stop };
}

/** The player the media screen's sections share. */
export type Player = ReturnType<typeof usePlayer>;
