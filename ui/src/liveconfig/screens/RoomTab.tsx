import { supportedLiveEvents } from '../logic/catalogueEntry';
import { ChatWordsSection } from './ChatWordsSection';
import type { EditorTabProps } from './editorTabProps';
import { EventsSection } from './EventsSection';
import { GiftTable } from './GiftTable';

/** "Your viewers": the events, the chat words while comments are on, and the gift table. */
export function RoomTab(props: EditorTabProps) {
  const reactsToGifts = supportedLiveEvents(props.entry).includes('gift');
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      <EventsSection {...props} />
      {props.config.events.comment.enabled && <ChatWordsSection {...props} />}
      {reactsToGifts && <GiftTable {...props} />}
    </div>
  );
}
