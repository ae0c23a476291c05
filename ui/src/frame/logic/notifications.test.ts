import { describe, expect, it } from 'vitest';
import type { LanguageCode } from '../../i18n/languages';
import { makeTranslator } from '../../i18n/translator';
import { NOTIFICATION_TEXTS, notificationIcon, notificationTexts } from './notifications';

describe('NOTIFICATION_TEXTS', () => {
  it('holds the seven entries with their kinds and settings', () => {
    expect(Object.entries(NOTIFICATION_TEXTS).map(([tk, e]) => [tk, e.kind, e.setting])).toEqual([
      ['gameUpdated', 'done', 'nGameUpd'],
      ['gameInstalled', 'done', 'nGameUpd'],
      ['newGame', 'game', 'nNewGame'],
      ['launcherUpdate', 'update', 'nLauncher'],
      ['updatesFinished', 'done', 'nGameUpd'],
      ['updatesPartial', 'warning', 'nGameUpd'],
      ['restartSoon', 'update', 'notifyRestart'],
    ]);
  });

  it.each(['ar', 'tr', 'es'] as const)('%s has its own texts and keeps every "{name}" of the English body', (code) => {
    const [t, en] = [makeTranslator(code), makeTranslator('en')];
    for (const entry of Object.values(NOTIFICATION_TEXTS)) {
      expect(t(entry.title)).not.toBe(en(entry.title));
      expect(t(entry.body).includes('{name}')).toBe(en(entry.body).includes('{name}'));
    }
  });
});

describe('notificationTexts', () => {
  it.each([
    ['English', 'en', { tk: 'launcherUpdate', arg: '9.9.9' }, { title: 'Zolvex update ready', body: 'Version 9.9.9 is ready to install.' }],
    ['Spanish', 'es', { tk: 'gameInstalled', arg: 'Alpha' }, { title: 'Juego instalado', body: 'Alpha terminó de instalarse.' }],
    ['Russian uses English', 'ru', { tk: 'gameInstalled', arg: 'Alpha' }, { title: 'Game installed', body: 'Alpha finished installing.' }],
    ['an unknown key gives the key and no body', 'en', { tk: 'mystery' }, { title: 'mystery', body: '' }],
    ['a number argument', 'en', { tk: 'updatesFinished', arg: 3 }, { title: 'Updates finished', body: '3 games are now up to date.' }],
    ['no argument leaves the body as it is', 'en', { tk: 'restartSoon' },
      { title: 'Restart needed', body: 'Zolvex will restart to finish updating. Close your game first.' }],
    ['an argument with "$&" is put in as it is', 'en', { tk: 'gameInstalled', arg: 'A$&B' }, { title: 'Game installed', body: 'A$&B finished installing.' }],
  ])('%s', (_name, language, note, expected) => {
    expect(notificationTexts(makeTranslator(language as LanguageCode), note)).toEqual(expected);
  });

  it.each([
    ['update', 'system_update_alt'], ['game', 'sports_esports'], ['live', 'sensors'], ['done', 'check_circle'], ['news', 'campaign'], ['other', 'circle'],
  ])('kind %s has the icon %s', (kind, icon) => {
    expect(notificationIcon(kind)).toBe(icon);
  });
});
