// A press that asks first: the first press arms it for what it would do, a second press for the
// same thing within the time goes ahead; the arming runs out by itself.
import { useEffect, useState } from 'react';

export function useSecondPress(armedMs: number) {
  const [armed, setArmed] = useState<string | null>(null);
  useEffect(() => {
    if (armed === null) return;
    const timer = setTimeout(() => setArmed(null), armedMs);
    return () => clearTimeout(timer);
  }, [armed, armedMs]);
  /** True when this press goes ahead; false when it only armed the press for `what`. */
  const press = (what: string): boolean => {
    if (armed === what) {
      setArmed(null);
      return true;
    }
    setArmed(what);
    return false;
  };
  return { armed, press, disarm: () => setArmed(null) };
}
