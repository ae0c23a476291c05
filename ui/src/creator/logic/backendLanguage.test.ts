import { backendLanguage, langParam } from './backendLanguage';

describe('backendLanguage and langParam', () => {
  it.each([
    ['es', 'es-419', 'lang=es-419'],
    ['pt', 'pt-BR', 'lang=pt-BR'],
    ['ar', 'ar', 'lang=ar'],
    ['tr', 'tr', 'lang=tr'],
    ['en', 'en', 'lang=en'],
    ['ru', 'ru', 'lang=ru'],
    [' PT-pt ', 'pt-BR', 'lang=pt-BR'],
    ['ES_mx', 'ES_mx', 'lang=ES_mx'],
    [' de ', 'de', 'lang=de'],
    ['', 'en', 'lang=en'],
    ['   ', 'en', 'lang=en'],
    ['x y&z=1', 'x y&z=1', 'lang=x%20y%26z%3D1'],
    ['abcdefghijklmnop', 'abcdefghijklmnop', 'lang=abcdefghijkl'],
  ])('%j', (code, backend, param) => {
    expect(backendLanguage(code)).toBe(backend);
    expect(langParam(code)).toBe(param);
  });
});
