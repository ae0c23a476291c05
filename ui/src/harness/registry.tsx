// Everything the harness page can mount, by name: harness.html?mount=<name>&props=<JSON>.
// One line per entry; a fixture wrapper that needs more lives in a file of its own here.
import { GamePiecesGallery } from '../games/screens/GamePiecesGallery';
import { FoundationFrameFixture } from './FoundationFrameFixture';
import { StreamToolsBridgeFixture } from './StreamToolsBridgeFixture';
import { ThemeSamples } from './ThemeSamples';
import { TikTokLinkFixture } from './TikTokLinkFixture';
import type { Session } from '../account/logic/session';
import type { HarnessEntry } from './types';

export const HARNESS_ENTRIES: Record<string, HarnessEntry> = {
  FoundationFrame: (_props, context) => <FoundationFrameFixture context={context} />,
  ThemeSamples: () => <ThemeSamples />,
  TikTokLink: (props, context) => <TikTokLinkFixture session={props.session as Session} context={context} />,
  StreamToolsBridge: (_props, context) => <StreamToolsBridgeFixture context={context} />,
  GamePieces: (_props, context) => <GamePiecesGallery t={context.t} record={context.record} />,
};
