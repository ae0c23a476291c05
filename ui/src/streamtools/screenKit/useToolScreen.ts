// What a tool screen shows and does, by name: members of the tools part and its actions, picked
// and compared one by one, so the screen renders again only when one of those changes. A tool
// screen is shown only once the configuration is in, so `config` is never missing here.
import { useCallback } from 'react';
import { shallowEqual } from '../../shared/store';
import { usePart } from '../../shared/usePick';
import type { OverlayConfig } from '../config';
import { useToolsActions, type ToolsActions } from './toolsActions';
import type { ToolsPart } from './toolsPart';

export type ToolScreenView = Omit<ToolsPart, 'config'> & { config: OverlayConfig } & ToolsActions;

export function useToolScreen<K extends keyof ToolScreenView>(...keys: K[]): Pick<ToolScreenView, K> {
  const actions = useToolsActions();
  const joined = keys.join('\u0000');
  const select = useCallback(
    (part: ToolsPart) => {
      const picked: Partial<Record<keyof ToolScreenView, unknown>> = {};
      for (const key of joined.split('\u0000') as K[]) {
        picked[key] = Object.hasOwn(actions, key) ? actions[key as keyof ToolsActions] : part[key as keyof ToolsPart];
      }
      if (Object.hasOwn(picked, 'config') && !picked.config) throw new Error('a tool screen shown before the configuration');
      return picked as Pick<ToolScreenView, K>;
    },
    [joined, actions],
  );
  return usePart('tools', select, shallowEqual);
}
