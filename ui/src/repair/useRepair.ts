// The repair's actions on its part of the window store (one object for the window's life)
// and the hooks that read them.
import { createContext, useContext, useRef, useState } from 'react';
import { useTranslator } from '../i18n/TranslatorContext';
import type { Translate } from '../i18n/translator';
import type { Flash } from '../shared/flash';
import { usePart } from '../shared/usePick';
import type { PartStore } from '../shared/windowParts';
import { createRepairRunner, type RepairState, type RepairWindowState } from './logic/repairState';
import { runRepair, type RepairDeps } from './logic/runRepair';
import { REPAIR_REGISTRY_BASE, SHELL_REPAIR_DEPS } from './shellRepairDeps';

/** The repair's changes of the store. */
export interface RepairActions {
  setRepair(repair: RepairState | null): void;
  setRepairMinimised(minimised: boolean): void;
  /** Starts the guided repair, or shows the running one again. */
  startRepair(): void;
  /** Ends the running repair; it shows what it had done. */
  cancelRepair(): void;
}

export interface RepairWiring {
  flash: Flash;
  /** The repair's effects; the shell's by default. */
  deps?: RepairDeps;
  registryBase?: string;
}

export function useRepairApi(store: PartStore<RepairWindowState>, wiring: RepairWiring): RepairActions {
  const t = useTranslator();
  const now = useRef<{ wiring: RepairWiring; t: Translate }>({ wiring, t });
  now.current = { wiring, t };
  const [actions] = useState<RepairActions>(() => {
    const set = (change: (repair: RepairState | null) => RepairState | null) => store.update((s) => ({ ...s, repair: change(s.repair) }));
    const runner = createRepairRunner();
    return {
      setRepair: (repair) => set(() => repair),
      setRepairMinimised: (minimised) => set((r) => (r ? { ...r, minimised } : r)),
      cancelRepair: () => runner.cancel(),
      startRepair: () =>
        void runner.start({
          get: () => store.get().repair,
          set,
          run: (onStep, onNote, signal) =>
            runRepair(now.current.wiring.registryBase ?? REPAIR_REGISTRY_BASE, onStep, onNote, now.current.wiring.deps ?? SHELL_REPAIR_DEPS, signal),
          flash: (message, icon, colour) => now.current.wiring.flash(message, icon, colour),
          t: () => now.current.t,
        }),
    };
  });
  return actions;
}

export const RepairContext = createContext<RepairActions | null>(null);

/** The repair's actions. */
export function useRepairActions(): RepairActions {
  const actions = useContext(RepairContext);
  if (!actions) throw new Error('useRepairActions outside the window');
  return actions;
}

/** The repair shown, or null. */
export const useRepairState = (): RepairState | null => usePart('repair', (s) => s.repair);
