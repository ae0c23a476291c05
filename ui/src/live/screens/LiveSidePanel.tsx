import type { ReactNode } from 'react';
import { Icon } from '../../components/Icon';
import type { Translate } from '../../i18n/translator';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import {
  connectedGamesOf,
  eventsReceivedOf,
  isRoomConnected,
  tiktokConnection,
  type LiveStatusFields,
} from '../logic/liveStatus';
import type { RestartOutcome } from '../logic/supervision';
import type { Flash } from '../useLiveSupervision';

export interface LiveSidePanelProps {
  liveStatus: LiveStatusFields | null;
  restartLive: () => Promise<RestartOutcome>;
  flash: Flash;
  onClose: () => void;
  /** Starts the guided repair. */
  onRepair: () => void;
  /** The current time in ms since the epoch (for the quiet room). */
  now?: () => number;
}

interface Row {
  label: string;
  value: ReactNode;
  ok: boolean;
}

/** "@room - text", the room kept left to right inside right-to-left text. */
const roomLine = (room: string, text: string) => (
  <>
    <bdi dir="ltr">@{room}</bdi> - {text}
  </>
);

/** The four rows: the bridge, the TikTok room, the game and the events received. */
function statusRows(liveStatus: LiveStatusFields | null, t: Translate, now: number): Row[] {
  const connection = tiktokConnection(liveStatus, now);
  const received = eventsReceivedOf(liveStatus);
  return [
    {
      label: t('liveRowBridge'),
      value: liveStatus ? t('liveBridgeRunning') : t('liveBridgeStopped'),
      ok: liveStatus !== null,
    },
    {
      label: t('liveRowTikTok'),
      value:
        connection.kind === 'receiving'
          ? roomLine(connection.room, t('liveReceiving'))
          : connection.kind === 'quiet'
            ? roomLine(connection.room, `${t('liveNoEventsFor')} ${connection.minutes}m`)
            : t('liveNotConnected'),
      ok: connection.kind === 'receiving',
    },
    {
      label: t('liveRowGame'),
      value: connectedGamesOf(liveStatus) > 0 ? t('liveGameActive') : t('liveGameIdle'),
      ok: true,
    },
    { label: t('liveRowEvents'), value: String(received), ok: received > 0 },
  ];
}

function StatusRow({ row }: { row: Row }) {
  return (
    <li data-ok={row.ok} style={{ display: 'flex', alignItems: 'flex-start', gap: 10 }}>
      <span
        aria-hidden="true"
        style={{
          width: 8,
          height: 8,
          marginTop: 5,
          borderRadius: '50%',
          flex: 'none',
          background: row.ok ? THEME.good : THEME.faint,
        }}
      />
      <span style={{ display: 'flex', flexDirection: 'column', gap: 2, minWidth: 0 }}>
        <span style={{ fontSize: 12, color: THEME.dim }}>{row.label}</span>
        <span style={{ fontSize: 13, fontWeight: 600, overflowWrap: 'anywhere' }}>{row.value}</span>
      </span>
    </li>
  );
}

/** The LIVE side panel's content: the four rows and the Restart and Repair buttons. */
export function LiveSidePanel({ liveStatus, restartLive, flash, onClose, onRepair, now = Date.now }: LiveSidePanelProps) {
  const t = useTranslator();
  const rows = statusRows(liveStatus, t, now());

  const restart = async () => {
    onClose();
    flash(t('liveRestarting'), 'restart_alt', THEME.accent);
    const { status, reason } = await restartLive();
    if (isRoomConnected(status)) flash(t('liveRestarted'), 'restart_alt', THEME.good);
    else flash(reason === 'need_tiktok' ? t('liveNeedTikTok') : t('liveReconnectFailed'), 'error', THEME.bad);
  };

  return (
    <section
      role="dialog"
      aria-label={t('livePanelTitle')}
      style={{
        background: THEME.card,
        border: `1px solid ${THEME.lineStrong}`,
        borderRadius: THEME.radius,
        padding: 18,
        display: 'flex',
        flexDirection: 'column',
        gap: 14,
        color: THEME.text,
        boxShadow: '0 18px 50px rgba(0,0,0,0.55)',
      }}
    >
      <h2 style={{ margin: 0, fontSize: 15, fontWeight: 800 }}>{t('livePanelTitle')}</h2>
      <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 10 }}>
        {rows.map((row) => (
          <StatusRow key={row.label} row={row} />
        ))}
      </ul>
      <div style={{ display: 'flex', gap: 8 }}>
        <PanelButton icon="restart_alt" label={t('liveRestart')} action={() => void restart()} />
        <PanelButton
          icon="build"
          label={t('liveRepair')}
          action={() => {
            onClose();
            onRepair();
          }}
        />
      </div>
    </section>
  );
}

function PanelButton({ icon, label, action }: { icon: string; label: string; action: () => void }) {
  return (
    <button
      type="button"
      onClick={action}
      style={{
        flex: 1,
        height: 36,
        borderRadius: 9,
        border: `1px solid ${THEME.lineStrong}`,
        background: THEME.raised,
        color: THEME.text,
        fontSize: 13,
        fontWeight: 600,
        display: 'inline-flex',
        alignItems: 'center',
        justifyContent: 'center',
        gap: 7,
        cursor: 'pointer',
      }}
    >
      <Icon name={icon} size={16} />
      {label}
    </button>
  );
}
