// Every answer of the configuration brings the scene links (and, from a save, the network)
// into the tools part. Whether the last answer replaced a refused stored record is kept in the
// returned ref.
import { useEffect, useRef } from 'react';
import type { PartStore } from '../../shared/windowParts';
import { onConfigAnswer } from '../bridge';
import type { ToolsPart } from '../screenKit/toolsPart';
import { changePart } from './changePart';

export function useConfigAnswers(part: PartStore<ToolsPart>) {
  const replaced = useRef(false);
  useEffect(
    () =>
      onConfigAnswer((answer) => {
        replaced.current = answer.configReplaced;
        changePart(part, {
          storedRefused: answer.configReplaced ? answer.refusedAt : null,
          sceneUrl: answer.sceneUrl ?? '',
          directSceneUrl: answer.directSceneUrl ?? '',
          ...(answer.network ? { network: answer.network } : {}),
        });
      }),
    [part],
  );
  return replaced;
}
