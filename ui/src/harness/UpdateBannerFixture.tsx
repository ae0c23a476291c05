// The banner for an offered release given by the fixture props.
import { UpdateBanner } from '../update/screens/UpdateBanner';
import type { HarnessContext } from './types';

interface Props {
  version?: string;
  size?: number;
  notes?: string;
}

export function UpdateBannerFixture({ props, context }: { props: Props; context: HarnessContext }) {
  const info = { version: props.version ?? '9.9.9', notes: props.notes ?? '', date: '', size: props.size ?? 0, mandatory: true };
  return (
    <div style={{ padding: 24, width: 760 }}>
      <UpdateBanner
        update={{ status: 'available', info, pct: 0, error: null }}
        applyUpdate={async (version) => (context.record('applyUpdate')(version), true)}
      />
    </div>
  );
}
