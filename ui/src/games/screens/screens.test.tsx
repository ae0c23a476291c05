import { TranslatorProvider } from '../../i18n/TranslatorContext';
import { act } from 'react';
import { describe, expect, it, vi } from 'vitest';
import type { DriveInfo } from '../../native/records';
import { makeTranslator } from '../../i18n/translator';
import { en, gameEntry } from '../logic/testSupport';
import type { DownloadEntry, QueueItem } from '../logic/types';
import { isolateRtlRuns, withoutIsolates } from './bidi';
import { DrivePicker } from './DrivePicker';
import { EmptyState } from './EmptyState';
import { GameCard } from './GameCard';
import { ProgressBar } from './ProgressBar';
import { ProgressRow } from './ProgressRow';
import { QueueItemRow } from './QueueItemRow';
import { render, rerender } from '../../testing/render';

const buttonNamed = (el: HTMLElement, text: string) =>
  [...el.querySelectorAll('button')].find((b) => b.textContent?.trim() === text) ?? null;

describe('ProgressBar', () => {
  it.each([
    { pct: 42.6, value: '43', width: '42.6%' },
    { pct: 130, value: '100', width: '100%' },
    { pct: -5, value: '0', width: '0%' },
    { pct: Number.NaN, value: '0', width: '0%' },
  ])('$pct %', ({ pct, value, width }) => {
    const bar = render(<ProgressBar pct={pct} label="Alpha" />).querySelector('[role=progressbar]') as HTMLElement;
    expect(bar.getAttribute('aria-valuenow')).toBe(value);
    expect([bar.getAttribute('aria-valuemin'), bar.getAttribute('aria-valuemax'), bar.getAttribute('aria-label')]).toEqual(['0', '100', 'Alpha']);
    expect((bar.firstElementChild as HTMLElement).style.width).toBe(width);
  });

  // A download's steady reports move the bar at once; a jump (a resume, a first report) glides.
  it.each([
    { moves: [10, 11.5], glides: false },
    { moves: [10, 12], glides: true },
    { moves: [40, 10], glides: true },
    { moves: [10, 30, 30.5], glides: false },
    { moves: [10, 10.5, 11, 11.5, 12], glides: false },
    { moves: [0, 130], glides: true },
  ])('the moves $moves end gliding: $glides', ({ moves, glides }) => {
    render(<ProgressBar pct={moves[0]} />);
    let host: HTMLElement | null = null;
    for (const pct of moves.slice(1)) host = rerender(<ProgressBar pct={pct} />);
    const fill = host!.querySelector('[role=progressbar]')!.firstElementChild as HTMLElement;
    expect(fill.style.transition).toBe(glides ? 'width 400ms var(--zl-ease)' : 'none');
  });

  it('stands still while its value stays, whatever it did before', () => {
    render(<ProgressBar pct={10} />);
    rerender(<ProgressBar pct={50} />);
    const fill = rerender(<ProgressBar pct={50} label="Again" />).querySelector('[role=progressbar]')!.firstElementChild as HTMLElement;
    expect([fill.style.width, fill.style.transition]).toEqual(['50%', 'width 400ms var(--zl-ease)']);
  });
});

describe('ProgressRow', () => {
  it('keeps the texts left to right inside a right-to-left page', () => {
    const el = render(
      <div dir="rtl">
        <ProgressRow primary="25% · 500 MB من 2.0 GB" secondary="2.0 MB/s" pct={25} />
      </div>,
    );
    const texts = el.querySelector('[dir=ltr]')!;
    expect([...texts.children].map((c) => c.textContent)).toEqual(['25% · 500 MB \u2067من\u2069 2.0 GB', '2.0 MB/s']);
    expect(el.querySelector('[role=progressbar]')!.closest('[dir=ltr]')).toBeNull();
  });
});

describe('EmptyState', () => {
  it('shows the button only with an action text', () => {
    const onAction = vi.fn();
    const el = render(<EmptyState icon="download_done" title="No active downloads" body="Nothing here." actionLabel="Browse games" onAction={onAction} />);
    act(() => buttonNamed(el, 'Browse games')!.click());
    expect(onAction).toHaveBeenCalledTimes(1);
    const again = rerender(<EmptyState icon="download_done" title="No active downloads" body="Nothing here." />);
    expect(again.querySelector('button')).toBeNull();
    expect(again.textContent).toContain('No active downloads');
  });
});

describe('GameCard', () => {
  const signal = { beta: true, fresh: true, events: true };
  const card = (props: Partial<Parameters<typeof GameCard>[0]> = {}) => {
    const onOpen = vi.fn();
    const onPrimary = vi.fn();
    const el = render(
      <GameCard game={gameEntry('a')} title="Alpha" signal={signal} onOpen={onOpen} onPrimary={onPrimary} {...props} />,
    );
    return { el, onOpen, onPrimary };
  };

  it('runs the main action from its button without opening the card; a click elsewhere opens it', () => {
    const { el, onOpen, onPrimary } = card();
    act(() => buttonNamed(el, 'Install')!.click());
    expect(onPrimary).toHaveBeenCalledTimes(1);
    expect(onOpen).not.toHaveBeenCalled();
    act(() => (el.querySelector('[data-testid=card-art]') as HTMLElement).click());
    expect(onOpen).toHaveBeenCalledWith('a');
  });

  it('opens on Enter or Space while the card has the focus, not from its button', () => {
    const { el, onOpen } = card();
    const group = el.querySelector('[role=group]') as HTMLElement;
    const key = (target: HTMLElement, k: string) => act(() => target.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true })));
    key(group, 'Enter');
    key(group, ' ');
    key(group, 'a');
    key(buttonNamed(el, 'Install')!, 'Enter');
    expect(onOpen).toHaveBeenCalledTimes(2);
  });

  it.each([
    { name: 'an update', game: { st: 'update_available', ver: '1.2', latest: '1.3', size: 4, beta: true }, badge: 'UPDATE', button: 'Update', line: 'v1.2 → v1.3 · 4.0 GB' },
    { name: 'an installed beta game', game: { st: 'installed', beta: true, fresh: true }, badge: 'BETA', button: 'Play', line: null },
    { name: 'a fresh game', game: { fresh: true, size: 2 }, badge: 'NEW RELEASE', button: 'Install', line: '2.0 GB' },
  ])('$name shows $badge and $button', ({ game, badge, button, line }) => {
    const { el } = card({ game: gameEntry('a', game) });
    expect(el.textContent).toContain(badge);
    expect(buttonNamed(el, button)).not.toBeNull();
    if (line) expect(el.textContent).toContain(line);
  });

  it('hides a badge every game would show, and the event row without a signal', () => {
    const game = gameEntry('a', { beta: true, events: ['Gifts', 'Raids'] });
    const { el } = card({ game, signal: { beta: false, fresh: false, events: false } });
    expect(el.textContent).not.toContain('BETA');
    expect(el.querySelector('[title=Gifts]')).toBeNull();
    const again = rerender(<GameCard game={game} title="Alpha" signal={signal} onOpen={() => {}} onPrimary={() => {}} />);
    expect([...again.querySelectorAll('[role=img]')].map((e) => [e.getAttribute('title'), e.textContent])).toEqual([
      ['Gifts', 'card_giftcard'],
      ['Raids', 'bolt'],
    ]);
  });

  it('shows the progress instead of the button while downloading', () => {
    const download: DownloadEntry = { gid: 'a', kind: 'install', pct: 30, sp: 0, st: 'paused', got: 3e8, total: 1e9 };
    const { el } = card({ download });
    expect(el.querySelector('button')).toBeNull();
    expect(el.querySelector('[role=progressbar]')!.getAttribute('aria-valuenow')).toBe('30');
    expect(el.textContent).toContain('Paused');
  });

  it('sets the art only as the picture element background value', () => {
    const { el } = card({ game: gameEntry('a', { art: 'linear-gradient(90deg,#111,#222)' }) });
    expect((el.querySelector('[data-testid=card-art]') as HTMLElement).style.background).toContain('linear-gradient');
    expect(el.querySelector('style')).toBeNull();
  });
});

describe('DrivePicker', () => {
  const GB = 1e9;
  const drives: DriveInfo[] = [
    { path: 'C:\\', label: 'System', free: 10 * GB, total: 100 * GB, removable: false, base: 'C:\\Zolvex Games', usable: true },
    { path: 'D:\\', label: 'Games', free: 50 * GB, total: 200 * GB, removable: true, base: 'D:\\Zolvex Games', usable: true },
    { path: 'E:\\', label: 'Library', free: 80 * GB, total: 100 * GB, removable: false, base: 'E:\\Zolvex Games', usable: true },
    { path: 'F:\\', label: 'Locked', free: 80 * GB, total: 100 * GB, removable: false, base: 'F:\\', usable: false },
  ];
  const picker = (t = en) => {
    const onPick = vi.fn();
    const el = render(<TranslatorProvider value={t}><DrivePicker list={drives} selected={'e:\\zolvex games\\'} needed={12 * GB} onPick={onPick} /></TranslatorProvider>);
    return { el, onPick, rows: [...el.querySelectorAll('li button')] as HTMLButtonElement[] };
  };

  it('shows each drive with its room, and only a pickable drive that is not selected reacts', () => {
    const { el, onPick, rows } = picker();
    expect(el.textContent).toContain('Choose a drive');
    expect(rows.map((r) => withoutIsolates(r.textContent!))).toEqual([
      'C:SystemNot enough roomC:\\Zolvex Games',
      'D:Games · USB50.0 GB free of 200.0 GBD:\\Zolvex Games',
      'E:Library80.0 GB free of 100.0 GBE:\\Zolvex Games',
      "F:LockedCan't install here",
    ]);
    expect(rows.map((r) => [r.style.opacity, r.style.cursor])).toEqual([
      ['0.42', 'not-allowed'],
      ['1', 'pointer'],
      ['1', 'pointer'],
      ['0.42', 'not-allowed'],
    ]);
    expect(rows.map((r) => r.getAttribute('aria-current'))).toEqual([null, null, 'true', null]);
    for (const row of rows) act(() => row.click());
    expect(onPick.mock.calls).toEqual([['D:\\Zolvex Games']]);
    expect((rows[1].querySelector('[data-testid=drive-used]') as HTMLElement).style.width).toBe('75%');
  });

  it('writes its texts in the chosen language', () => {
    const { el } = picker(makeTranslator('es'));
    expect(el.textContent).toContain('Elige una unidad');
    expect(el.textContent).toContain('No hay espacio suficiente');
  });
});

describe('QueueItemRow', () => {
  const row = (item: QueueItem, download?: DownloadEntry) => {
    const onRetry = vi.fn();
    const onRemove = vi.fn();
    const el = render(<ol><QueueItemRow item={item} title="Alpha" download={download} onRetry={onRetry} onRemove={onRemove} /></ol>);
    return { el, onRetry, onRemove, li: el.querySelector('li')! };
  };

  it('an active item shows its progress and can be removed by its labelled button', () => {
    const download: DownloadEntry = { gid: 'a', kind: 'update', pct: 40, sp: 0, st: 'downloading', got: 4e8, total: 1e9 };
    const { el, onRemove } = row({ id: 'a', st: 'active' }, download);
    expect(el.textContent).toContain('40% · 400 MB of 1.0 GB · 0 B/s · Calculating…');
    expect(withoutIsolates(el.textContent!)).toBe(el.textContent);
    const remove = el.querySelector('button[aria-label="Remove from queue — Alpha"]') as HTMLButtonElement;
    expect(remove.title).toBe('Remove from queue');
    act(() => remove.click());
    expect(onRemove).toHaveBeenCalledWith('a');
    expect(el.querySelector('[role=progressbar]')!.getAttribute('aria-label')).toBe('Alpha');
    expect(buttonNamed(el, 'Retry')).toBeNull();
  });

  it.each([
    { item: { id: 'a', st: 'skipped', reasonKey: 'qRunning' }, label: 'Skipped', reason: 'Close the game first — it is running.', retry: true, remove: false, opacity: '1' },
    { item: { id: 'a', st: 'failed', reason: 'Disk full.' }, label: 'Failed', reason: 'Disk full.', retry: true, remove: false, opacity: '1' },
    { item: { id: 'a', st: 'cancelled' }, label: 'Cancelled', reason: null, retry: true, remove: false, opacity: '0.6' },
    { item: { id: 'a', st: 'waiting' }, label: 'Waiting', reason: null, retry: false, remove: true, opacity: '1' },
    { item: { id: 'a', st: 'done' }, label: 'Updated', reason: null, retry: false, remove: false, opacity: '1' },
  ] as const)('$item.st', ({ item, label, reason, retry, remove, opacity }) => {
    const { el, li, onRetry } = row(item);
    expect(el.textContent).toContain(label);
    if (reason) expect(el.textContent).toContain(reason);
    // The reason keeps its own direction inside a right-to-left page.
    if (reason) expect([...el.querySelectorAll('div')].find((d) => d.textContent === reason)?.getAttribute('dir')).toBe('auto');
    expect(buttonNamed(el, 'Retry') !== null).toBe(retry);
    expect(el.querySelector('button[aria-label^="Remove from queue"]') !== null).toBe(remove);
    expect(li.style.opacity).toBe(opacity);
    if (retry) {
      act(() => buttonNamed(el, 'Retry')!.click());
      expect(onRetry).toHaveBeenCalledWith('a');
    }
  });
});

describe('isolateRtlRuns', () => {
  it.each([
    ['42% · 1.0 GB of 2.0 GB', '42% · 1.0 GB of 2.0 GB'],
    ['5.5 MB/s · 23s متبقية', '5.5 MB/s · 23s \u2067متبقية\u2069'],
    ['0 B/s · جار الحساب…', '0 B/s · \u2067جار الحساب…\u2069'],
    ['50% · 5 من 10 ملفات', '50% · 5 \u2067من\u2069 10 \u2067ملفات\u2069'],
  ])('%s', (text, isolated) => {
    expect(isolateRtlRuns(text)).toBe(isolated);
    expect(withoutIsolates(isolated)).toBe(text);
  });
});
