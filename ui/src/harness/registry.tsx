// Everything the harness page can mount, by name: harness.html?mount=<name>&props=<JSON>.
// One line per entry; a fixture wrapper that needs more lives in a file of its own here.
import { GamePiecesGallery } from '../games/screens/GamePiecesGallery';
import { GamesScreensFixture } from './GamesScreensFixture';
import { ConfirmDialogFixture, ProblemReportFixture, RenderErrorFixture } from './FrameFixtures';
import { StreamToolsBridgeFixture } from './StreamToolsBridgeFixture';
import { ThemeSamples } from './ThemeSamples';
import { LiveServicesFixture } from './LiveServicesFixture';
import { OnboardingFixture } from './OnboardingFixture';
import { TikTokLinkFixture } from './TikTokLinkFixture';
import type { Session } from '../account/logic/session';
import type { HarnessEntry } from './types';
import { UpdateBannerFixture } from './UpdateBannerFixture';
import { UpdateControlsFixture } from './UpdateControlsFixture';

export const HARNESS_ENTRIES: Record<string, HarnessEntry> = {
  ThemeSamples: () => <ThemeSamples />,
  LiveServices: (_props, context) => <LiveServicesFixture context={context} />,
  Onboarding: () => <OnboardingFixture />,
  UpdateBanner: (props, context) => <UpdateBannerFixture props={props} context={context} />,
  UpdateControls: (_props, context) => <UpdateControlsFixture context={context} />,
  TikTokLink: (props, context) => <TikTokLinkFixture session={props.session as Session} context={context} />,
  StreamToolsBridge: (_props, context) => <StreamToolsBridgeFixture context={context} />,
  ConfirmDialog: (props, context) => <ConfirmDialogFixture props={props} context={context} />,
  ProblemReport: (props) => <ProblemReportFixture props={props} />,
  RenderError: (_props, context) => <RenderErrorFixture context={context} />,
  GamesScreens: (props, context) => <GamesScreensFixture {...(props as { page?: string; live?: string; name?: string })} context={context} />,
  GamePieces: (_props, context) => <GamePiecesGallery record={context.record} />,
};
