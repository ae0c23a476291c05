// The text of an element as it is drawn, left to right: every character of its text nodes
// placed by where it lands on screen (one line), so a test sees what the bidi algorithm made
// of it, where textContent keeps the stored order.

/** The element's characters ordered by their drawn position (top, then left); zero-width ones are left out. */
export async function visualText(locator) {
  return locator.evaluate((element) => {
    const placed = [];
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.textContent ?? '';
      for (let i = 0; i < text.length; i += 1) {
        const range = document.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        const box = range.getBoundingClientRect();
        if (box.width > 0) placed.push({ ch: text[i], top: Math.round(box.top), left: box.left });
      }
    }
    placed.sort((a, b) => a.top - b.top || a.left - b.left);
    return placed.map((p) => p.ch).join('');
  });
}
