// The workspace's connection to the bridge: loading, the state poll, and the stream-tools
// configuration as the window's saved record (see shared/savedRecord), all kept in the window
// store's tools part. Each job is a hook of its own; their effects run in this order.
import { useMemo } from 'react';
import type { SavedRecord } from '../../shared/savedRecord';
import { useStoreSelector } from '../../shared/store';
import type { PartStore } from '../../shared/windowParts';
import { CONFIG_SAVE_DELAY_MS, overlayConfigRecord } from '../bridge';
import type { OverlayConfig } from '../config';
import type { ToolsActions } from '../screenKit/toolsActions';
import type { ToolsPart } from '../screenKit/toolsPart';
import { useConfigActions } from './useConfigActions';
import { useConfigAnswers } from './useConfigAnswers';
import { useOfflineRetry } from './useOfflineRetry';
import { useRecordMirror } from './useRecordMirror';
import { useStatePoll } from './useStatePoll';
import { useWorkspaceLoad } from './useWorkspaceLoad';

export type { SaveState, WorkspacePhase } from '../screenKit/toolsPart';
export { POLL_FAILURES_OFFLINE, STATE_POLL_MS } from './useStatePoll';

export interface WorkspaceConnection extends Pick<ToolsActions, 'editConfig' | 'retrySave' | 'load' | 'reloadConfig' | 'startFresh'> {
  /** The configuration's saved record (its failures are told by SaveToasts). */
  record: SavedRecord<OverlayConfig>;
}

/**
 * While the workspace lives it loads once, polls the state every
 * 4 s while ready, and saves edits; when it goes, pending edits are written at once. What it
 * learns goes into `part`; it answers the actions on the configuration.
 */
export function useWorkspace(part: PartStore<ToolsPart>): WorkspaceConnection {
  const record = useMemo(() => overlayConfigRecord(CONFIG_SAVE_DELAY_MS), []);
  useRecordMirror(record, part);
  const replaced = useConfigAnswers(part);
  const { live, attempt, load } = useWorkspaceLoad(record, part);
  const { editConfig, retrySave, reloadConfig, startFresh } = useConfigActions({ record, load, live, replaced });
  const phase = useStoreSelector(part, (p) => p.phase);
  useOfflineRetry(phase, attempt);
  useStatePoll(phase, part, record);

  return useMemo(
    () => ({ record, editConfig, retrySave, load, reloadConfig, startFresh }),
    [record, editConfig, retrySave, load, reloadConfig, startFresh],
  );
}
