// Steps that several journeys share.
export const DEMO_PHONE = '03 000 000';
export const DEMO_CODE = '123456';
export const DEMO_GAMES = ['Pocket Quiz', 'Sky Harbor', 'Ember Run'];

/** From a fresh profile's first start to the home screen: gate, legal, phone sign-in, onboarding. */
export async function signInByPhone(s, journey) {
  await s.waitForText('Before you start', { timeout: 30_000 });
  await journey.shot(s, 'legal');
  await s.clickOn('input[type=checkbox], [role=checkbox]', null);
  await s.clickOn('button', 'Agree and continue');

  await s.type(await s.find('input', 'Phone number'), DEMO_PHONE);
  await s.clickOn('button', 'Send code');
  await s.waitForText('We sent a 6-digit code to your WhatsApp.');
  await s.type(await s.find('input', 'Code from WhatsApp'), DEMO_CODE);
  await journey.shot(s, 'sign-in');
  await s.clickOn('button', 'Verify and continue');

  await s.waitForText('Welcome to Zolvex');
  await s.clickOn('button', 'Continue');
  await s.waitForText('How games install');
  await s.clickOn('button', 'Continue');
  await s.waitForText('Quick system check');
  const finish = await s.find('button', 'Finish');
  await s.until(async () => (await s.attribute(finish, 'disabled')) === null, { what: 'Finish enabled' });
  await s.click(finish);
  await s.waitFor(() => !document.body.innerText.includes('Quick system check'));
}
