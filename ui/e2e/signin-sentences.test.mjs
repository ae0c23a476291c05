// Sign-in in the user's language: the client's own sentences, a resend refused, mixed
// directions, and focus kept on a busy button.
// CTest timeout: 180
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { BACKEND_PATHS as P } from './support/fake-backend.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld();
});
after(async () => {
  await world?.close();
});

const fail = (status, error) => ({ status, json: { success: false, ...(error ? { error } : {}) } });

async function signInScreen(options = {}, heading = 'Play with your LIVE audience') {
  const storage = { 'zolvex.legal.accepted.v1': '2026-08-16', ...options.storage };
  const s = await world.open('/', { ...options, storage });
  await s.page.getByRole('heading', { name: heading }).waitFor();
  return s;
}

const focusedName = (page) => page.evaluate(() => document.activeElement?.textContent ?? document.activeElement?.tagName);

describe("the account client's sentences", () => {
  for (const row of [
    { name: 'no answer', answer: { drop: true }, ru: 'Не удалось связаться с Zolvex. Проверьте подключение.' },
    { name: 'not JSON', answer: { status: 200, body: '<html>', type: 'text/html' }, ru: 'Неожиданный ответ сервера.' },
    { name: 'a bare 500', answer: fail(500), ru: 'Запрос не выполнен (500).' },
  ]) {
    it(`${row.name}: said in Russian under the phone field, focus kept on "Send code"`, async () => {
      const s = await signInScreen({ storage: { 'zolvex.lang.v1': 'ru' }, backend: { [P.sendOtp]: row.answer } }, 'Играйте вместе со зрителями эфира');
      try {
        const { page } = s;
        await page.getByLabel('Номер телефона').fill('03 000 000');
        const send = page.getByRole('button', { name: 'Отправить код' });
        await send.focus();
        await page.keyboard.press('Enter');
        await page.getByText(row.ru).waitFor();
        assert.equal(await focusedName(page), 'Отправить код');
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }
});

describe('the code step', () => {
  it('"Resend code" answered 404 says the number is not a member, as the phone step does', async () => {
    const s = await signInScreen({ clock: true, backend: { [P.sendOtp]: [{ json: { success: true, data: {} } }, fail(404, 'Not found')] } });
    try {
      const { page } = s;
      await page.getByLabel('Phone number').fill('03 000 000');
      await page.getByRole('button', { name: 'Send code' }).click();
      await page.getByLabel('Code from WhatsApp').waitFor();
      await new Promise((resolve) => setTimeout(resolve, 50));
      await page.clock.runFor(46_000);
      await page.getByRole('button', { name: 'Resend code' }).click();
      await world.backend.waitFor(P.sendOtp, 2);
      await page.getByText("That number isn't in the Zolvex agency yet.").waitFor();
      await page.getByRole('button', { name: 'Create an account instead →' }).waitFor();
      await s.shot('phone-resend-not-member');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it("in Arabic a server's English sentence keeps its own direction, and Verify keeps focus", async () => {
    const wrong = 'That code is not right. Try again.';
    const s = await signInScreen(
      { storage: { 'zolvex.lang.v1': 'ar' }, backend: { [P.verifyOtp]: fail(401, wrong) } },
      'العب مع جمهور بثك المباشر',
    );
    try {
      const { page } = s;
      await page.getByLabel('رقم الهاتف').fill('03 000 000');
      await page.getByRole('button', { name: 'إرسال الرمز' }).click();
      const code = page.getByLabel('الرمز من واتساب');
      await code.fill('123456');
      await code.press('Tab');
      const verify = page.getByRole('button', { name: 'تحقّق وتابع' });
      assert.equal(await focusedName(page), 'تحقّق وتابع');
      await page.keyboard.press('Enter');
      const line = page.getByText(wrong);
      await line.waitFor();
      // The sentence is isolated: drawn left to right inside the right-to-left page.
      assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
      assert.equal(await line.evaluate((el) => getComputedStyle(el).direction), 'ltr');
      assert.equal(await line.evaluate((el) => el.tagName === 'BDI' || el.getAttribute('dir') === 'auto'), true);
      assert.equal(await focusedName(page), 'تحقّق وتابع');
      assert.ok(await verify.isVisible());
      await s.shot('phone-code-error-ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
