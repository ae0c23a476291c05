import type { KeyboardEvent } from 'react';

/** Props of a group that opens a game on a click or on Enter or Space while it has the focus. */
export function openableProps(title: string, open: () => void) {
  return {
    role: 'group',
    'aria-label': title,
    tabIndex: 0,
    onClick: open,
    onKeyDown: (event: KeyboardEvent) => {
      if (event.target === event.currentTarget && (event.key === 'Enter' || event.key === ' ')) {
        event.preventDefault();
        open();
      }
    },
  } as const;
}
