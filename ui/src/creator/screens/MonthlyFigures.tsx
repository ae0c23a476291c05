// The home pane's months: LIVE figures month by month with the coins of each.
import { useTranslator } from '../../i18n/TranslatorContext';
import type { TextKey } from '../../i18n/translator';
import { THEME } from '../../theme/theme';
import { formatCreatorNumber } from '../logic/format';
import { asList, asRecord, formatMonth, monthlyTable } from '../logic/home';
import type { CreatorLoad } from '../useCreatorLoad';
import { CreatorResultView } from './CreatorResultView';
import { Card, SectionHead } from './pieces';

export function MonthlyFigures({ balance, language, reconnect }: { balance: CreatorLoad<unknown>; language: string; reconnect: () => void }) {
  const t = useTranslator();
  return (
    <Card label={t('crMonthlyFigures')}>
      <CreatorResultView result={balance.result} loadingLabel={t('crLoadingMonths')} onRetry={balance.reload} onReconnect={reconnect}>
        {(data) => <MonthsBody balance={asRecord(data)} language={language} />}
      </CreatorResultView>
    </Card>
  );
}

const cell = { padding: '9px 10px', textAlign: 'start', whiteSpace: 'nowrap' } as const;

function MonthsBody({ balance, language }: { balance: Record<string, unknown>; language: string }) {
  const t = useTranslator();
  const history = asList(balance.coins_history);
  const monthly = asList(balance.monthly);
  if (monthly.length === 0 && history.length === 0) {
    return <SectionHead title={t('crMonthlyFigures')} hint={t('crNoMonthHint')} />;
  }
  const table = monthlyTable(monthly, history);
  const n = (value: unknown) => formatCreatorNumber(value, language);
  const columns: TextKey[] = ['crColMonth', 'crColHours', 'crColDays', 'crColDiamonds', 'crColPk', ...(table.withCoins ? (['crColCoins'] as const) : [])];
  return (
    <>
      <SectionHead title={t('crMonthlyFigures')} hint={t('crMonthlyFiguresHint')} />
      <div style={{ overflowX: 'auto' }}>
        <table style={{ width: '100%', borderCollapse: 'collapse', fontSize: 13 }}>
          <thead>
            <tr style={{ color: THEME.faint, fontSize: 11.5, textTransform: 'uppercase', letterSpacing: 0.4 }}>
              {columns.map((key) => (
                <th key={key} scope="col" style={{ ...cell, fontWeight: 600, borderBottom: `1px solid ${THEME.line}` }}>{t(key)}</th>
              ))}
            </tr>
          </thead>
          <tbody>
            {table.rows.map((row, index) => (
              <tr key={`${row.month}-${index}`} style={{ borderBottom: `1px solid ${THEME.line}` }}>
                <th scope="row" style={{ ...cell, fontWeight: 600 }}>{formatMonth(row.month, language)}</th>
                <td style={{ ...cell, fontVariantNumeric: 'tabular-nums' }}><span dir="ltr">{n(row.hours)}</span></td>
                <td style={{ ...cell, fontVariantNumeric: 'tabular-nums' }}><span dir="ltr">{n(row.days)}</span></td>
                <td style={{ ...cell, fontVariantNumeric: 'tabular-nums' }}><span dir="ltr">{n(row.diamonds)}</span></td>
                <td style={{ ...cell, fontVariantNumeric: 'tabular-nums' }}><span dir="ltr">{n(row.pk)}</span></td>
                {table.withCoins && (
                  <td style={{ ...cell, fontVariantNumeric: 'tabular-nums' }}>
                    <span dir="ltr">{row.coins ? n(row.coins.due) : '–'}</span>
                    {row.coins?.paid && <span style={{ color: THEME.good, fontWeight: 700, marginInlineStart: 8 }}>{t('crPaid')}</span>}
                  </td>
                )}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {table.trimmed && <span style={{ fontSize: 12, color: THEME.faint }}>{t('crMonthsKept', { count: history.length })}</span>}
    </>
  );
}
