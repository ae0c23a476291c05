// The header's "Test event" menu: a test gift, follow and likes, and the two-press reset.
import * as DropdownMenu from '@radix-ui/react-dropdown-menu';
import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { errorText, resetCounters, sendTestEvent, type TestEvent } from '../../bridge';
import '../../screenKit/screenTexts';

export const RESET_ARMED_MS = 6_000;
export const TEST_GIFT: TestEvent = { kind: 'gift', giftName: 'Lion', diamonds: 5000 };

const TESTS = [
  { label: 'wsTestGift', icon: 'card_giftcard', event: TEST_GIFT },
  { label: 'wsTestFollow', icon: 'person_add', event: { kind: 'follow' } },
  { label: 'wsTestLikes', icon: 'favorite', event: { kind: 'like' } },
] as const satisfies readonly { label: string; icon: string; event: TestEvent }[];

export function TestEventMenu({ flash }: { flash(message: string): void }) {
  const t = useTranslator();
  const [open, setOpen] = useState(false);
  const [armed, setArmed] = useState(false);
  const disarm = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => {
    if (disarm.current) clearTimeout(disarm.current);
  }, []);

  const test = (event: TestEvent) => {
    sendTestEvent(event).then(
      () => flash(t('wsSent')),
      (failure: unknown) => flash(errorText(t, failure)),
    );
  };
  const reset = (select: Event) => {
    if (!armed) {
      // The arming press keeps the menu open.
      select.preventDefault();
      setArmed(true);
      disarm.current = setTimeout(() => setArmed(false), RESET_ARMED_MS);
      return;
    }
    if (disarm.current) clearTimeout(disarm.current);
    setArmed(false);
    resetCounters().then(
      () => flash(t('wsResetDone')),
      (failure: unknown) => flash(errorText(t, failure)),
    );
  };

  const item = { display: 'flex', alignItems: 'center', gap: 10, height: 36, padding: '0 12px', borderRadius: 8, color: THEME.text, fontSize: 13, cursor: 'pointer', outline: 'none' } as const;
  return (
    <DropdownMenu.Root modal={false} open={open} onOpenChange={setOpen}>
      <DropdownMenu.Trigger asChild>
        <button type="button" data-test-event
          style={{ height: 36, padding: '0 12px', borderRadius: 10, border: `1px solid ${THEME.line}`, background: THEME.raised, color: THEME.text, fontSize: 13, fontWeight: 700, display: 'inline-flex', alignItems: 'center', gap: 7, cursor: 'pointer' }}>
          <Icon name="play_arrow" size={18} style={{ color: THEME.accent2 }} />
          {t('wsTestEvent')}
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content align="end" sideOffset={6}
          style={{ minWidth: 220, padding: 5, borderRadius: 12, background: THEME.raised, border: `1px solid ${THEME.lineStrong}`, boxShadow: '0 14px 40px rgba(0,0,0,0.5)', zIndex: 30 }}>
          {TESTS.map((entry) => (
            <DropdownMenu.Item key={entry.label} className="zl-menu-item" style={item} onSelect={() => test(entry.event)}>
              <Icon name={entry.icon} size={18} style={{ color: THEME.dim }} />
              {t(entry.label)}
            </DropdownMenu.Item>
          ))}
          <DropdownMenu.Separator style={{ height: 1, margin: '4px 6px', background: THEME.line }} />
          <DropdownMenu.Item className="zl-menu-item" style={{ ...item, color: armed ? THEME.warn : THEME.text }} onSelect={reset}>
            <Icon name="restart_alt" size={18} style={{ color: armed ? THEME.warn : THEME.dim }} />
            {armed ? t('wsPressAgainClear') : t('wsResetCounters')}
          </DropdownMenu.Item>
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}

/** "Saving…", "Saved", "Not saved" with its "Try again", or nothing, beside the menu. */
export function SaveStateText({ state, onRetry }: { state: 'idle' | 'saving' | 'saved' | 'failed'; onRetry(): void }) {
  const t = useTranslator();
  const colour = state === 'saved' ? THEME.good : state === 'failed' ? THEME.warn : THEME.dim;
  return (
    <span style={{ display: 'inline-flex', alignItems: 'center', gap: 8 }}>
      <span data-save-state={state} role="status" style={{ minWidth: 64, fontSize: 12, fontWeight: 600, color: colour, textAlign: 'end' }}>
        {state === 'saving' ? t('wsSaving') : state === 'saved' ? t('wsSaved') : state === 'failed' ? t('wsNotSaved') : ''}
      </span>
      {state === 'failed' && (
        <button type="button" data-save-retry onClick={onRetry}
          style={{ height: 26, padding: '0 10px', borderRadius: 8, border: `1px solid ${THEME.lineStrong}`, background: THEME.raised, color: THEME.text, fontSize: 12, fontWeight: 700, cursor: 'pointer' }}>
          {t('wsTryAgain')}
        </button>
      )}
    </span>
  );
}
