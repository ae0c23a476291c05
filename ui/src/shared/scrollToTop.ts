// Bringing a freshly opened view to its top: the nearest ancestor that scrolls is put back
// to its start, so a screen never opens at the scroll position of the one before.

/** The nearest ancestor of `element` whose content scrolls vertically, or none. */
export function scrollParentOf(element: Element | null): HTMLElement | null {
  for (let node = element?.parentElement ?? null; node; node = node.parentElement) {
    const overflow = getComputedStyle(node).overflowY;
    if (overflow === 'auto' || overflow === 'scroll') return node;
  }
  return null;
}

/** Scrolls the nearest scrolling ancestor of `element` to its top. */
export function scrollToTop(element: Element | null): void {
  const parent = scrollParentOf(element);
  if (parent) parent.scrollTop = 0;
}
