// The frame's pieces that have no host screen yet: the confirmation dialog, the problem
// report form, and a rendering error below the error screen.
import { useState } from 'react';
import { ConfirmDialog } from '../components/ConfirmDialog';
import { ErrorBoundary } from '../frame/ErrorBoundary';
import type { ConfirmRequest } from '../frame/logic/frameState';
import { ProblemReportForm } from '../frame/ProblemReportForm';
import type { HarnessContext } from './types';

export function ConfirmDialogFixture({ props, context }: { props: Record<string, unknown>; context: HarnessContext }) {
  const request = (): ConfirmRequest => ({
    title: String(props.title ?? 'Remove this game?'),
    body: props.body === undefined ? 'Its files are deleted from this computer.' : String(props.body),
    ...(props.okLabel ? { okLabel: String(props.okLabel) } : {}),
    onOk: context.record('ok'),
    ...(props.altLabel ? { altLabel: String(props.altLabel), onAlt: context.record('alt') } : {}),
  });
  const [confirm, setConfirm] = useState<ConfirmRequest | null>(request);
  return (
    <div style={{ padding: 24 }}>
      <button type="button" onClick={() => setConfirm(request())}>Open</button>
      <ConfirmDialog confirm={confirm} setConfirm={setConfirm} />
    </div>
  );
}

export function ProblemReportFixture({ props }: { props: Record<string, unknown> }) {
  const api = {
    appVersion: String(props.appVersion ?? ''),
    running: (props.running as string | null | undefined) ?? null,
    ...(props.lastGameId !== undefined ? { lastGameId: props.lastGameId as string | null } : {}),
    live: (props.live as string | undefined) ?? null,
    titleOf: (id: string) => id,
  };
  return (
    <div style={{ maxWidth: 640, margin: '0 auto', padding: 28 }}>
      <ProblemReportForm api={api} />
    </div>
  );
}

/** Whether the child throws while rendering; the test arms and disarms it. */
const failure = { armed: false };

function Breakable() {
  if (failure.armed) throw new Error('Forced rendering error');
  return <p>The window renders.</p>;
}

export function RenderErrorFixture({ context }: { context: HarnessContext }) {
  const [, rerender] = useState(0);
  context.expose({
    breakRendering: () => {
      failure.armed = true;
      rerender((n) => n + 1);
    },
    // Lets the next render succeed without rendering now (the error screen clears itself or by its button).
    disarm: () => {
      failure.armed = false;
    },
  });
  return (
    <ErrorBoundary>
      <Breakable />
    </ErrorBoundary>
  );
}
