// Everything the harness page can mount, by name: harness.html?mount=<name>&props=<JSON>.
// One line per entry; a fixture wrapper that needs more lives in a file of its own here.
import { FoundationFrameFixture } from './FoundationFrameFixture';
import type { HarnessEntry } from './types';

export const HARNESS_ENTRIES: Record<string, HarnessEntry> = {
  FoundationFrame: (_props, context) => <FoundationFrameFixture context={context} />,
};
