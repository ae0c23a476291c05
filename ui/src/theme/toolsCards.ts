// Marks every stream-tools card that is 460 px wide or less (its own border-box
// width, padding included) with data-zl-narrow, so its field rows stack. A CSS size
// container would measure the width without the padding and would collapse cards
// that size to their content, hence an observer.

export const NARROW_ATTRIBUTE = 'data-zl-narrow';
const CARD = 'zl-tools-card';
const NARROW_AT = 460;

/** Watches the cards under `root`, present and future; answers a function that stops it. */
export function watchToolsCards(root: HTMLElement): () => void {
  const watched = new Set<Element>();
  const sizes = new ResizeObserver((entries) => {
    for (const entry of entries) {
      const width = entry.borderBoxSize?.[0]?.inlineSize ?? entry.target.getBoundingClientRect().width;
      entry.target.toggleAttribute(NARROW_ATTRIBUTE, width <= NARROW_AT);
    }
  });
  const scan = () => {
    for (const card of root.getElementsByClassName(CARD)) {
      if (watched.has(card)) continue;
      watched.add(card);
      sizes.observe(card, { box: 'border-box' });
    }
    for (const card of watched) {
      if (!card.isConnected || !card.classList.contains(CARD)) {
        sizes.unobserve(card);
        watched.delete(card);
      }
    }
  };
  const changes = new MutationObserver(scan);
  changes.observe(root, { subtree: true, childList: true, attributes: true, attributeFilter: ['class'] });
  scan();
  return () => {
    changes.disconnect();
    sizes.disconnect();
  };
}
