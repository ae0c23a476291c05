import { useEffect, useState } from 'react';
import { Icon } from '../components/Icon';

/** The strip across the bottom while the browser reports no connection (English in every language). */
export function OfflineBanner() {
  const [offline, setOffline] = useState(() => globalThis.navigator?.onLine === false);
  useEffect(() => {
    const online = () => setOffline(false);
    const gone = () => setOffline(true);
    window.addEventListener('online', online);
    window.addEventListener('offline', gone);
    return () => {
      window.removeEventListener('online', online);
      window.removeEventListener('offline', gone);
    };
  }, []);
  if (!offline) return null;
  return (
    <div role="status" data-frame="offline-banner" dir="ltr"
      style={{ position: 'fixed', insetInline: 0, bottom: 0, zIndex: 100, textAlign: 'center', padding: '8px 16px', background: '#7a2f1c', color: '#ffece4', fontSize: 13, fontWeight: 600 }}>
      <Icon name="wifi_off" size={15} style={{ verticalAlign: '-3px' }} />{' '}
      <span>No internet connection</span>{' '}
      <span style={{ opacity: 0.78, fontWeight: 500 }}>· Installed games still play. Store, updates and sign-in need a connection.</span>
    </div>
  );
}
