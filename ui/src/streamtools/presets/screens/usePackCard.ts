// What a pack's card does: Apply with the typed program, "Use this program" for the applied
// rules, and the two-press Remove, disarmed after a while.
import { useEffect, useRef, useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import type { OverlayConfig } from '../../config';
import type { PresetPack } from '../logic/packBuilders';
import { packRemoval, packTargets, retargetPack } from '../logic/packChanges';
import { applyPack, packClashes, packPressesKeys, packProgress, removePack } from '../logic/packOps';

export const REMOVE_ARMED_MS = 6_000;

export function usePackCard(pack: PresetPack, config: OverlayConfig, editConfig: (next: OverlayConfig) => void, flash: (message: string) => void, expanded: boolean) {
  const t = useTranslator();
  const [typed, setTyped] = useState<string | null>(null);
  const [removeArmed, setRemoveArmed] = useState(false);
  const disarm = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => {
    if (disarm.current) clearTimeout(disarm.current);
  }, []);

  const pressesKeys = packPressesKeys(pack);
  // The program the applied rules press keys into comes first, so the field shows what is in use.
  const inUse = pressesKeys ? packTargets(config, pack) : [];
  const target = typed ?? inUse[0] ?? pack.defaultTargetProcess ?? '';
  const offersRetarget = inUse.length > 0 && target.trim() !== '' && (inUse.length > 1 || inUse[0] !== target.trim());
  const removal = packRemoval(config, pack);
  const blocked = pack.requiresTargetProcess && target.trim() === '';
  const progress = packProgress(config, pack);
  const applied = progress.appliedRules + progress.appliedWidgets;
  const full = progress.appliedRules === progress.totalRules && progress.appliedWidgets === progress.totalWidgets;
  const clashes = expanded ? packClashes(config, pack) : [];

  const apply = () => {
    try {
      const result = applyPack(config, pack, pressesKeys ? { targetProcess: target } : {});
      if (result.addedRules === 0 && result.addedWidgets === 0) {
        flash(t('psNothingNew'));
        return;
      }
      editConfig(result.config);
      flash(result.addedWidgets > 0
        ? t('psAddedScene', { n: result.addedRules, w: result.addedWidgets })
        : t('psRulesAdded', { n: result.addedRules }));
    } catch (failure) {
      flash(failure instanceof Error ? failure.message : String(failure));
    }
  };
  const pointAtTyped = () => {
    editConfig(retargetPack(config, pack, target));
    setTyped(null);
    flash(t('psProgramUsed', { program: isolated(target.trim()) }));
  };
  const remove = () => {
    if (!removeArmed) {
      setRemoveArmed(true);
      disarm.current = setTimeout(() => setRemoveArmed(false), REMOVE_ARMED_MS);
      return;
    }
    if (disarm.current) clearTimeout(disarm.current);
    setRemoveArmed(false);
    const result = removePack(config, pack);
    editConfig(result.config);
    flash(result.removedWidgets > 0
      ? t('psRemovedScene', { n: result.removedRules, w: result.removedWidgets })
      : t('psRulesRemoved', { n: result.removedRules }));
  };

  return {
    typed, setTyped, removeArmed, pressesKeys, inUse, target, offersRetarget, removal, blocked, progress, applied, full, clashes,
    apply, pointAtTyped, remove,
  };
}
