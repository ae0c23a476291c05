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
  run(onStep: (index: number) => void, onNote: (name: string | null) => void, signal: AbortSignal): Promise<RepairReport>;
  flash(message: string, icon: string, colour: string): void;
  /** The translator of the language in use when the repair ends. */
  t(): Translate;
}

const RUNNING: RepairState = { step: 0, done: false, report: null, note: null, minimised: false };

/**
 * The window's repairs: starts one, or shows the running one again (a second run would share
 * its state); cancels the running one. A repair that ends while minimised says so in a toast.
 */
export function createRepairRunner() {
  let running: AbortController | null = null;

  async function start(deps: StartRepairDeps): Promise<void> {
    const current = deps.get();
    if (current && !current.done) {
      deps.set((r) => (r ? { ...r, minimised: false } : r));
      return;
    }
    const controller = new AbortController();
    running = controller;
    deps.set(() => RUNNING);
    const onStep = (step: number) => deps.set((r) => ({ ...(r ?? RUNNING), step }));
    const onNote = (note: string | null) => deps.set((r) => ({ ...(r ?? RUNNING), note }));
    let report: RepairReport;
    try {
      report = await deps.run(onStep, onNote, controller.signal);
    } catch (failure) {
      const problem = failure instanceof Error && failure.message ? failure.message : COULD_NOT_FINISH;
      report = { ok: false, problems: [problem], repaired: [], bridgeUp: false, freedBytes: 0 };
      deps.set((r) => ({ step: REPAIR_STEPS, done: true, report, note: null, minimised: r?.minimised ?? false }));
      return;
    } finally {
      if (running === controller) running = null;
    }
    const minimised = deps.get()?.minimised ?? false;
    if (minimised && !report.cancelled) {
      const t = deps.t();
      if (report.ok) deps.flash(t('rpBgDone'), 'check_circle', BG_DONE_COLOUR);
      else deps.flash(t('rpBgIssues'), 'error', BG_ISSUES_COLOUR);
    }
    // A cancelled run stays on the step it reached, so the list shows what was done.
    const step = report.cancelled ? (deps.get()?.step ?? 0) : REPAIR_STEPS;
    deps.set((r) => ({ step, done: true, report, note: null, minimised: r?.minimised ?? minimised }));
  }

  return {
    start,
    /** Ends the running repair, if any; it finishes with what it had done. */
    cancel(): void {
      running?.abort();
    },
  };
}

/** Starts a repair on a runner of its own (one repair at a time, never cancelled). */
export const startRepair = (deps: StartRepairDeps): Promise<void> => createRepairRunner().start(deps);

/** The repair's one-line result. */
export function repairSummary(report: RepairReport | null, t: Translate): string {
  if (!report) return t('tDiagOk');
  if (report.ok && report.repaired.length === 0) return t('rpOk');
  const parts: string[] = report.cancelled ? [t('rpCancelled')] : [];
  if (report.repaired.length > 0) parts.push(t('rpFixed', { n: report.repaired.length }));
  if (report.problems.length > 0) parts.push(t('rpIssues', { n: report.problems.length }));
  return parts.join(' ');
}

/** "<step>/10" while running, the summary when done. */
export const repairProgressLine = (repair: RepairState, t: Translate): string =>
  repair.done ? repairSummary(repair.report, t) : `${repair.step}/${REPAIR_STEPS}`;

/** Whether a finished repair left something wrong (or was cancelled): its mark is the error mark then. */
export const repairEndedBadly = (repair: RepairState): boolean => repair.done && repair.report?.ok !== true;
