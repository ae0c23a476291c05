import { useState } from 'react';
import { Icon } from '../../components/Icon';
import { openExternal } from '../../shared/openExternal';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';

export interface ExternalLinkButtonProps {
  url: string;
  label: string;
  primary?: boolean;
}

/** Opens a backend address in the system browser; when that fails it turns amber and says so. */
export function ExternalLinkButton({ url, label, primary = false }: ExternalLinkButtonProps) {
  const t = useTranslator();
  const [failed, setFailed] = useState(false);
  const open = () => {
    void openExternal(url).then((opened) => setFailed(!opened));
  };
  const colour = failed ? THEME.warn : primary ? '#fff' : THEME.text;
  return (
    <button
      type="button"
      onClick={open}
      data-failed={failed || undefined}
      style={{
        height: 36, padding: '0 14px', borderRadius: 9, fontSize: 13, fontWeight: 700, display: 'inline-flex',
        alignItems: 'center', gap: 7, cursor: 'pointer', whiteSpace: 'nowrap', color: colour,
        border: `1px solid ${failed ? `${THEME.warn}88` : primary ? 'transparent' : THEME.lineStrong}`,
        background: failed ? `${THEME.warn}1A` : primary ? THEME.accent : THEME.raised,
      }}
    >
      <Icon name={failed ? 'link_off' : 'open_in_new'} size={16} />
      {failed ? t('crLinkFailed') : label}
    </button>
  );
}
