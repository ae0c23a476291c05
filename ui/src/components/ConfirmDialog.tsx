import * as Dialog from '@radix-ui/react-dialog';
import { IsolatedText } from './IsolatedText';
import { useRadixFocusReturn } from './useModalFocus';
import { useTranslator } from '../i18n/TranslatorContext';
import { THEME } from '../theme/theme';
import { CONFIRM_WIDTH, type ConfirmRequest } from '../shared/confirm';

export interface ConfirmDialogProps {
  confirm: ConfirmRequest | null;
  setConfirm(request: ConfirmRequest | null): void;
}

const buttonBase = { height: 40, padding: '0 18px', borderRadius: 10, fontSize: 14, fontWeight: 700, cursor: 'pointer' } as const;

/** The confirmation dialog: title, body, what the area adds, and its buttons; above every other layer. */
export function ConfirmDialog({ confirm, setConfirm }: ConfirmDialogProps) {
  const t = useTranslator();
  const close = () => setConfirm(null);
  const dismiss = () => {
    confirm?.onCancel?.();
    close();
  };
  const focusReturn = useRadixFocusReturn();
  return (
    <Dialog.Root open={confirm !== null} onOpenChange={(open) => !open && dismiss()}>
      <Dialog.Portal>
        <Dialog.Overlay style={{ position: 'fixed', inset: 0, zIndex: 70, background: 'rgba(4,5,8,0.6)' }} />
        {confirm && (
          <Dialog.Content
            {...focusReturn}
            style={{
              position: 'fixed', top: '50%', left: '50%', transform: 'translate(-50%, -50%)', zIndex: 71,
              width: confirm.width ?? CONFIRM_WIDTH, maxWidth: 'calc(100vw - 40px)',
              boxSizing: 'border-box', padding: 24, borderRadius: 16, background: THEME.card, border: `1px solid ${THEME.lineStrong}`,
              boxShadow: '0 24px 64px rgba(0,0,0,0.55)', color: THEME.text, display: 'flex', flexDirection: 'column', gap: 14,
            }}
          >
            <Dialog.Title style={{ margin: 0, fontSize: 18, fontWeight: 800 }}>{confirm.title}</Dialog.Title>
            {/* Line breaks and runs of spaces are drawn as written (the install question's sizes stand two spaces apart). */}
            {confirm.body ? (
              <Dialog.Description style={{ margin: 0, fontSize: 14, lineHeight: 1.5, color: THEME.dim, whiteSpace: 'pre-wrap' }}>
                <IsolatedText text={confirm.body} />
              </Dialog.Description>
            ) : (
              <Dialog.Description style={{ display: 'none' }} />
            )}
            {confirm.extra}
            <div style={{ display: 'flex', flexWrap: 'wrap', justifyContent: 'flex-end', gap: 10, marginTop: 6 }}>
              {confirm.altLabel && confirm.onAlt && (
                <button type="button" style={{ ...buttonBase, marginInlineEnd: 'auto', border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text }}
                  onClick={() => {
                    const alt = confirm.onAlt;
                    close();
                    alt?.();
                  }}>
                  {confirm.altLabel}
                </button>
              )}
              <button type="button" style={{ ...buttonBase, border: `1px solid ${THEME.lineStrong}`, background: THEME.raised, color: THEME.text }} onClick={dismiss}>
                {t('cancel2')}
              </button>
              {confirm.okBlocked && (
                <span id="confirm-ok-blocked" dir="auto" style={{ alignSelf: 'center', fontSize: 13, color: THEME.bad }}>
                  {confirm.okBlocked}
                </span>
              )}
              <button type="button" data-confirm-ok={confirm.okLabel ? 'accent' : 'bad'}
                disabled={Boolean(confirm.okBlocked)}
                aria-describedby={confirm.okBlocked ? 'confirm-ok-blocked' : undefined}
                style={{
                  ...buttonBase, border: 'none', background: confirm.okLabel ? THEME.accent : THEME.bad, color: '#fff',
                  ...(confirm.okBlocked && { opacity: 0.42, cursor: 'not-allowed' }),
                }}
                onClick={() => {
                  confirm.onOk?.();
                  close();
                }}>
                {confirm.okLabel || t('confirmOk')}
              </button>
            </div>
          </Dialog.Content>
        )}
      </Dialog.Portal>
    </Dialog.Root>
  );
}
