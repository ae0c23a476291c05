// A copy button for one link: "Copied" with a check while that link was just copied.
import { useTranslator } from '../../../i18n/TranslatorContext';
import '../../screenKit/screenTexts';
import { PlainButton } from './ScreenBits';
import type { useCopy } from './useCopy';

export function CopyLinkButton({ copy, url, label }: { copy: ReturnType<typeof useCopy>; url: string; label: string }) {
  const t = useTranslator();
  return <PlainButton label={copy.copied === url ? t('wsCopied') : label} icon={copy.copied === url ? 'check' : 'content_copy'} onClick={() => copy.copy(url)} />;
}
