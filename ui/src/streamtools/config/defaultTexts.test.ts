// The bilingual defaults, checked code point by code point so that no look-alike character slips in.
import { describe, expect, it } from 'vitest';
import { bilingualDisplay } from './bilingual';
import { defaultWidgetSettings } from './widgets';

const codePoints = (text: string) => Array.from(text, (c) => c.codePointAt(0)!.toString(16)).join(' ');

describe('bilingual defaults', () => {
  it.each<[string, string, string]>([
    ['alert gift', defaultWidgetSettings('alerts').templates.gift.ar, '7b 6e 61 6d 65 7d 20 623 631 633 644 20 7b 67 69 66 74 7d 20 d7 7b 63 6f 75 6e 74 7d'],
    ['alert follow', defaultWidgetSettings('alerts').templates.follow.ar, '7b 6e 61 6d 65 7d 20 62a 627 628 639 643 21'],
    ['alert like', defaultWidgetSettings('alerts').templates.like.ar, '7b 6e 61 6d 65 7d 20 623 631 633 644 20 7b 63 6f 75 6e 74 7d 20 625 639 62c 627 628'],
    ['alert share', defaultWidgetSettings('alerts').templates.share.ar, '7b 6e 61 6d 65 7d 20 634 627 631 643 20 627 644 628 62b'],
    ['alert subscribe', defaultWidgetSettings('alerts').templates.subscribe.ar, '7b 6e 61 6d 65 7d 20 627 634 62a 631 643 21'],
    ['goal title', defaultWidgetSettings('goal').title.ar, '647 62f 641 20 627 644 645 62a 627 628 639 64a 646'],
    ['goal celebrate', defaultWidgetSettings('goal').celebrate.ar, '62a 62d 642 642 20 627 644 647 62f 641 21'],
    ['leaderboard title', defaultWidgetSettings('leaderboard').title.ar, '623 641 636 644 20 627 644 62f 627 639 645 64a 646'],
    ['countdown title', defaultWidgetSettings('countdown').title.ar, '64a 646 62a 647 64a 20 627 644 628 62b 20 62e 644 627 644'],
    ['countdown finished', defaultWidgetSettings('countdown').finished.ar, '627 646 62a 647 649 20 627 644 648 642 62a 21'],
    ['counter title', defaultWidgetSettings('counter').title.ar, '627 644 639 62f 627 62f'],
    ['gift guide title', defaultWidgetSettings('giftGuide').title.ar, '645 627 630 627 20 62a 641 639 644 20 647 62f 627 64a 627 643'],
    ['gift guide empty', defaultWidgetSettings('giftGuide').emptyText.ar, '623 631 633 644 20 647 62f 64a 629 20 648 634 627 647 62f 20 645 627 630 627 20 62a 641 639 644 21'],
  ])('Arabic %s', (_name, text, expected) => {
    expect(codePoints(text)).toBe(expected);
  });

  it('has the English defaults and an empty unit label', () => {
    const alerts = defaultWidgetSettings('alerts');
    const goal = defaultWidgetSettings('goal');
    expect(Object.values(alerts.templates).map((t) => t.en)).toEqual([
      '{name} sent {gift} x{count}',
      '{name} followed!',
      '{name} sent {count} likes',
      '{name} shared the LIVE',
      '{name} subscribed!',
    ]);
    expect([goal.title.en, goal.celebrate.en, goal.unitLabel]).toEqual(['Follower goal', 'Goal reached!', { en: '', ar: '' }]);
    expect([defaultWidgetSettings('giftGuide').emptyText.en, defaultWidgetSettings('countdown').finished.en]).toEqual(['Send a gift and see what it does!', 'Time!']);
  });
});

describe('bilingualDisplay', () => {
  it.each<[string, { en?: string; ar?: string } | null, 'ltr' | 'rtl', string]>([
    ['English first left to right', { en: 'Hi', ar: 'مرحبا' }, 'ltr', 'Hi'],
    ['Arabic first right to left', { en: 'Hi', ar: 'مرحبا' }, 'rtl', 'مرحبا'],
    ['the other language when one is empty', { en: '', ar: 'مرحبا' }, 'ltr', 'مرحبا'],
    ['English right to left without Arabic', { en: 'Hi' }, 'rtl', 'Hi'],
    ['"None" when both are empty', { en: '', ar: '' }, 'rtl', 'None'],
    ['"None" without a text', null, 'ltr', 'None'],
  ])('%s', (_name, text, dir, shown) => {
    expect(bilingualDisplay(text, dir)).toBe(shown);
  });
});
