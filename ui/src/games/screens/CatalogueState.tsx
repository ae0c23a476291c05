import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import type { CatalogueStatus } from '../logic/types';
import { EmptyState } from './EmptyState';

export interface CatalogueStateProps {
  status: Exclude<CatalogueStatus, 'ready'>;
  onRetry(): void;
}

/** In place of a catalogue that has not loaded: a loading line, or the failure with "Try again". */
export function CatalogueState({ status, onRetry }: CatalogueStateProps) {
  const t = useTranslator();
  if (status === 'loading') {
    return (
      <div role="status" data-testid="catalogue-loading" style={{ display: 'flex', alignItems: 'center', justifyContent: 'center', gap: 10, padding: '56px 24px', color: THEME.dim, fontSize: 14 }}>
        <Icon name="progress_activity" size={20} style={{ animation: 'zl-spin 900ms linear infinite' }} />
        {t('catLoading')}
      </div>
    );
  }
  return (
    <div role="alert" data-testid="catalogue-failed">
      <EmptyState icon="cloud_off" title={t('catFailed')} body="" actionLabel={t('catRetry')} onAction={onRetry} />
    </div>
  );
}
