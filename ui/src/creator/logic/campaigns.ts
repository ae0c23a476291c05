// The TikTok campaigns pane's reading of a campaign: its tint, tiers and badges.
import { parseCreatorNumber } from './format';

/** A #rrggbb colour text, else null. */
export function hexColour(color: unknown): string | null {
  return typeof color === 'string' && /^#[0-9a-fA-F]{6}$/.test(color) ? color : null;
}

/** A #rrggbb colour other than #000000, else null (the faint fill). */
export function iconTint(color: unknown): string | null {
  const colour = hexColour(color);
  return colour === null || colour.toLowerCase() === '#000000' ? null : colour;
}

/** A one-element list of a positive number is that number; any other non-empty list its length; else 0. */
export function tierCount(tiers: unknown): number {
  if (!Array.isArray(tiers) || tiers.length === 0) return 0;
  if (tiers.length === 1) {
    const single = parseCreatorNumber(tiers[0]);
    if (single !== null && single > 0) return single;
  }
  return tiers.length;
}

export type CampaignPhase = { key: 'crCampRunning'; tone: 'good' } | { key: 'crCampSoon'; tone: 'warn' } | { key: 'crCampEnded'; tone: 'plain' };

export function campaignPhase(status: unknown): CampaignPhase {
  if (status === 'ongoing') return { key: 'crCampRunning', tone: 'good' };
  if (status === 'upcoming') return { key: 'crCampSoon', tone: 'warn' };
  return { key: 'crCampEnded', tone: 'plain' };
}

/** Unix seconds as day and short month in the system's default locale; "—" for 0 or less. */
export function campaignDate(seconds: unknown): string {
  const value = parseCreatorNumber(seconds);
  if (value === null || value <= 0) return '—';
  return new Date(value * 1000).toLocaleDateString(undefined, { day: 'numeric', month: 'short' });
}
