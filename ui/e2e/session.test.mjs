// The stored session: its check at start, sign-out, and the TikTok link.
// CTest timeout: 180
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

const KEY = 'zolvex.session.v1';
const SESSION = {
  method: 'email', tier: 'none', displayName: 'Ana', email: 'ana@example.com', avatarUrl: null, sessionToken: 'stored-token',
  emailVerified: true, signedInAt: '2026-01-05T09:00:00.000Z', tiktokUsername: null, tiktokNickname: null, tiktokAvatarUrl: null,
};
// Past the terms and the onboarding, so the application shows at once.
const STARTED = { 'zolvex.legal.accepted.v1': '2026-08-16', 'zolvex.onboarded.v1': '1' };
const ok = (data) => ({ json: { success: true, data } });
const fail = (status, error, code) => ({ status, json: { success: false, ...(error ? { error } : {}), ...(code ? { code } : {}) } });

describe('the session check', () => {
  it('on a reload: 401 brings back the sign-in screen without a message and removes the record', async () => {
    const s = await world.open('/', {
      storage: { ...STARTED, [KEY]: SESSION },
      backend: { [P.session]: [ok({}), fail(401, 'Session expired.')] },
    });
    try {
      const { page } = s;
      await page.getByTestId('display-name').waitFor();
      await world.backend.waitFor(P.session, 1);
      assert.deepEqual(world.backend.requests(P.session).map((r) => r.body), [{ sessionToken: 'stored-token' }]);
      await page.reload();
      await page.getByRole('heading', { name: 'Play with your LIVE audience' }).waitFor();
      assert.equal(await s.stored(KEY), null);
      assert.equal(await page.getByText('Session expired.').count(), 0);
      assert.equal(await page.getByRole('alert').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('on a 500 stays signed in, and a changed TikTok username updates the stored record', async () => {
    const s = await world.open('/', {
      storage: { ...STARTED, [KEY]: SESSION },
      backend: { [P.session]: [fail(500, 'Database busy.'), ok({ displayName: '', tiktokUsername: 'ana_live', tiktokNickname: 'Ana LIVE' })] },
    });
    try {
      const { page } = s;
      await world.backend.waitFor(P.session, 1);
      await page.getByTestId('display-name').waitFor();
      assert.deepEqual(await s.stored(KEY), SESSION);

      await page.reload();
      await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key))?.tiktokUsername === 'ana_live', KEY);
      assert.deepEqual(await s.stored(KEY), { ...SESSION, tiktokUsername: 'ana_live', tiktokNickname: 'Ana LIVE' });
      // The TikTok link sits on the settings screen, which the account button opens.
      await page.getByTestId('display-name').click();
      await page.locator('[data-section="account"]').click();
      await page.getByText('@ana_live').waitFor();
      assert.equal(await page.getByTestId('display-name').textContent(), 'Ana');
      await s.shot('session-updated');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('signs out: the record goes at once and the sign-in screen returns', async () => {
    const s = await world.open('/', { storage: { ...STARTED, [KEY]: SESSION } });
    try {
      const { page } = s;
      await page.getByTestId('display-name').click();
      await page.locator('[data-section="account"]').click();
      await page.getByRole('button', { name: 'Sign out' }).click();
      await page.getByRole('heading', { name: 'Play with your LIVE audience' }).waitFor();
      assert.equal(await s.stored(KEY), null);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the TikTok link', () => {
  const mount = (session, backend) => world.harness('TikTokLink', { session }, { backend });

  it('links "@someone" as "someone", shows the account and saves it', async () => {
    const s = await mount(SESSION, { [P.setTiktok]: ok({ username: 'someone', displayName: 'Some One', avatarUrl: '' }) });
    try {
      const { page } = s;
      const field = page.getByLabel('TikTok account');
      assert.equal(await field.getAttribute('placeholder'), 'yourhandle');
      assert.equal(await field.getAttribute('spellcheck'), 'false');
      const link = page.getByRole('button', { name: 'Link account' });
      await field.fill('@s');
      assert.equal(await field.inputValue(), 's');
      assert.ok(await link.isDisabled());
      await field.fill('@someone');
      assert.equal(await field.inputValue(), 'someone');
      assert.equal(await page.getByRole('button', { name: 'Cancel' }).count(), 0);
      await s.shot('tiktok-edit');
      await link.click();
      await page.getByText('@someone').waitFor();
      await page.getByText('Some One').waitFor();
      assert.deepEqual(world.backend.requests(P.setTiktok).map((r) => r.body),
        [{ sessionToken: 'stored-token', username: 'someone', unlink: false }]);
      assert.deepEqual(await s.stored(KEY), { ...SESSION, tiktokUsername: 'someone', tiktokNickname: 'Some One', tiktokAvatarUrl: null });
      // No avatar: the music-note icon stands in.
      assert.ok(await page.getByText('music_note').isVisible());
      await s.shot('tiktok-linked');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  for (const [code, text] of [
    ['no_such_account', 'We could not find that TikTok account. Check the spelling.'],
    ['already_linked', 'That TikTok account is already linked to another Zolvex account.'],
    [undefined, 'Handle not allowed.'],
  ]) {
    it(`shows "${text}" for a failure with code ${code}`, async () => {
      const s = await mount(SESSION, { [P.setTiktok]: fail(422, 'Handle not allowed.', code) });
      try {
        await s.page.getByLabel('TikTok account').fill('someone');
        await s.page.getByRole('button', { name: 'Link account' }).click();
        await s.page.getByText(text).waitFor();
        assert.equal((await s.stored(KEY)), null);
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('unlinks after "Yes, unlink", busy with "…", sending the empty name with unlink true', async () => {
    const linked = { ...SESSION, tiktokUsername: 'someone', tiktokNickname: 'Some One', tiktokAvatarUrl: null };
    const s = await mount(linked, { [P.setTiktok]: [{ hang: true }, ok({ username: '', displayName: '', avatarUrl: null })] });
    try {
      const { page } = s;
      await page.getByRole('button', { name: 'Unlink' }).click();
      await page.getByText('Your games will stop receiving gifts, likes and comments until you link an account again.').waitFor();
      await page.getByRole('button', { name: 'Cancel' }).click();
      await page.getByRole('button', { name: 'Unlink' }).click();
      await page.getByRole('button', { name: 'Yes, unlink' }).click();
      await page.getByRole('button', { name: 'Yes, unlink…' }).waitFor();
      await s.shot('tiktok-unlink-busy');
      assert.deepEqual(world.backend.requests(P.setTiktok).map((r) => r.body), [{ sessionToken: 'stored-token', username: '', unlink: true }]);
    } finally {
      await s.close();
    }
    // A second run gets the answer.
    const again = await mount(linked, { [P.setTiktok]: ok({ username: '', displayName: '', avatarUrl: null }) });
    try {
      await again.page.getByRole('button', { name: 'Unlink' }).click();
      await again.page.getByRole('button', { name: 'Yes, unlink' }).click();
      await again.page.getByRole('button', { name: 'Link account' }).waitFor();
      assert.deepEqual(await again.stored(KEY), { ...linked, tiktokUsername: null, tiktokNickname: null, tiktokAvatarUrl: null });
      again.assertClean();
    } finally {
      await again.close();
    }
  });

  it('for an agency member shows "Managed by Zolvex" and no button', async () => {
    const s = await mount({ ...SESSION, method: 'phone', tier: 'member', tiktokUsername: 'agency_ana' }, {});
    try {
      await s.page.getByText('Managed by Zolvex').waitFor();
      assert.equal(await s.page.getByRole('button').count(), 0);
      assert.equal(await s.page.getByRole('textbox').count(), 0);
      await s.shot('tiktok-managed');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('sends nothing without a session token', async () => {
    const s = await mount({ ...SESSION, sessionToken: '' }, {});
    try {
      await s.page.getByLabel('TikTok account').fill('someone');
      await s.page.getByRole('button', { name: 'Link account' }).click();
      await s.page.waitForTimeout(200);
      assert.equal(world.backend.requests(P.setTiktok).length, 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
