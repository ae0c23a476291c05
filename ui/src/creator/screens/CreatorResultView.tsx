import type { ReactNode } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import type { CreatorResult } from '../logic/creatorResult';
import { nativeSentenceKey } from '../logic/nativeSentences';
import { CreatorMessage } from './actionFailure';
import { Banner, SmallButton, Spinner } from './pieces';
import { useScreenNotice } from './screenNotices';

export interface CreatorResultViewProps<T> {
  result: CreatorResult<T> | null;
  loadingLabel: string;
  onRetry: () => void;
  onReconnect?: () => void;
  /** The pane's own texts for error codes it knows. */
  codeTexts?: Readonly<Record<string, string>>;
  children: (data: T) => ReactNode;
}

function Notice({ icon, title, hint, action }: { icon: string; title: string; hint: string; action?: ReactNode }) {
  return (
    <div style={{ display: 'flex', gap: 14, alignItems: 'flex-start', padding: '16px 4px' }}>
      <Icon name={icon} size={24} style={{ color: THEME.accent2, flexShrink: 0 }} />
      <div style={{ display: 'flex', flexDirection: 'column', gap: 5, flex: 1 }}>
        <span style={{ fontWeight: 700, fontSize: 14 }}>{title}</span>
        <span style={{ fontSize: 13, color: THEME.dim, lineHeight: 1.5 }}>{hint}</span>
        {action && <div style={{ marginTop: 6 }}>{action}</div>}
      </div>
    </div>
  );
}

/** One creator result shown by its kind: a spinner, the content, or what went wrong with its way out. */
export function CreatorResultView<T>({ result, loadingLabel, onRetry, onReconnect, codeTexts, children }: CreatorResultViewProps<T>) {
  const t = useTranslator();
  const told = useScreenNotice(result?.kind === 'noKey' || result?.kind === 'signedOut' ? result.kind : null);
  const retry = <SmallButton label={t('crRetry')} action={onRetry} icon="refresh" />;
  if (result === null) return <Spinner label={loadingLabel} />;
  if (told) return null;
  switch (result.kind) {
    case 'ok':
      return <>{children(result.data)}</>;
    case 'notInApp':
      return <Notice icon="desktop_windows" title={t('crNotInApp')} hint={t('crNotInAppHint')} />;
    case 'notAgency':
      return <Notice icon="workspace_premium" title={t('crAgencyOnly')} hint={t('crAgencyOnlyHint')} />;
    case 'noKey':
      return (
        <Notice icon="key_off" title={t('crNoKey')} hint={t('crNoKeyHint')}
          action={onReconnect && <SmallButton label={t('crRetry')} action={onReconnect} icon="refresh" />} />
      );
    case 'signedOut':
      return (
        <Banner tone="warn" action={onReconnect && <SmallButton label={t('crReconnect')} action={onReconnect} icon="sync" />}>
          {t('crSessionEnded')}
        </Banner>
      );
    case 'offline':
      return <Banner tone="bad" action={retry}>{t(nativeSentenceKey(result.message) ?? 'crOffline')}</Banner>;
    case 'error': {
      const own = result.code !== null && codeTexts && Object.hasOwn(codeTexts, result.code) ? codeTexts[result.code] : null;
      return (
        <Banner tone="bad" action={retry}>
          {own ?? (result.message !== null ? <CreatorMessage text={result.message} /> : t('crServerRefused', { status: result.status }))}
        </Banner>
      );
    }
  }
}
