// Signing in: the sign-in screen, by phone code, by e-mail and on the website.
// CTest timeout: 240
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { BACKEND_PATHS as P } from './support/fake-backend.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const ISO_MS = /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/;
const fail = (status, error, code) => ({ status, json: { success: false, ...(error ? { error } : {}), ...(code ? { code } : {}) } });
// (pragma and cache-control come from the browser while requests are intercepted)
const BROWSER_HEADERS = /^(host|connection|pragma|cache-control|content-length|accept|accept-encoding|accept-language|origin|referer|user-agent|sec-ch-ua.*|sec-fetch-.*)$/;
const ok = (data) => ({ json: { success: true, data } });

async function signInScreen(options = {}) {
  // The terms are accepted already, so the sign-in screen follows the start gate at once.
  const storage = { 'zolvex.legal.accepted.v1': '2026-08-16', ...options.storage };
  const s = await world.open('/', { ...options, storage });
  await s.page.getByRole('heading', { name: 'Play with your LIVE audience' }).waitFor();
  return s;
}

describe('the sign-in screen', () => {
  it('shows without a session; Arabic turns the page right to left and the phone field stays left to right', async () => {
    const s = await signInScreen();
    try {
      const { page } = s;
      for (const text of ['Gift events drive gameplay', 'Likes add power and speed', 'Chat commands and votes',
        'New followers join in', 'Shares extend rounds', 'or continue with', 'Sign in on the website']) {
        assert.ok(await page.getByText(text).isVisible(), text);
      }
      // Phone is the first tab; the field has the focus.
      assert.equal(await page.getByRole('button', { name: 'Zolvex creator', exact: true }).getAttribute('aria-pressed'), 'true');
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Phone number');
      // The window strip: close turns red under the pointer, the buttons reach the window.
      await page.hover('[aria-label="Close"]');
      await page.waitForFunction(() => getComputedStyle(document.querySelector('[aria-label="Close"]')).backgroundColor === 'rgb(196, 64, 75)');
      await page.click('[aria-label="Minimise"]');
      assert.equal((await s.calls('plugin:window|minimize')).length, 1);
      assert.equal(await page.locator('[data-zolvex-drag-region]').count(), 1);
      await page.mouse.move(600, 400);
      await s.shot('signin-en');

      // The language menu is the page's own, themed, and works from the keyboard.
      const languageButton = page.getByRole('button', { name: 'Language: English' });
      await languageButton.focus();
      await page.keyboard.press('Enter');
      const menu = page.getByRole('menu', { name: 'Language' });
      await menu.waitFor();
      assert.equal(await menu.evaluate((el) => getComputedStyle(el).backgroundColor), 'rgb(23, 26, 33)');
      assert.equal(await page.getByRole('menuitemradio', { name: 'English' }).getAttribute('aria-checked'), 'true');
      // The open menu gives the focus to its first item; the arrow moves it on.
      await page.waitForFunction(() => document.activeElement?.getAttribute('lang') === 'en');
      await page.keyboard.press('ArrowDown');
      await page.waitForFunction(() => document.activeElement?.getAttribute('lang') === 'ar');
      await s.shot('signin-language-menu');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.documentElement.dir === 'rtl');
      await menu.waitFor({ state: 'detached' });
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Language: العربية');
      assert.equal(await page.getAttribute('html', 'lang'), 'ar');
      assert.equal(await page.getByLabel('رقم الهاتف').evaluate((el) => getComputedStyle(el).direction), 'ltr');
      assert.equal(await s.stored('zolvex.lang.v1'), 'ar');
      // The menu keeps its English label for anyone who cannot read the chosen language.
      assert.ok(await page.getByRole('button', { name: /^Language: / }).isVisible());
      await page.getByLabel('رقم الهاتف').fill('03 000 000');
      await s.shot('signin-ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows no window strip outside the desktop app', async () => {
    const s = await signInScreen({ noBridge: true });
    try {
      assert.equal(await s.page.locator('[aria-label="Close"]').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('phone sign-in', () => {
  it('refuses a short number, and a number outside the agency offers the e-mail sign-up', async () => {
    const s = await signInScreen({ backend: { [P.sendOtp]: fail(404, 'Not found') } });
    try {
      const { page } = s;
      const field = page.getByLabel('Phone number');
      await field.fill('12');
      await field.press('Enter');
      await page.getByText('Enter a valid phone number.').waitFor();
      assert.equal(world.backend.requests(P.sendOtp).length, 0);

      await field.fill('03 000 000');
      assert.equal(await page.getByTestId('phone-preview').textContent(), '+961 3 000 000');
      await page.getByRole('button', { name: 'Send code' }).click();
      await page.getByText("That number isn't in the Zolvex agency yet.").waitFor();
      assert.deepEqual(world.backend.requests(P.sendOtp).map((r) => r.body), [{ phone: '+9613000000' }]);
      await s.shot('phone-not-member');
      await page.getByRole('button', { name: 'Create an account instead →' }).click();
      await page.getByLabel('Confirm password').waitFor();
      assert.equal(await page.getByRole('button', { name: 'Email account' }).getAttribute('aria-pressed'), 'true');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('sends the code, counts the resend down, verifies 6 digits and signs in', async () => {
    const s = await signInScreen({
      clock: true,
      backend: {
        [P.verifyOtp]: ok({ sessionToken: 'phone-token', displayName: '', username: 'ana_live', phone: '+9613000000', avatarUrl: null, status: 'registered' }),
      },
    });
    try {
      const { page } = s;
      await page.getByLabel('Phone number').fill('03 000 000');
      await page.getByRole('button', { name: 'Send code' }).click();
      await page.getByText('We sent a 6-digit code to your WhatsApp.').waitFor();
      const resend = page.getByRole('button', { name: /^Resend in \d+s$/ });
      assert.equal(await resend.textContent(), 'Resend in 45s');
      assert.ok(await resend.isDisabled());
      await new Promise((resolve) => setTimeout(resolve, 50));
      await page.clock.runFor(10_000);
      assert.equal(await resend.textContent(), 'Resend in 35s');

      // Content-Type is the one header the page sets; the rest are the browser's own.
      const [sent] = world.backend.requests(P.sendOtp);
      assert.equal(sent.headers['content-type'], 'application/json');
      const own = Object.keys(sent.headers).filter((h) => !BROWSER_HEADERS.test(h));
      assert.deepEqual(own, ['content-type']);

      const code = page.getByLabel('Code from WhatsApp');
      const verify = page.getByRole('button', { name: 'Verify and continue' });
      await code.fill('12a34 5');
      assert.equal(await code.inputValue(), '12345');
      assert.ok(await verify.isDisabled());
      await code.fill('1234567');
      assert.equal(await code.inputValue(), '123456');
      assert.ok(await verify.isEnabled());
      assert.equal(await code.getAttribute('inputmode'), 'numeric');
      await s.shot('phone-code');
      await verify.click();

      await page.getByTestId('display-name').waitFor();
      assert.equal(await page.getByTestId('display-name').textContent(), 'ana_live');
      assert.deepEqual(world.backend.requests(P.verifyOtp).map((r) => r.body), [{ phone: '+9613000000', code: '123456' }]);
      const stored = await s.stored('zolvex.session.v1');
      assert.equal(stored.method, 'phone');
      assert.equal(stored.tier, 'registered');
      assert.equal(stored.sessionToken, 'phone-token');
      assert.match(stored.signedInAt, ISO_MS);
      await s.shot('signed-in-phone');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('counts a verify answer without a session token as no data', async () => {
    const s = await signInScreen({ backend: { [P.verifyOtp]: ok({ displayName: 'Ana' }) } });
    try {
      const { page } = s;
      await page.getByLabel('Phone number').fill('03 000 000');
      await page.getByRole('button', { name: 'Send code' }).click();
      await page.getByLabel('Code from WhatsApp').fill('123456');
      await page.getByRole('button', { name: 'Verify and continue' }).click();
      await page.getByText('Enter the 6-digit code.').waitFor();
      assert.equal(await s.stored('zolvex.session.v1'), null);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('e-mail sign-in', () => {
  it('shows the four sign-up errors at once, a 409 under the address, resetSent even on 500, and socialSoon', async () => {
    const s = await signInScreen({
      backend: {
        [P.signup]: fail(409, 'That email is already registered.'),
        [P.requestReset]: fail(500, 'Mail server down.'),
      },
    });
    try {
      const { page } = s;
      await page.getByRole('button', { name: 'Email account' }).click();
      await page.getByRole('button', { name: 'New here? Create an account' }).click();
      await page.getByLabel('Email').fill('a@b');
      await page.getByLabel('Password', { exact: true }).fill('short');
      await page.getByLabel('Confirm password').fill('other');
      await page.getByLabel('Confirm password').press('Enter');
      for (const text of ['Enter a valid email address.', 'Password must be at least 8 characters.', 'Enter a display name.', 'Passwords do not match.']) {
        await page.getByText(text).waitFor();
      }
      assert.equal(world.backend.requests(P.signup).length, 0);
      assert.equal(await page.getByLabel('Display name').getAttribute('placeholder'), 'Creator name');
      await s.shot('email-signup-errors');

      await page.getByLabel('Display name').fill('  Ana  ');
      await page.getByLabel('Email').fill('ana@example.com');
      await page.getByLabel('Password', { exact: true }).fill('long enough');
      await page.getByLabel('Confirm password').fill('long enough');
      await page.getByRole('button', { name: 'Create account' }).click();
      // The 409 sentence sits right under the address field.
      const under = page.getByLabel('Email').locator('xpath=following-sibling::*[1]');
      await page.getByText('That email is already registered.').waitFor();
      assert.equal(await under.textContent(), 'errorThat email is already registered.');
      assert.deepEqual(world.backend.requests(P.signup).map((r) => r.body),
        [{ email: 'ana@example.com', password: 'long enough', displayName: 'Ana', lang: 'en' }]);

      await page.getByRole('button', { name: 'Already have an account? Sign in' }).click();
      await page.getByRole('button', { name: 'Forgot password?' }).click();
      await page.getByLabel('Email').fill('ana@example.com');
      await page.getByLabel('Email').press('Enter');
      await page.getByText('If that email exists, a reset link is on its way.').waitFor();
      assert.deepEqual(world.backend.requests(P.requestReset).map((r) => r.body), [{ email: 'ana@example.com', lang: 'en' }]);
      await page.getByRole('button', { name: 'Back to sign in' }).click();

      await page.getByRole('button', { name: 'Google' }).click();
      await page.getByText('Social sign-in is coming soon.').waitFor();
      await s.shot('email-social-soon');
      await page.getByRole('button', { name: 'I’m a Zolvex creator' }).click();
      await page.getByLabel('Phone number').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('signs in with e-mail: the failure under the form, then the e-mail session', async () => {
    const s = await signInScreen({
      backend: { [P.signin]: [fail(401, 'Wrong email or password.'), ok({ sessionToken: 'mail-token', email: 'ana@example.com', displayName: '', emailVerified: true })] },
    });
    try {
      const { page } = s;
      await page.getByRole('button', { name: 'Email account' }).click();
      await page.getByLabel('Email').fill('ana@example.com');
      await page.getByLabel('Password').fill('long enough');
      await page.getByLabel('Password').press('Enter');
      await page.getByText('Wrong email or password.').waitFor();
      await page.getByRole('button', { name: 'Sign in', exact: true }).click();
      await page.getByTestId('display-name').waitFor();
      assert.equal(await page.getByTestId('display-name').textContent(), 'ana');
      assert.deepEqual((await s.stored('zolvex.session.v1')), {
        ...(await s.stored('zolvex.session.v1')), method: 'email', tier: 'none', email: 'ana@example.com', emailVerified: true,
      });
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('website sign-in', () => {
  it('shows the code, opens the link page, and signs in after two pending collects', async () => {
    const s = await signInScreen({
      clock: true,
      backend: {
        [P.pair]: [
          ok({ code: 'ZLX 48&21', pollToken: 'poll-1', expiresIn: 300 }),
          ok({ pending: true }),
          ok({ pending: true }),
          ok({ kind: 'creator', tier: 'registered', displayName: 'Web Creator', phone: '+9613000000', sessionToken: 'web-token' }),
        ],
      },
    });
    try {
      const { page } = s;
      await page.getByRole('button', { name: 'Sign in on the website' }).click();
      await page.getByTestId('pair-code').waitFor();
      assert.equal(await page.getByTestId('pair-code').textContent(), 'ZLX 48&21');
      assert.deepEqual(await s.opened(), [`${world.gameHost.url}/link?code=ZLX%2048%2621`]);
      await page.getByText('We opened the Zolvex website in your browser. Sign in there and confirm this code.').waitFor();
      await page.getByText(`${world.gameHost.url}/link`, { exact: true }).waitFor();
      await world.backend.waitFor(P.pair, 2);
      await s.shot('website-code');

      await s.advanceUntil(() => page.getByTestId('display-name').isVisible());
      const bodies = world.backend.requests(P.pair).map((r) => r.body);
      assert.deepEqual(bodies, [{ action: 'start' }, ...Array(3).fill({ action: 'collect', pollToken: 'poll-1' })]);
      const polls = world.backend.requests(P.pair).slice(1).map((r) => r.at);
      assert.ok(polls.length === 3);
      const stored = await s.stored('zolvex.session.v1');
      assert.equal(stored.method, 'phone');
      assert.equal(stored.tier, 'registered');
      assert.equal(stored.sessionToken, 'web-token');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('stops with pairExpired once the code has expired, and says so when the opener failed', async () => {
    const s = await signInScreen({
      clock: true,
      bridge: { 'plugin:opener|open_url': { reject: 'The system browser did not start.' } },
      backend: { [P.pair]: [ok({ code: 'ZLX-1', pollToken: 'poll-2', expiresIn: 4 }), ok({ pending: true })] },
    });
    try {
      const { page } = s;
      await page.getByRole('button', { name: 'Sign in on the website' }).click();
      await page.getByText('Open the address below in your browser, sign in and confirm this code.').waitFor();
      const moved = await s.advanceUntil(() => page.getByText('That code expired. Try again.').isVisible());
      // Not before the 4 s are over, and no poll after. Each poll comes 2 s after the previous
      // answer, and an answer can arrive after the paused clock has already moved on, so the
      // poll due at 4 s may meet the expiry check first: two polls at least, maybe three.
      assert.ok(moved > 4000, `expired after ${moved} ms`);
      const polls = world.backend.requests(P.pair).length - 1;
      assert.ok(polls >= 2, `${polls} polls`);
      await s.page.clock.runFor(10_000);
      assert.equal(world.backend.requests(P.pair).length - 1, polls);
      await page.getByRole('button', { name: 'Sign in on the website' }).waitFor();
      await s.shot('website-expired');
      // openExternal logs its own warning; that is no error.
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
