#!/usr/bin/env node
// Makes a signed-in launcher profile for the benchmarks: starts the launcher (a build with
// the automation switch, whose hosts are the demo services') under WebKit's WebDriver on the
// profile the environment names (HOME, XDG_*), signs in by phone past the terms and the
// onboarding as the full-stack journeys do, waits for the home screen and ends it. The demo
// services must be running. Leaves the profile with the session, the accepted terms and the
// finished onboarding stored, so a later start of a launcher on it opens on the home screen.
//   node bench/signed-in-profile.mjs <launcher>
import { startDriver } from '../tests/full-stack/support/webdriver.mjs';
import { signInByPhone } from '../tests/full-stack/support/steps.mjs';
import { profileLeft } from './profile-processes.mjs';

const launcher = process.argv[2];
if (!launcher) {
  console.error('usage: node bench/signed-in-profile.mjs <launcher built with -DZL_TEST_AUTOMATION=ON>');
  process.exit(2);
}

const driver = await startDriver({ env: process.env });
let failed = false;
try {
  const session = await driver.newSession({ binary: launcher, args: ['--automation'] });
  try {
    await signInByPhone(session, { shot: async () => {} });
    await session.waitForText('Ready when you are', { timeout: 60_000 });
  } finally {
    await session.close();
  }
} catch (error) {
  console.error(`signed-in profile: ${error.message}`);
  failed = true;
} finally {
  await driver.stop();
}
await profileLeft();
process.exit(failed ? 1 : 0);
