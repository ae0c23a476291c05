// What the account pane shows of the session.

/** The phone for display: trimmed; "—" when empty, unchanged up to 4 characters, else "••••" and the last 4. */
export function maskPhone(phone: string | null | undefined): string {
  const trimmed = (phone ?? '').trim();
  if (trimmed === '') return '—';
  const chars = [...trimmed];
  return chars.length <= 4 ? trimmed : `••••${chars.slice(-4).join('')}`;
}
