import { describe, expect, it } from 'vitest';
import { LANGUAGES } from '../../i18n/languages';
import { makeTranslator } from '../../i18n/translator';
import { NO_ANSWER, NOT_JSON, requestFailed } from './backend';
import { clientSentence } from './clientSentence';

describe('clientSentence', () => {
  const en = makeTranslator('en');
  const ru = makeTranslator('ru');

  it.each([
    { name: 'no answer', text: NO_ANSWER, ru: 'Не удалось связаться с Zolvex. Проверьте подключение.' },
    { name: 'not JSON', text: NOT_JSON, ru: 'Неожиданный ответ сервера.' },
    { name: 'a bare status', text: requestFailed(500), ru: 'Запрос не выполнен (500).' },
    { name: "a server's own sentence", text: 'That code is not right.', ru: 'That code is not right.' },
    { name: 'a look-alike that is not the status line', text: 'Request failed (abc).', ru: 'Request failed (abc).' },
  ])('$name', ({ text, ru: russian }) => {
    expect(clientSentence(en, text)).toBe(text);
    expect(clientSentence(ru, text)).toBe(russian);
  });

  it('every language has its own text for each sentence', () => {
    for (const { code } of LANGUAGES.filter((l) => l.code !== 'en')) {
      const t = makeTranslator(code);
      for (const text of [NO_ANSWER, NOT_JSON, requestFailed(404)]) expect(clientSentence(t, text), `${code}: ${text}`).not.toBe(clientSentence(en, text));
    }
  });
});
