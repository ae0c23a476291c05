// The desktop key feed while the session has a token: opened for each token, closed when
// the token goes or changes and when the window goes; an open that completes after its
// close was asked for is closed at once.
import { useEffect } from 'react';
import { openDesktopFeed } from './desktopFeed';

export function useDesktopFeed(sessionToken: string | null | undefined): void {
  useEffect(() => {
    if (!sessionToken) return;
    let wanted = true;
    let close: () => void = () => {};
    void openDesktopFeed().then((closeOpened) => {
      if (wanted) close = closeOpened;
      else closeOpened();
    });
    return () => {
      wanted = false;
      close();
    };
  }, [sessionToken]);
}
