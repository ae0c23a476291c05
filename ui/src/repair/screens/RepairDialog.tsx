// The repair's window: its ten steps ticking, the game being reinstalled with its download,
// and when done what was repaired and what is left.
import './repairTexts';
import { Icon } from '../../components/Icon';
import { useModalFocus } from '../../components/useModalFocus';
import type { DownloadEntry } from '../../games';
import { runtimeKey } from '../../i18n/translator';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { REPAIR_STEPS, repairEndedBadly, repairProgressLine, type RepairState } from '../logic/repairState';
import { barPercent, downloadLine, visibleDownload } from '../logic/visibleDownload';

export const REPAIR_DIALOG_WIDTH = 568;
export const REPAIR_STEP_LIST_MAX = 326;

export interface RepairDialogProps {
  repair: RepairState;
  dls: readonly DownloadEntry[];
  onFinish(): void;
  onMinimise(): void;
  /** Ends the running repair. */
  onCancel(): void;
}

const spin = { animation: 'zl-spin 900ms linear infinite' } as const;
const STEP_KEYS = Array.from({ length: REPAIR_STEPS }, (_, i) => runtimeKey(`rp${i + 1}`));

type Mark = 'done' | 'active' | 'waiting';
// A cancelled repair stays on the step it reached: that one did not finish.
const markOf = (index: number, repair: Pick<RepairState, 'step' | 'done'>): Mark =>
  index < repair.step ? 'done' : index === repair.step && !repair.done ? 'active' : 'waiting';

function StepRow({ text, mark }: { text: string; mark: Mark }) {
  const icon =
    mark === 'done' ? (
      <Icon name="check_circle" size={18} style={{ color: THEME.good }} />
    ) : mark === 'active' ? (
      <Icon name="progress_activity" size={18} style={{ color: THEME.accent2, ...spin }} />
    ) : (
      <span aria-hidden="true" style={{ width: 14, height: 14, margin: 2, borderRadius: '50%', border: `1.5px solid ${THEME.faint}`, boxSizing: 'border-box' }} />
    );
  return (
    <li data-step={mark} aria-current={mark === 'active' ? 'step' : undefined}
      style={{ display: 'flex', alignItems: 'center', gap: 10, padding: '6px 0', fontSize: 14, color: mark === 'waiting' ? THEME.faint : mark === 'active' ? THEME.text : THEME.dim }}>
      {icon}
      <span>{text}</span>
    </li>
  );
}

function ReinstallNote({ note, download }: { note: string; download: DownloadEntry | undefined }) {
  return (
    <div data-repair="note" style={{ padding: '12px 14px', borderRadius: 10, background: THEME.raised, border: `1px solid ${THEME.line}` }}>
      <div style={{ fontSize: 14, fontWeight: 700 }}>
        <bdi>{note}</bdi>
        {download && ` — ${Math.round(download.pct)}%`}
      </div>
      {download && (
        <>
          <div aria-hidden="true" style={{ height: 4, marginTop: 8, borderRadius: 2, background: 'rgba(255,255,255,0.08)', overflow: 'hidden' }}>
            <div data-repair="bar" style={{ width: `${barPercent(download.pct)}%`, height: '100%', background: THEME.accent }} />
          </div>
          <div dir="ltr" style={{ marginTop: 6, fontSize: 12, color: THEME.dim, textAlign: 'start' }}>{downloadLine(download)}</div>
        </>
      )}
    </div>
  );
}

function Findings({ repair }: { repair: RepairState }) {
  const report = repair.report;
  if (!report || (report.repaired.length === 0 && report.problems.length === 0)) return null;
  return (
    <ul data-repair="findings" style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 6 }}>
      {report.repaired.map((text, i) => (
        <li key={`r${i}`} data-finding="repaired" style={{ display: 'flex', gap: 10, alignItems: 'flex-start', fontSize: 13 }}>
          <Icon name="build" size={17} style={{ color: THEME.good }} />
          <span dir="ltr">{text}</span>
        </li>
      ))}
      {report.problems.map((text, i) => (
        <li key={`p${i}`} data-finding="problem" style={{ display: 'flex', gap: 10, alignItems: 'flex-start', fontSize: 13 }}>
          <Icon name="error" size={17} style={{ color: THEME.bad }} />
          <span dir="ltr">{text}</span>
        </li>
      ))}
    </ul>
  );
}

const footerButton = { height: 40, padding: '0 18px', borderRadius: 10, fontSize: 14, fontWeight: 700, display: 'inline-flex', alignItems: 'center', gap: 8 } as const;

function Footer({ repair, onFinish, onMinimise, onCancel }: { repair: RepairState; onFinish(): void; onMinimise(): void; onCancel(): void }) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', justifyContent: 'flex-end', gap: 10, flexWrap: 'wrap' }}>
      {!repair.done && (
        <button type="button" data-repair="cancel" onClick={onCancel}
          style={{ ...footerButton, marginInlineEnd: 'auto', border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text, cursor: 'pointer' }}>
          {t('rpCancel')}
        </button>
      )}
      {!repair.done && (
        <button type="button" onClick={onMinimise}
          style={{ ...footerButton, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text, cursor: 'pointer' }}>
          <Icon name="minimize" size={17} />
          {t('rpBackground')}
        </button>
      )}
      <button type="button" data-repair="finish" disabled={!repair.done} onClick={onFinish}
        style={{ ...footerButton, border: 'none', background: repair.done ? THEME.accent : '#39404F', color: '#fff', cursor: repair.done ? 'pointer' : 'default' }}>
        {repair.done ? t('obFinish') : t('rpRunning')}
      </button>
    </div>
  );
}

/** The repair's modal window, above everything but the confirmation dialog. */
export function RepairDialog({ repair, dls, onFinish, onMinimise, onCancel }: RepairDialogProps) {
  const t = useTranslator();
  // Escape on a finished repair is its Finish; while it runs, Escape does nothing (Cancel does).
  const ref = useModalFocus<HTMLDivElement>({ onEscape: repair.done ? onFinish : undefined });
  const download = repair.note ? visibleDownload(dls) : undefined;
  return (
    <div data-layer="repair" style={{ position: 'fixed', inset: 0, zIndex: 60, display: 'grid', placeItems: 'center', background: 'rgba(4,5,8,0.55)', backdropFilter: 'blur(6px)', WebkitBackdropFilter: 'blur(6px)' }}>
      <div ref={ref} tabIndex={-1} role="dialog" aria-modal="true" aria-labelledby="repair-title"
        style={{
          width: REPAIR_DIALOG_WIDTH, maxWidth: 'calc(100vw - 40px)', maxHeight: 'calc(100vh - 40px)', overflowY: 'auto', boxSizing: 'border-box',
          padding: 24, borderRadius: 16, background: THEME.card, border: `1px solid ${THEME.lineStrong}`, boxShadow: '0 24px 64px rgba(0,0,0,0.55)',
          color: THEME.text, display: 'flex', flexDirection: 'column', gap: 16, outline: 'none',
        }}>
        <header style={{ display: 'flex', alignItems: 'center', gap: 14 }}>
          <span style={{ width: 44, height: 44, borderRadius: '50%', display: 'grid', placeItems: 'center', background: THEME.raised, flex: 'none' }}>
            {!repair.done ? <Icon name="progress_activity" size={24} style={{ color: THEME.accent2, ...spin }} />
              : repairEndedBadly(repair) ? <Icon name="error" size={24} style={{ color: THEME.bad }} />
              : <Icon name="check_circle" size={24} style={{ color: THEME.good }} />}
          </span>
          <div>
            <h2 id="repair-title" style={{ margin: 0, fontSize: 18, fontWeight: 800 }}>{t('repairT')}</h2>
            <div data-repair="progress" role="status" style={{ marginTop: 2, fontSize: 13, color: THEME.dim }}>{repairProgressLine(repair, t)}</div>
          </div>
        </header>
        <ol aria-label={t('rpSteps')} style={{ listStyle: 'none', margin: 0, padding: '0 4px', maxHeight: REPAIR_STEP_LIST_MAX, overflowY: 'auto' }}>
          {STEP_KEYS.map((key, index) => (
            <StepRow key={key} text={t(key)} mark={markOf(index, repair)} />
          ))}
        </ol>
        {!repair.done && repair.note && <ReinstallNote note={repair.note} download={download} />}
        {repair.done && <Findings repair={repair} />}
        <Footer repair={repair} onFinish={onFinish} onMinimise={onMinimise} onCancel={onCancel} />
      </div>
    </div>
  );
}
