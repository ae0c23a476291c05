import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Session } from '../account/logic/session';
import { Header, type HeaderProps } from './Header';
import { Sidebar } from './Sidebar';
import { toolsHeader, type ToolsHeader } from './toolsHeader';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
const host = document.createElement('div');
afterEach(() => {
  act(() => root?.unmount());
  act(() => toolsHeader.set(null));
  root = null;
  localStorage.clear();
});

const session = { displayName: 'ana', avatarUrl: null, tiktokAvatarUrl: null } as Session;
const headerProps = (page: string): HeaderProps => ({
  page, goBack: vi.fn(), navigate: vi.fn(), q: '', setQ: vi.fn(), sort: 'popular', setSort: vi.fn(), view: 'grid', setView: vi.fn(),
  unread: 0, setNotifOpen: vi.fn(), session,
});
const slot = (fields: Partial<ToolsHeader> = {}): ToolsHeader => ({
  nav: [{ id: 'rules', icon: 'rule', label: 'Rules', badge: 2 }, { id: 'scenes', icon: 'layers', label: 'Scenes' }],
  screen: 'rules', onSelect: vi.fn(), title: 'Action rules', subtitle: 'What gifts do', mode: 'basic', onMode: vi.fn(),
  footer: <span>Overlay connected</span>, ...fields,
});

function renderFrame(page: string) {
  root = createRoot(host);
  act(() => root!.render(
    <>
      <Sidebar page={page} navigate={vi.fn()} badges={{ library: 0, downloads: 3 }} live="Ready" liveOpen={false} setLiveOpen={vi.fn()} />
      <Header {...headerProps(page)} />
    </>,
  ));
  const heading = () => host.querySelector('h1')?.textContent;
  return { heading };
}

describe('the toolsHeader slot', () => {
  it('reaches the header and the sidebar when set and when cleared', () => {
    const { heading } = renderFrame('tools');
    expect(heading()).toBe('Kelvara');
    expect(host.querySelector('[data-frame="tools-footer"]')).toBeNull();

    const value = slot();
    act(() => toolsHeader.set(value));
    expect(heading()).toBe('Action rules');
    expect(host.textContent).toContain('What gifts do');
    expect(host.querySelector('[data-frame="tools-footer"]')?.textContent).toBe('Overlay connected');
    expect([...host.querySelectorAll('[role="tab"]')].map((tab) => tab.getAttribute('aria-selected'))).toEqual(['true', 'false']);

    act(() => (host.querySelector('[role="tab"]:last-child') as HTMLElement).click());
    expect(value.onSelect).toHaveBeenCalledWith('scenes');
    act(() => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Advanced')!.click());
    expect(value.onMode).toHaveBeenCalledWith('advanced');

    act(() => toolsHeader.set(null));
    expect(heading()).toBe('Kelvara');
    expect(host.querySelector('[data-frame="tools-footer"]')).toBeNull();
  });

  it('shows nothing of the slot on other pages, and the sidebar hides the footer while collapsed', () => {
    localStorage.setItem('zolvex.sidebar.collapsed.v1', '1');
    act(() => toolsHeader.set(slot()));
    const { heading } = renderFrame('library');
    expect(heading()).toBe('Library');
    expect(host.querySelector('[role="tablist"]')).toBeNull();
    expect(host.querySelector('[data-frame="tools-footer"]')).toBeNull();
    expect(host.querySelector('[data-badge="downloads"]')?.textContent).toBe('3');
    expect(host.querySelector('[data-badge="library"]')).toBeNull();
  });
});
