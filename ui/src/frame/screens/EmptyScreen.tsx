/** The place of a screen a later area fills; recreated on every page change. */
export function EmptyScreen({ page }: { page: string }) {
  return <div data-screen={page} style={{ minHeight: '100%' }} />;
}
