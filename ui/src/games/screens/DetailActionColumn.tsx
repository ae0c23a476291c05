// A game page's action column: the download's progress, Stop, or the main action; for an
// installed game Repair, Verify files, Move and Uninstall; then the information rows.
import './detailTexts';
import { useState } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import type { ConfirmRequest } from '../../shared/confirm';
import type { Flash } from '../../shared/flash';
import { isolated } from '../../shared/isolatedText';
import { THEME } from '../../theme/theme';
import { primaryActionOf, PRIMARY_LABEL_KEYS } from '../logic/catalogue';
import { infoRows, isInstalledState, verifyBody, type DetailFacts } from '../logic/detail';
import { progressTexts } from '../logic/format';
import type { GamesApi } from '../logic/gamesApi';
import type { DownloadEntry, GameEntry } from '../logic/types';
import { useFreshDownload } from '../useGames';
import { ProgressRow } from './ProgressRow';

export const ACTION_COLUMN_WIDTH = 292;

export interface DetailActionColumnProps {
  game: GameEntry;
  title: string;
  facts: DetailFacts;
  download: DownloadEntry | undefined;
  running: boolean;
  api: GamesApi;
  startRepair(): void;
  setConfirm(request: ConfirmRequest | null): void;
  flash: Flash;
}

const spin = { animation: 'zl-spin 900ms linear infinite' } as const;

function SmallButton({ icon, label, busy = false, action }: { icon: string; label: string; busy?: boolean; action(): void }) {
  return (
    <button type="button" disabled={busy} aria-busy={busy || undefined} onClick={action}
      style={{
        flex: '1 1 calc(50% - 4px)', minWidth: 0, height: 38, padding: '0 10px', borderRadius: 10, border: `1px solid ${THEME.lineStrong}`,
        background: THEME.raised, color: THEME.text, fontSize: 13, fontWeight: 600, display: 'inline-flex', alignItems: 'center', justifyContent: 'center', gap: 6,
        cursor: busy ? 'default' : 'pointer', opacity: busy ? 0.6 : 1,
      }}>
      <Icon name={busy ? 'progress_activity' : icon} size={17} style={busy ? spin : undefined} />
      <span style={{ overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}>{label}</span>
    </button>
  );
}

function MainButton({ game, title, running, api }: Pick<DetailActionColumnProps, 'game' | 'title' | 'running' | 'api'>) {
  const t = useTranslator();
  if (running) {
    return (
      <button type="button" onClick={() => api.stopGame()}
        style={{ height: 48, borderRadius: 12, border: 'none', background: THEME.bad, color: '#fff', fontSize: 15, fontWeight: 800, display: 'inline-flex', alignItems: 'center', justifyContent: 'center', gap: 8, cursor: 'pointer' }}>
        <Icon name="stop" size={20} />
        {t('stop')}
      </button>
    );
  }
  const action = primaryActionOf(game);
  return (
    <button type="button" data-detail="primary" onClick={() => api.primaryAction(game, title, t)}
      style={{ height: 48, borderRadius: 12, border: 'none', background: `linear-gradient(180deg, ${THEME.accent}, #4A6BC8)`, color: '#fff', fontSize: 15, fontWeight: 800, display: 'inline-flex', alignItems: 'center', justifyContent: 'center', gap: 8, cursor: 'pointer' }}>
      <Icon name={game.st === 'installed' ? 'play_arrow' : 'download'} size={20} />
      {t(PRIMARY_LABEL_KEYS[action])}
    </button>
  );
}

export function DetailActionColumn({ game, title, facts, download: shownDownload, running, api, startRepair, setConfirm, flash }: DetailActionColumnProps) {
  const download = useFreshDownload(shownDownload);
  const t = useTranslator();
  const [verifying, setVerifying] = useState(false);
  const [moving, setMoving] = useState(false);

  const verify = async () => {
    setVerifying(true);
    try {
      const report = await api.verifyGame(game.id);
      if (!report) return;
      if (report.unavailable) flash(t('stVerifyNone'), 'info', THEME.warn);
      else if (report.ok) flash(t('stVerifyOk', { n: report.checked }), 'verified', THEME.good);
      else setConfirm({ title: t('stVerify'), body: verifyBody(report, t), onOk: () => api.install(game.id, 'update') });
    } catch {
      // A verification that could not run shows nothing.
    } finally {
      setVerifying(false);
    }
  };

  const move = async () => {
    const folder = await api.chooseMoveFolder(t('stMoveTo'), t('stMove'));
    if (!folder) return;
    setMoving(true);
    try {
      await api.moveGame(game.id, folder);
    } finally {
      setMoving(false);
    }
  };

  const askUninstall = () =>
    setConfirm({
      title: t('uninstall'),
      body: `${t('uninstall')} ${isolated(title)}?`,
      onOk: () => {
        api.uninstall(game.id);
        flash(`${isolated(title)} ${t('tUninstalled')}`, 'delete', THEME.warn);
      },
    });

  return (
    <aside aria-label={t('detailActions')} style={{ width: ACTION_COLUMN_WIDTH, flex: 'none', display: 'flex', flexDirection: 'column', gap: 14 }}>
      {download ? (
        <div data-detail="progress" style={{ padding: 14, borderRadius: 12, background: THEME.card, border: `1px solid ${THEME.line}` }}>
          <ProgressRow {...progressTexts(download, t)} pct={download.pct} label={title} />
        </div>
      ) : (
        <MainButton game={game} title={title} running={running} api={api} />
      )}
      {isInstalledState(game.st) && (
        <div style={{ display: 'flex', flexWrap: 'wrap', gap: 8 }}>
          <SmallButton icon="healing" label={t('repairT')} action={startRepair} />
          <SmallButton icon="verified" label={verifying ? t('stVerifying') : t('stVerify')} busy={verifying} action={() => void verify()} />
          <SmallButton icon="drive_file_move" label={moving ? t('stMoving') : t('stMove')} busy={moving} action={() => void move()} />
          <SmallButton icon="delete" label={t('uninstall')} action={askUninstall} />
        </div>
      )}
      <dl style={{ margin: 0, padding: 14, borderRadius: 12, background: THEME.card, border: `1px solid ${THEME.line}`, display: 'flex', flexDirection: 'column', gap: 10 }}>
        {infoRows(game, facts, t).map((row) => (
          <div key={row.label} data-row={row.label} style={{ display: 'flex', justifyContent: 'space-between', gap: 12, fontSize: 13 }}>
            <dt style={{ color: THEME.faint }}>{row.label}</dt>
            <dd dir="ltr" style={{ margin: 0, color: THEME.text, fontWeight: 600, textAlign: 'end', whiteSpace: 'pre' }}>{row.value}</dd>
          </div>
        ))}
      </dl>
    </aside>
  );
}
