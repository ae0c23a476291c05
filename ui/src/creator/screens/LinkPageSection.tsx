// The creator's link page: the page card, the automatic TikTok row, the
// editable accounts on other apps and the form to add one.
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { Icon } from '../../components/Icon';
import { inputStyle } from '../../components/inputStyle';
import type { TextKey } from '../../i18n/translator';
import { useTranslator } from '../../i18n/TranslatorContext';
import { copyToClipboard } from '../copyToClipboard';
import { THEME } from '../../theme/theme';
import { useCreatorApi } from '../CreatorApiContext';
import type { CreatorResult } from '../logic/creatorResult';
import { asList, asRecord, type BackendRecord } from '../logic/home';
import { autoPlatform, editableLinks, type PageLink } from '../logic/linkPage';
import { useCreatorLoad } from '../useCreatorLoad';
import { actionFailure } from './actionFailure';
import { CreatorResultView } from './CreatorResultView';
import { ExternalLinkButton } from './ExternalLinkButton';
import { Badge, Banner, Card, EmptyNote, ForeignText, imageUrl, SectionHead, SmallButton } from './pieces';

const LINK_CODE_TEXTS: Readonly<Record<string, TextKey>> = {
  invalid_account: 'crLinkInvalid',
  unknown_platform: 'crLinkInvalid',
  too_many_links: 'crLinkTooMany',
  rate_limited: 'crLinkRateLimited',
  no_handle: 'crLinkLockedHint',
};

/** Where the last save came from: a platform's row, or the add form. */
type SaveSource = { platform: string } | 'add';

/** How long a removed link can be put back with one press. */
export const LINK_UNDO_MS = 8_000;

/** A link just removed from the public page, and where it stood among the editable ones. */
interface RemovedLink {
  link: PageLink;
  index: number;
}

export function LinkPageSection({ language, reconnect }: { language: string; reconnect: () => void }) {
  const t = useTranslator();
  const api = useCreatorApi();
  const loaded = useCreatorLoad(() => api.linkPage(language), [api, language]);
  // The page as the last save answered it, until the next load.
  const [saved, setSaved] = useState<{ from: unknown; page: unknown } | null>(null);
  const result = loaded.result?.kind === 'ok' && saved?.from === loaded.result ? { ...loaded.result, data: saved.page } : loaded.result;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <SectionHead title={<span style={{ fontSize: 17 }}>{t('crMyLink')}</span>} hint={t('crMyLinkHint')} />
      <CreatorResultView result={result} loadingLabel={t('crLoadingLink')} onRetry={loaded.reload} onReconnect={reconnect}>
        {(data) => (
          <LinkPage page={asRecord(data)} language={language}
            onSaved={(page) => setSaved({ from: loaded.result, page })} />
        )}
      </CreatorResultView>
    </div>
  );
}

interface LinkPageProps {
  page: BackendRecord;
  language: string;
  onSaved: (page: unknown) => void;
}

const sameSource = (a: SaveSource | null, b: SaveSource) => a !== null && (a === 'add' ? b === 'add' : b !== 'add' && a.platform === b.platform);

/** One save of the links at a time: where it runs, and its failure shown where it came from. */
function useLinkSave(language: string, onSaved: (page: unknown) => void) {
  const t = useTranslator();
  const api = useCreatorApi();
  const [busy, setBusy] = useState<SaveSource | null>(null);
  const [failure, setFailure] = useState<{ source: SaveSource; text: ReactNode } | null>(null);
  const save = (next: PageLink[], source: SaveSource, done?: () => void) => {
    if (busy !== null) return;
    setBusy(source);
    setFailure(null);
    void api.saveLinks(language, next).then((result: CreatorResult<unknown>) => {
      setBusy(null);
      if (result.kind === 'ok') {
        onSaved(result.data);
        done?.();
        return;
      }
      const code = result.kind === 'error' ? result.code : null;
      setFailure({
        source,
        text: code !== null && Object.hasOwn(LINK_CODE_TEXTS, code) ? t(LINK_CODE_TEXTS[code]) : actionFailure(result, t('crLinkSaveFailed')),
      });
    });
  };
  const failureAt = (source: SaveSource) => (failure && sameSource(failure.source, source) ? <Banner tone="bad">{failure.text}</Banner> : null);
  return { busy, save, failureAt };
}

function LinkPage({ page, language, onSaved }: LinkPageProps) {
  const t = useTranslator();
  const { busy, save, failureAt } = useLinkSave(language, onSaved);
  const [adding, setAdding] = useState(false);
  const [removed, setRemoved] = useState<RemovedLink | null>(null);
  const undoTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(undoTimer.current), []);
  if (page.eligible !== true) return <Card><EmptyNote icon="link_off" title={t('crLinkLocked')} body={t('crLinkLockedHint')} /></Card>;

  const platforms = asList(page.platforms).map(asRecord);
  const auto = autoPlatform(platforms);
  const links = asList(page.links).map(asRecord);
  const editable = editableLinks(links, auto);
  const linked = new Set(links.map((link) => String(link.platform)));
  const addable = platforms.filter((platform) => platform.auto !== true && !linked.has(String(platform.key)));

  // Removing takes the account off the public page at once: for a few seconds it can be put
  // back where it stood.
  const remove = (link: PageLink) => {
    const index = editable.findIndex((entry) => entry.platform === link.platform);
    save(editable.filter((entry) => entry.platform !== link.platform), { platform: link.platform }, () => {
      setRemoved({ link, index });
      clearTimeout(undoTimer.current);
      undoTimer.current = setTimeout(() => setRemoved(null), LINK_UNDO_MS);
    });
  };
  const undoRemove = (gone: RemovedLink) => {
    const back = [...editable.slice(0, gone.index), gone.link, ...editable.slice(gone.index)];
    save(back, { platform: gone.link.platform }, () => {
      clearTimeout(undoTimer.current);
      setRemoved(null);
    });
  };
  const platformOf = (key: string) => platforms.find((platform) => String(platform.key) === key) ?? { key };

  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <PageCard page={page} />
      <Card>
        <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 8 }}>
          {auto && <AutoRow platform={auto} page={page} links={links} />}
          {editable.map((link) => (
            <EditableRow key={link.platform} link={link} platform={platformOf(link.platform)} url={links.find((entry) => String(entry.platform) === link.platform)?.url}
              busy={sameSource(busy, { platform: link.platform })} failure={failureAt({ platform: link.platform })}
              onSave={(account) => save(editable.map((entry) => (entry.platform === link.platform ? { ...entry, account } : entry)), { platform: link.platform })}
              onRemove={() => remove(link)} />
          ))}
        </ul>
        {removed && (
          <div data-link-removed>
            <Banner tone="plain" action={<SmallButton label={t('crLinkUndo')} action={() => undoRemove(removed)} disabled={busy !== null} icon="undo" mirrored />}>
              {t('crLinkRemoved')}
            </Banner>
            {failureAt({ platform: removed.link.platform })}
          </div>
        )}
        {editable.length === 0 && !adding && (
          <EmptyNote icon="add_link" title={t(auto ? 'crLinkNoOthers' : 'crLinkNone')} body={t('crLinkNoneHint')} />
        )}
        {adding ? (
          <AddForm platforms={addable} busy={sameSource(busy, 'add')} failure={failureAt('add')} onCancel={() => setAdding(false)}
            onSave={(platform, account) => save([...editable, { platform, account }], 'add', () => setAdding(false))} />
        ) : (
          addable.length > 0 && <div><SmallButton label={t('crLinkAdd')} action={() => setAdding(true)} icon="add" /></div>
        )}
      </Card>
    </div>
  );
}

function PageCard({ page }: { page: BackendRecord }) {
  const t = useTranslator();
  const [copy, setCopy] = useState<'copied' | 'failed' | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);
  const avatar = imageUrl(page.avatarUrl);
  const url = typeof page.url === 'string' && page.url.trim() !== '' ? page.url.trim() : null;
  const name = typeof page.name === 'string' && page.name.trim() !== '' ? page.name : `@${String(page.slug ?? '')}`;
  const published = page.published === true;
  const copyLink = () => {
    if (!url) return;
    void copyToClipboard(url).then((ok) => {
      setCopy(ok ? 'copied' : 'failed');
      clearTimeout(timer.current);
      if (ok) timer.current = setTimeout(() => setCopy(null), 1600);
    });
  };
  return (
    <Card label={t('crMyLink')}>
      <div style={{ display: 'flex', gap: 14, alignItems: 'center' }}>
        {avatar
          ? <img src={avatar} alt="" width={52} height={52} style={{ borderRadius: 12, objectFit: 'cover', flexShrink: 0 }} />
          : <span style={{ width: 52, height: 52, borderRadius: 12, display: 'grid', placeItems: 'center', background: THEME.raised, flexShrink: 0 }}>
            <Icon name="person" size={28} style={{ color: THEME.faint }} />
          </span>}
        <div style={{ display: 'flex', flexDirection: 'column', gap: 4, flex: 1, minWidth: 0 }}>
          <span style={{ fontWeight: 700, fontSize: 15 }}><ForeignText>{name}</ForeignText></span>
          {url && <bdi dir="ltr" data-page-url style={{ fontSize: 12.5, color: THEME.accent2, alignSelf: 'flex-start', overflowWrap: 'anywhere' }}>{url}</bdi>}
        </div>
        <Badge tone={published ? 'good' : 'plain'}>{published ? t('crLinkLive') : t('crLinkDraft')}</Badge>
      </div>
      {url && published && (
        <div style={{ display: 'flex', gap: 8, flexWrap: 'wrap', alignItems: 'center' }}>
          <SmallButton label={copy === 'copied' ? t('crLinkCopied') : t('crLinkCopy')} action={copyLink} icon={copy === 'copied' ? 'check' : 'content_copy'} />
          <ExternalLinkButton url={url} label={t('crLinkOpen')} />
          {copy === 'failed' && <span role="alert" style={{ fontSize: 12.5, color: THEME.bad }}>{t('crLinkCopyFailed')}</span>}
        </div>
      )}
      {!published && <Banner tone="warn">{t('crLinkNotPublished')}</Banner>}
    </Card>
  );
}

const rowStyle = {
  display: 'flex', alignItems: 'center', gap: 10, padding: '10px 12px', borderRadius: 10, background: THEME.raised,
  border: `1px solid ${THEME.line}`, flexWrap: 'wrap',
} as const;
const text = (value: unknown) => (typeof value === 'string' ? value : '');

function AutoRow({ platform, page, links }: { platform: BackendRecord; page: BackendRecord; links: BackendRecord[] }) {
  const t = useTranslator();
  const link = links.find((entry) => String(entry.platform) === String(platform.key));
  const account = text(link?.account) || text(page.slug);
  const url = text(link?.url) || text(page.url);
  return (
    <li data-link-row={String(platform.key)} data-auto style={rowStyle}>
      <span style={{ fontWeight: 700, fontSize: 13.5, minWidth: 90 }}><ForeignText>{text(platform.name)}</ForeignText></span>
      <bdi dir="ltr" style={{ fontSize: 13, color: THEME.dim, flex: 1 }}>{text(platform.label)}{account}</bdi>
      <Badge tone="good">{t('crLinkAuto')}</Badge>
      {url && <ExternalLinkButton url={url} label={t('crOpenLink')} />}
    </li>
  );
}

interface EditableRowProps {
  link: PageLink;
  platform: BackendRecord;
  url: unknown;
  busy: boolean;
  failure: ReactNode;
  onSave: (account: string) => void;
  onRemove: () => void;
}

function EditableRow({ link, platform, url, busy, failure, onSave, onRemove }: EditableRowProps) {
  const t = useTranslator();
  const [value, setValue] = useState(link.account);
  useEffect(() => setValue(link.account), [link.account]);
  const changed = value.trim() !== '' && value.trim() !== link.account;
  const id = `creator-link-${link.platform}`;
  return (
    <li data-link-row={link.platform} style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
      <div style={rowStyle}>
        <label htmlFor={id} style={{ fontWeight: 700, fontSize: 13.5, minWidth: 90 }}><ForeignText>{text(platform.name) || link.platform}</ForeignText></label>
        <div dir="ltr" style={{ display: 'flex', alignItems: 'center', flex: 1, minWidth: 180, gap: 4 }}>
          <span style={{ fontSize: 13, color: THEME.faint }}>{text(platform.label)}</span>
          <input id={id} value={value} maxLength={300} dir="ltr" autoComplete="off" spellCheck={false} onChange={(event) => setValue(event.target.value)}
            style={{ ...inputStyle, height: 36, flex: 1 }} />
        </div>
        {changed
          ? <SmallButton label={busy ? t('crSending') : t('crLinkSave')} action={() => onSave(value.trim())} disabled={busy} icon="save" />
          : text(url) && <ExternalLinkButton url={text(url)} label={t('crOpenLink')} />}
        <button type="button" title={t('crLinkRemove')} aria-label={t('crLinkRemove')} onClick={onRemove} disabled={busy}
          style={{ width: 34, height: 34, borderRadius: 9, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.dim, cursor: 'pointer', display: 'grid', placeItems: 'center' }}>
          <Icon name="delete" size={17} />
        </button>
      </div>
      {failure}
    </li>
  );
}

interface AddFormProps {
  platforms: BackendRecord[];
  busy: boolean;
  failure: ReactNode;
  onSave: (platform: string, account: string) => void;
  onCancel: () => void;
}

function AddForm({ platforms, busy, failure, onSave, onCancel }: AddFormProps) {
  const t = useTranslator();
  const [platform, setPlatform] = useState(() => String(platforms[0]?.key ?? ''));
  const [account, setAccount] = useState('');
  const chosen = platforms.find((entry) => String(entry.key) === platform);
  return (
    <div data-link-add style={{ display: 'flex', flexDirection: 'column', gap: 8, padding: 12, borderRadius: 10, border: `1px dashed ${THEME.lineStrong}` }}>
      <div style={{ display: 'flex', gap: 10, flexWrap: 'wrap', alignItems: 'flex-end' }}>
        <div style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
          <label htmlFor="creator-link-add-platform" style={{ fontSize: 12.5, fontWeight: 700, color: THEME.dim }}>{t('crLinkPlatform')}</label>
          <select id="creator-link-add-platform" value={platform} onChange={(event) => setPlatform(event.target.value)} style={{ ...inputStyle, height: 38, width: 180 }}>
            {platforms.map((entry) => <option key={String(entry.key)} value={String(entry.key)}>{text(entry.name) || String(entry.key)}</option>)}
          </select>
        </div>
        <div style={{ display: 'flex', flexDirection: 'column', gap: 6, flex: 1, minWidth: 200 }}>
          <label htmlFor="creator-link-add-account" style={{ fontSize: 12.5, fontWeight: 700, color: THEME.dim }}>{t('crLinkAccount')}</label>
          <div dir="ltr" style={{ display: 'flex', alignItems: 'center', gap: 4 }}>
            <span style={{ fontSize: 13, color: THEME.faint }}>{text(chosen?.label)}</span>
            <input id="creator-link-add-account" value={account} maxLength={300} dir="ltr" autoComplete="off" spellCheck={false}
              onChange={(event) => setAccount(event.target.value)} style={{ ...inputStyle, height: 38, flex: 1 }} />
          </div>
        </div>
        <SmallButton label={busy ? t('crSending') : t('crLinkSave')} action={() => onSave(platform, account.trim())}
          disabled={busy || account.trim() === '' || platform === ''} icon="save" />
        <SmallButton label={t('crCancel')} action={onCancel} />
      </div>
      {failure}
    </div>
  );
}
