// The agency's campaigns as a horizontal rail that snaps to card starts, with
// arrows and dots when it overflows.
import { useCallback, useEffect, useRef, useState, type RefObject } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { pickLocalized } from '../logic/format';
import type { BackendRecord } from '../logic/home';
import { railPosition, type RailPosition } from '../logic/rail';
import { ExternalLinkButton } from './ExternalLinkButton';
import { Card, ForeignText, imageUrl, SectionHead } from './pieces';

const prefersReducedMotion = () => globalThis.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false;

/** Where the rail stands, measured at start, on every resize and scroll, and when the card count changes. */
function useRailPosition(rail: RefObject<HTMLDivElement | null>, rtl: boolean, count: number) {
  const [position, setPosition] = useState<RailPosition>({ overflow: false, atStart: true, atEnd: true, current: 0 });

  const measure = useCallback(() => {
    const element = rail.current;
    if (!element) return;
    const railBox = element.getBoundingClientRect();
    const starts = [...element.children].map((card) => {
      const box = card.getBoundingClientRect();
      return rtl ? railBox.right - box.right : box.left - railBox.left;
    });
    setPosition(railPosition({
      scrollWidth: element.scrollWidth, clientWidth: element.clientWidth, scrolled: Math.abs(element.scrollLeft), starts,
    }));
  }, [rail, rtl]);

  useEffect(() => {
    measure();
    const element = rail.current;
    if (!element) return;
    const observer = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(measure);
    observer?.observe(element);
    element.addEventListener('scroll', measure, { passive: true });
    return () => {
      observer?.disconnect();
      element.removeEventListener('scroll', measure);
    };
  }, [rail, measure, count]);
  return position;
}

function RailArrow({ step, disabled, rtl, onPress }: { step: -1 | 1; disabled: boolean; rtl: boolean; onPress: () => void }) {
  const t = useTranslator();
  // The arrows point the way the rail moves: swapped when the page runs right to left.
  const icon = (step < 0) !== rtl ? 'chevron_left' : 'chevron_right';
  return (
    <button
      type="button"
      aria-label={t(step < 0 ? 'crCampaignPrev' : 'crCampaignNext')}
      data-arrow={step < 0 ? 'prev' : 'next'}
      disabled={disabled}
      onClick={onPress}
      style={{
        width: 34, height: 34, borderRadius: 9, border: `1px solid ${THEME.lineStrong}`, background: THEME.raised,
        color: disabled ? THEME.faint : THEME.text, display: 'grid', placeItems: 'center', cursor: disabled ? 'default' : 'pointer',
        opacity: disabled ? 0.5 : 1,
      }}
    >
      {/* Kept left to right so the glyph is not mirrored again inside Arabic text. */}
      <span dir="ltr" style={{ display: 'inline-flex' }}>
        <Icon name={icon} size={20} />
      </span>
    </button>
  );
}

/** One dot per campaign, the current one long; a dot scrolls to its card. */
function RailDots({ campaigns, current, go }: { campaigns: BackendRecord[]; current: number; go: (index: number) => void }) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', justifyContent: 'center', gap: 6 }}>
      {campaigns.map((campaign, index) => (
        <button
          key={String(campaign.id ?? index)}
          type="button"
          aria-label={t('crCampaignGo', { n: index + 1 })}
          aria-current={index === current || undefined}
          onClick={() => go(index)}
          style={{
            width: index === current ? 22 : 8, height: 8, borderRadius: 999, border: 'none', padding: 0, cursor: 'pointer',
            background: index === current ? THEME.accent : THEME.lineStrong, transition: 'width 160ms ease',
          }}
        />
      ))}
    </div>
  );
}

export function CampaignRail({ campaigns, language }: { campaigns: BackendRecord[]; language: string }) {
  const t = useTranslator();
  const rail = useRef<HTMLDivElement>(null);
  const rtl = language === 'ar';
  const position = useRailPosition(rail, rtl, campaigns.length);

  const go = (index: number) => {
    const card = rail.current?.children[Math.max(0, Math.min(campaigns.length - 1, index))] as HTMLElement | undefined;
    card?.scrollIntoView({ behavior: prefersReducedMotion() ? 'auto' : 'smooth', block: 'nearest', inline: 'start' });
  };
  const arrow = (step: -1 | 1) => (
    <RailArrow step={step} disabled={step < 0 ? position.atStart : position.atEnd} rtl={rtl} onPress={() => go(position.current + step)} />
  );

  return (
    <Card label={t('crCampaigns')}>
      <SectionHead
        title={t('crCampaigns')}
        hint={t('crCampaignsHint')}
        end={position.overflow && <div style={{ display: 'flex', gap: 6 }}>{arrow(-1)}{arrow(1)}</div>}
      />
      <div
        ref={rail}
        data-rail="campaigns"
        style={{
          display: 'flex', gap: 14, overflowX: 'auto', scrollSnapType: 'x mandatory', scrollbarWidth: 'none', paddingBottom: 2,
        }}
      >
        {campaigns.map((campaign, index) => (
          <CampaignCard key={String(campaign.id ?? index)} campaign={campaign} language={language} single={campaigns.length === 1} />
        ))}
      </div>
      {position.overflow && <RailDots campaigns={campaigns} current={position.current} go={go} />}
    </Card>
  );
}

function CampaignCard({ campaign, language, single }: { campaign: BackendRecord; language: string; single: boolean }) {
  const t = useTranslator();
  const title = pickLocalized({ en: campaign.titleEn, ar: campaign.titleAr, tr: campaign.titleTr }, language);
  const subtitle = pickLocalized({ en: campaign.subtitleEn, ar: campaign.subtitleAr, tr: campaign.subtitleTr }, language);
  const banner = imageUrl(campaign.bannerUrl);
  const signup = typeof campaign.signupUrl === 'string' && campaign.signupUrl !== '' ? campaign.signupUrl : null;
  const learnMore = typeof campaign.learnMoreUrl === 'string' && campaign.learnMoreUrl !== '' ? campaign.learnMoreUrl : null;
  return (
    <article
      style={{
        flex: single ? '0 0 100%' : '0 0 clamp(300px, 48%, 520px)', scrollSnapAlign: 'start', borderRadius: 12, overflow: 'hidden',
        background: THEME.raised, border: `1px solid ${THEME.line}`, display: 'flex', flexDirection: 'column',
      }}
    >
      {banner && <img src={banner} alt="" style={{ width: '100%', aspectRatio: '3 / 1', objectFit: 'cover', display: 'block' }} />}
      <div style={{ padding: 14, display: 'flex', flexDirection: 'column', gap: 6, flex: 1 }}>
        <span style={{ fontWeight: 700, fontSize: 15 }}>{title ? <ForeignText>{title}</ForeignText> : t('crCampaign')}</span>
        {subtitle && <ForeignText style={{ color: THEME.dim, fontSize: 13, lineHeight: 1.5 }}>{subtitle}</ForeignText>}
        <div style={{ marginTop: 'auto', paddingTop: 8 }}>
          {signup ? (
            <ExternalLinkButton url={signup} label={t('crJoin')} primary />
          ) : learnMore ? (
            <ExternalLinkButton url={learnMore} label={t('crLearnMore')} />
          ) : null}
        </div>
      </div>
    </article>
  );
}
