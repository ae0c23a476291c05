import { catalogTexts } from './rewards';

describe('catalogTexts', () => {
  const both = { titleEn: 'Profile boost', titleAr: 'تعزيز الملف', descEn: 'For a day.', descAr: 'ليوم.' };
  it.each([
    ['Arabic takes the Arabic texts', both, 'ar', { title: 'تعزيز الملف', description: 'ليوم.' }],
    ['a regional Arabic too', both, 'ar-SA', { title: 'تعزيز الملف', description: 'ليوم.' }],
    ['English takes the English texts', both, 'en', { title: 'Profile boost', description: 'For a day.' }],
    ['the other languages take the English texts', both, 'ru', { title: 'Profile boost', description: 'For a day.' }],
    ['Arabic without Arabic texts falls back to English', { titleEn: 'Boost', titleAr: ' ', descEn: 'Day.' }, 'ar',
      { title: 'Boost', description: 'Day.' }],
    ['English without English texts falls back to Arabic', { titleAr: 'تعزيز', descEn: 7 }, 'en', { title: 'تعزيز', description: null }],
    ['nothing at all', {}, 'ar', { title: null, description: null }],
  ])('%s', (_, item, language, expected) => {
    expect(catalogTexts(item, language)).toEqual(expected);
  });
});
