// The configuration and its save state go into the tools part as the saved record changes, in
// the same turn (a field being typed into shows its new text at once); when the workspace goes,
// pending edits are written at once.
import { useEffect } from 'react';
import type { SavedRecord, SaveState as RecordSaveState } from '../../shared/savedRecord';
import type { PartStore } from '../../shared/windowParts';
import type { OverlayConfig } from '../config';
import type { SaveState, ToolsPart } from '../screenKit/toolsPart';
import { changePart } from './changePart';

const shownState = (state: RecordSaveState): SaveState =>
  state.kind === 'waiting' ? 'idle' : state.kind;

export function useRecordMirror(record: SavedRecord<OverlayConfig>, part: PartStore<ToolsPart>) {
  useEffect(() => {
    const mirror = () => {
      const snapshot = record.snapshot();
      changePart(part, { config: snapshot.view, saveState: shownState(snapshot.state) });
    };
    mirror();
    const unsubscribe = record.subscribe(mirror);
    return () => {
      unsubscribe();
      void record.flush();
    };
  }, [record, part]);
}
