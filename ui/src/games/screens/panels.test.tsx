import { act } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { gameEntry } from '../logic/testSupport';
import type { DownloadEntry, QueueItem } from '../logic/types';
import { LibraryRow } from './LibraryRow';
import { QueueBar } from './QueueBar';
import { UpdateAllButtons } from './UpdateAllButtons';
import { UpdateQueuePanel } from './UpdateQueuePanel';
import { render, rerender } from '../../testing/render';

const labels = (el: HTMLElement) => [...el.querySelectorAll('button')].map((b) => b.textContent?.replace(/^(download|stop|progress_activity)/, ''));
const titleOf = (id: string) => ({ a: 'Alpha', b: 'Bravo', c: 'Charlie' })[id] ?? id;
const dl = (gid: string, pct: number, sp = 0): DownloadEntry => ({ gid, kind: 'update', pct, sp, st: 'downloading', got: 0 });

describe('UpdateAllButtons', () => {
  it.each([
    { pending: 0, busy: false, shown: [] },
    { pending: 2, busy: false, shown: ['Update all (2)'] },
    { pending: 1, busy: true, shown: ['Update all (1)', 'Stop queue'] },
    { pending: 0, busy: true, shown: ['Stop queue'] },
  ])('$pending pending, busy $busy', ({ pending, busy, shown }) => {
    const onUpdateAll = vi.fn();
    const onStop = vi.fn();
    const el = render(<UpdateAllButtons pending={pending} busy={busy} onUpdateAll={onUpdateAll} onStop={onStop} />);
    expect(labels(el)).toEqual(shown);
    for (const button of el.querySelectorAll('button')) act(() => button.click());
    expect([onUpdateAll.mock.calls.length, onStop.mock.calls.length]).toEqual([pending > 0 ? 1 : 0, busy ? 1 : 0]);
  });
});

describe('QueueBar', () => {
  it('shows the active game with its percent and speed and the waiting count', () => {
    const onView = vi.fn();
    const queue: QueueItem[] = [{ id: 'a', st: 'active' }, { id: 'b', st: 'waiting' }, { id: 'c', st: 'waiting' }];
    const el = render(<QueueBar queue={queue} dls={[dl('a', 41.5, 943719)]} titleOf={titleOf} onView={onView} />);
    expect(el.textContent).toBe('downloadAlpha42% · 0.9 MB/s2 waitingView queue');
    act(() => el.querySelector('button')!.click());
    expect(onView).toHaveBeenCalled();
  });

  it('reads "Update queue" with only waiting items and hides when nothing waits or runs', () => {
    const el = render(<QueueBar queue={[{ id: 'b', st: 'waiting' }]} dls={[]} titleOf={titleOf} onView={() => {}} />);
    expect(el.textContent).toBe('downloadUpdate queue1 waitingView queue');
    const again = rerender(<QueueBar queue={[{ id: 'a', st: 'done' }]} dls={[]} titleOf={titleOf} onView={() => {}} />);
    expect(again.textContent).toBe('');
  });
});

describe('UpdateQueuePanel', () => {
  const panel = (queue: QueueItem[]) =>
    render(<UpdateQueuePanel queue={queue} dls={[dl('b', 10)]} titleOf={titleOf} onStop={() => {}} onClear={() => {}} onRetry={() => {}} onRemove={() => {}} />);

  it.each([
    { name: 'busy', queue: [{ id: 'a', st: 'done' }, { id: 'b', st: 'active' }], sub: 'One game at a time, so a slow connection is not shared six ways.', buttons: ['Stop queue', 'Clear finished'] },
    { name: 'ended with a failure', queue: [{ id: 'a', st: 'done' }, { id: 'b', st: 'failed' }], sub: '1 updated · 1 failed', buttons: ['Clear finished'] },
    { name: 'all done', queue: [{ id: 'a', st: 'done' }, { id: 'c', st: 'done' }], sub: 'All 2 games updated.', buttons: ['Clear finished'] },
  ] as const)('$name', ({ queue, sub, buttons }) => {
    const el = panel([...queue]);
    expect(el.querySelector('h3')!.textContent).toBe('Update queue');
    expect(el.querySelector('h3')!.style.textTransform).toBe('uppercase');
    expect(el.textContent).toContain(sub);
    expect(labels(el.querySelector('section > div') as HTMLElement)).toEqual(buttons);
    expect(el.querySelectorAll('ol > li')).toHaveLength(queue.length);
  });

  it('is hidden while the queue is empty', () => {
    expect(panel([]).textContent).toBe('');
  });
});

describe('LibraryRow', () => {
  const row = (props: Partial<Parameters<typeof LibraryRow>[0]> = {}) => {
    const calls = { open: vi.fn(), primary: vi.fn(), stop: vi.fn() };
    const el = render(
      <LibraryRow
        game={gameEntry('a', { st: 'installed', ver: '1.3' })}
        title="Alpha"
        launching={null}
        running={null}
        signal={{ beta: true, fresh: true, events: false }}
        onOpen={calls.open}
        onPrimary={calls.primary}
        onStop={calls.stop}
        {...props}
      />,
    );
    const action = [...el.querySelectorAll('button')].at(-1)!;
    return { el, calls, action };
  };

  it('the button runs the action without opening the game; the title and the row open it', () => {
    const { el, calls, action } = row();
    act(() => action.click());
    expect(calls.primary).toHaveBeenCalledTimes(1);
    expect(calls.open).not.toHaveBeenCalled();
    act(() => el.querySelector('button')!.click());
    act(() => (el.querySelector('[data-testid=row-art]') as HTMLElement).click());
    expect(calls.open.mock.calls).toEqual([['a'], ['a']]);
  });

  it.each([
    { name: 'running', props: { running: 'a' }, label: 'stopStop game', disabled: false, called: 'stop' },
    { name: 'downloading', props: { download: dl('a', 66.6) }, label: 'download67%', disabled: true, called: null },
    { name: 'waiting in the queue', props: { queueItem: { id: 'a', st: 'waiting' } as QueueItem }, label: 'Waiting', disabled: true, called: null },
    { name: 'launching', props: { launching: 'a' }, label: 'progress_activityLaunching…', disabled: false, called: 'primary' },
    { name: 'installed', props: {}, label: 'Play', disabled: false, called: 'primary' },
  ])('$name: $label', ({ props, label, disabled, called }) => {
    const { calls, action } = row(props);
    expect(action.textContent).toBe(label);
    expect(action.disabled).toBe(disabled);
    act(() => action.click());
    expect({ stop: calls.stop.mock.calls.length, primary: calls.primary.mock.calls.length }).toEqual({
      stop: called === 'stop' ? 1 : 0,
      primary: called === 'primary' ? 1 : 0,
    });
  });

  it('an update shows the version arrow, its chips and the amber border', () => {
    const game = gameEntry('a', { st: 'update_available', ver: '1.2', latest: '1.3', beta: true, tags: ['runner'] });
    const { el, action } = row({ game });
    expect(el.textContent).toContain('v1.2 → v1.3');
    expect([...el.querySelectorAll('span')].map((s) => s.textContent)).toEqual(['Update available', 'BETA', 'Runner']);
    expect((el.firstElementChild as HTMLElement).style.border).toMatch(/rgba\(224, ?163, ?63/);
    expect(action.textContent).toBe('Update');
  });
});
