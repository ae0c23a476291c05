import { createContext, useContext } from 'react';
import { makeTranslator, type Translate } from './translator';

const TranslatorContext = createContext<Translate>(makeTranslator('en'));

/** Hands the current translator to components that are not given it as a prop. */
export const TranslatorProvider = TranslatorContext.Provider;

/** The translator of the current language. */
export function useTranslator(): Translate {
  return useContext(TranslatorContext);
}
