// The coins text of a gift's price: "1 coin", "999 coins", "1k coins", "1.5k coins".
import type { Translate } from '../../i18n/translator';

/** The price as shown in the coins text: below 1000 the number itself, else thousands with a lower-case "k". */
export function coinsNumber(coins: number): string {
  if (coins < 1000) return String(coins);
  const thousands = coins / 1000;
  return Number.isInteger(thousands) ? `${thousands}k` : `${thousands.toFixed(1)}k`;
}

export function coinsText(t: Translate, coins: number): string {
  return coins === 1 ? t('coinOne') : t('coinMany', { n: coinsNumber(coins) });
}
