import { describe, expect, it } from 'vitest';
import { TranslatorProvider } from '../i18n/TranslatorContext';
import { makeTranslator } from '../i18n/translator';
import { render } from '../testing/render';
import type { Notification } from './logic/notifications';
import { NotificationCentre } from './NotificationCentre';

const note = (tk: string, arg?: string | number): Notification => ({ id: 1, tk, ...(arg === undefined ? {} : { arg }), kind: 'done', unread: true, time: '10:00' });

describe('NotificationCentre', () => {
  // In Arabic a body such as "{name} محدّثة…" would take its direction from an English name
  // first: the name is set apart so that the sentence keeps its own.
  it.each([
    { tk: 'gameUpdated', arg: 'Ember Run', text: 'Ember Run محدّثة وجاهزة للعب.', name: 'Ember Run' },
    { tk: 'gameInstalled', arg: 'Ember Run', text: 'اكتمل تثبيت Ember Run.', name: 'Ember Run' },
    { tk: 'updatesFinished', arg: 3, text: 'أصبحت 3 ألعاب محدّثة الآن.', name: '3' },
    { tk: 'restartSoon', arg: undefined, text: null, name: null },
  ])('$tk: the body keeps its words and sets its argument apart', ({ tk, arg, text, name }) => {
    const el = render(
      <TranslatorProvider value={makeTranslator('ar')}>
        <NotificationCentre notifs={[note(tk, arg)]} markAllRead={() => undefined} onClose={() => undefined} />
      </TranslatorProvider>,
    );
    const body = el.ownerDocument.querySelector('[data-notification-body]');
    if (text !== null) expect(body?.textContent).toBe(text);
    expect(body?.getAttribute('dir') ?? 'auto').toBe('auto');
    expect(body?.querySelector('bdi')?.textContent ?? null).toBe(name);
  });
});
