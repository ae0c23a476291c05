/** The mini panel window's root until the panel itself arrives. */
export function MiniRoot() {
  return <div data-frame="mini-root" style={{ height: '100%' }} />;
}
