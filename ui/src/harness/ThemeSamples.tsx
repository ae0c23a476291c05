import { GhostButton } from '../components/GhostButton';
import { PrimaryButton } from '../components/PrimaryButton';
import { THEME } from '../theme/theme';

const card = { background: THEME.card, border: `1px solid ${THEME.line}`, borderRadius: THEME.radius } as const;

function ToolsCard({ id, width }: { id: string; width?: number }) {
  return (
    <div id={id} className="zl-tools-card" style={{ ...card, width, padding: 20 }}>
      <div className="zl-tools-fieldrow">
        <span>Label</span>
        <input aria-label="value" />
      </div>
    </div>
  );
}

/** The theme's building blocks side by side, for measuring in the browser. */
export function ThemeSamples() {
  return (
    <main className="zl-stage" style={{ height: '100%', padding: 24, display: 'flex', flexDirection: 'column', gap: 16 }}>
      <div style={{ width: 240, display: 'flex', flexDirection: 'column', gap: 12 }}>
        <PrimaryButton label="Primary" />
        <GhostButton label="Ghost" />
        <button type="button" className="zl-card" style={{ ...card, height: 60, color: THEME.text }}>Card</button>
      </div>
      <ToolsCard id="wide" width={470} />
      <ToolsCard id="narrow" width={450} />
      <div style={{ display: 'flex' }}>
        <ToolsCard id="flex-item" />
      </div>
      <div>
        <span style={{ display: 'inline-block' }}>
          <ToolsCard id="inline-block" />
        </span>
      </div>
    </main>
  );
}
