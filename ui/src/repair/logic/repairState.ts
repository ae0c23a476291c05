// The repair as the window shows it: its state, the start of a run, and the one-line result.
import type { Translate } from '../../i18n/translator';
import type { RepairReport } from './runRepair';

export const REPAIR_STEPS = 10;

/** The repair shown; null when none is. */
export interface RepairState {
  /** 0 to 9 while running (the active step's index), 10 when done. */
  step: number;
  done: boolean;
  report: RepairReport | null;
  /** The game being reinstalled, or null. */
  note: string | null;
  minimised: boolean;
}

export interface RepairWindowState {
  repair: RepairState | null;
}

export const initialRepairWindowState = (): RepairWindowState => ({ repair: null });

export const BG_DONE_COLOUR = '#3FBF7F';
export const BG_ISSUES_COLOUR = '#E5484D';
export const COULD_NOT_FINISH = 'Repair could not finish.';

export interface StartRepairDeps {
  get(): RepairState | null;
  set(change: (repair: RepairState | null) => RepairState | null): void;
  run(onStep: (index: number) => void, onNote: (name: string | null) => void): Promise<RepairReport>;
  flash(message: string, icon: string, colour: string): void;
  /** The translator of the language in use when the repair ends. */
  t(): Translate;
}

const RUNNING: RepairState = { step: 0, done: false, report: null, note: null, minimised: false };

/**
 * Starts a repair, or shows the running one again (a second run would share its state).
 * A repair that ends while minimised says so in a toast.
 */
export async function startRepair(deps: StartRepairDeps): Promise<void> {
  const current = deps.get();
  if (current && !current.done) {
    deps.set((r) => (r ? { ...r, minimised: false } : r));
    return;
  }
  deps.set(() => RUNNING);
  const onStep = (step: number) => deps.set((r) => ({ ...(r ?? RUNNING), step }));
  const onNote = (note: string | null) => deps.set((r) => ({ ...(r ?? RUNNING), note }));
  let report: RepairReport;
  try {
    report = await deps.run(onStep, onNote);
  } catch (failure) {
    const problem = failure instanceof Error && failure.message ? failure.message : COULD_NOT_FINISH;
    report = { ok: false, problems: [problem], repaired: [], bridgeUp: false, freedBytes: 0 };
    deps.set((r) => ({ step: REPAIR_STEPS, done: true, report, note: null, minimised: r?.minimised ?? false }));
    return;
  }
  const minimised = deps.get()?.minimised ?? false;
  if (minimised) {
    const t = deps.t();
    if (report.ok) deps.flash(t('rpBgDone'), 'check_circle', BG_DONE_COLOUR);
    else deps.flash(t('rpBgIssues'), 'error', BG_ISSUES_COLOUR);
  }
  deps.set((r) => ({ step: REPAIR_STEPS, done: true, report, note: null, minimised: r?.minimised ?? minimised }));
}

/** The repair's one-line result. */
export function repairSummary(report: RepairReport | null, t: Translate): string {
  if (!report) return t('tDiagOk');
  if (report.ok && report.repaired.length === 0) return t('rpOk');
  const parts: string[] = [];
  if (report.repaired.length > 0) parts.push(t('rpFixed', { n: report.repaired.length }));
  if (report.problems.length > 0) parts.push(t('rpIssues', { n: report.problems.length }));
  return parts.join(' ');
}

/** "<step>/10" while running, the summary when done. */
export const repairProgressLine = (repair: RepairState, t: Translate): string =>
  repair.done ? repairSummary(repair.report, t) : `${repair.step}/${REPAIR_STEPS}`;
