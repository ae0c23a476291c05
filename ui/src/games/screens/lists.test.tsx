import { TranslatorProvider } from '../../i18n/TranslatorContext';
import { act } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { makeTranslator } from '../../i18n/translator';
import { tagChips } from '../logic/browse';
import { en, gameEntry } from '../logic/testSupport';
import type { DownloadEntry } from '../logic/types';
import { DownloadCard, UpNextRow } from './DownloadCard';
import { GameListRow } from './GameListRow';
import { InstallPrompt } from './InstallPrompt';
import { TagChips } from './TagChips';
import { render } from '../../testing/render';

const dl = (st: DownloadEntry['st'], kind: DownloadEntry['kind'] = 'install'): DownloadEntry => ({ gid: 'a', kind, pct: 20, sp: 2048, st, got: 2e8, total: 1e9 });

describe('DownloadCard', () => {
  it.each([
    { name: 'downloading', d: dl('downloading'), status: 'Downloading', buttons: ['Pause', 'Cancel download'] },
    { name: 'updating', d: dl('downloading', 'update'), status: 'Updating', buttons: ['Pause', 'Cancel download'] },
    { name: 'paused', d: dl('paused'), status: 'Paused', buttons: ['Resume', 'Cancel download'] },
    { name: 'verifying', d: dl('verifying'), status: 'Downloading', buttons: ['Cancel download'] },
  ])('$name', ({ d, status, buttons }) => {
    const onPauseResume = vi.fn();
    const onCancel = vi.fn();
    const el = render(<DownloadCard download={d} title="Alpha" art="#123" onPauseResume={onPauseResume} onCancel={onCancel} />);
    expect(el.textContent).toContain(status);
    const found = [...el.querySelectorAll('button')];
    expect(found.map((b) => b.getAttribute('aria-label'))).toEqual(buttons);
    for (const button of found) act(() => button.click());
    expect([onPauseResume.mock.calls, onCancel.mock.calls]).toEqual([buttons.length === 2 ? [['a']] : [], [['a']]]);
    expect(el.querySelector('[role=progressbar]')!.getAttribute('aria-valuenow')).toBe('20');
  });

  it('an entry up next reads Queued and can be cancelled', () => {
    const onCancel = vi.fn();
    const el = render(<UpNextRow download={dl('queued')} title="Alpha" onCancel={onCancel} />);
    expect(el.textContent).toBe('scheduleAlphaQueuedclose');
    act(() => el.querySelector('button')!.click());
    expect(onCancel).toHaveBeenCalledWith('a');
  });
});

describe('GameListRow', () => {
  it('shows developer and size, runs the action without opening, and opens on the row', () => {
    const onOpen = vi.fn();
    const onPrimary = vi.fn();
    const game = gameEntry('a', { dev: 'Kite Works', size: 1.234, st: 'update_available' });
    const el = render(<GameListRow game={game} title="Alpha" onOpen={onOpen} onPrimary={onPrimary} />);
    expect(el.textContent).toBe('AlphaKite Works · 1.2 GBUpdate');
    act(() => el.querySelector('button')!.click());
    expect(onPrimary).toHaveBeenCalledWith(game);
    expect(onOpen).not.toHaveBeenCalled();
    act(() => (el.querySelector('[data-testid=list-art]') as HTMLElement).click());
    expect(onOpen).toHaveBeenCalledWith('a');
  });
});

describe('TagChips', () => {
  const games = [gameEntry('a', { tags: ['runner', 'internal'] }), gameEntry('b', { tags: ['runner', 'waves'] })];

  it('marks the shown tag, picks a chip and ends with the number shown', () => {
    const onSelect = vi.fn();
    const el = render(<TagChips chips={tagChips(games, en, 'en')} selected="runner" shownCount={2} onSelect={onSelect} />);
    const buttons = [...el.querySelectorAll('button')];
    expect(buttons.map((b) => [b.textContent, b.getAttribute('aria-pressed')])).toEqual([
      ['All2', 'false'],
      ['Runner2', 'true'],
      ['Waves1', 'false'],
    ]);
    expect(el.textContent!.endsWith('2 games')).toBe(true);
    act(() => buttons[2].click());
    expect(onSelect).toHaveBeenCalledWith('waves');
  });

  it('shows nothing for an empty list, and its texts in the chosen language', () => {
    expect(render(<TagChips chips={[]} selected="All" shownCount={0} onSelect={() => {}} />).textContent).toBe('');
    const ru = makeTranslator('ru');
    const el = render(<TranslatorProvider value={ru}><TagChips chips={tagChips(games, ru, ru('locale'))} selected="All" shownCount={2} onSelect={() => {}} /></TranslatorProvider>);
    expect(el.textContent).toContain('Все2');
    expect(el.textContent!.endsWith('2 игры')).toBe(true);
  });
});

describe('InstallPrompt', () => {
  const question = {
    title: 'Install Alpha?',
    body: 'Download 1.0 GB\n\nInstalling to:\n/games/alpha',
    okLabel: 'Install',
    onOk: () => {},
    extraLabel: 'Another folder...',
    onExtra: () => {},
  };

  it('keeps the body lines and shows the drives only when there are some', () => {
    const el = render(<InstallPrompt question={question} />);
    const body = el.querySelector('p')!;
    expect(body.textContent).toBe('Download 1.0 GB\n\nInstalling to:\n/games/alpha');
    expect(body.style.whiteSpace).toBe('pre-line');
    expect(el.textContent).not.toContain('Choose a drive');
    const onPick = vi.fn();
    const drive = { path: '/mnt/a', label: 'A', free: 5e9, total: 1e10, removable: false, base: '/mnt/a/Zolvex Games', usable: true };
    const withDrives = render(<InstallPrompt question={{ ...question, drives: { list: [drive], selected: '', needed: 1e9, onPick } }} />);
    act(() => withDrives.querySelector('li button')!.dispatchEvent(new MouseEvent('click', { bubbles: true })));
    expect(onPick).toHaveBeenCalledWith('/mnt/a/Zolvex Games');
  });
});
