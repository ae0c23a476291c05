// The page's language menu (a themed pop-up, not a native list): opened by its button, whose
// name starts with the menu's label, and closed by choosing a language.

/** Chooses the language whose own name is `language` ("العربية") from the menu labelled `label`. */
export async function chooseLanguage(page, language, label = 'Language') {
  await page.getByRole('button', { name: new RegExp(`^${label}: `) }).click();
  await page.getByRole('menuitemradio', { name: language, exact: true }).click();
}
