import { autoPlatform, editableLinks } from './linkPage';

const PLATFORMS = [
  { key: 'instagram', name: 'Instagram' },
  { key: 'tiktok', name: 'TikTok', auto: true },
  { key: 'youtube', name: 'YouTube', auto: true },
];

describe('the link page’s accounts', () => {
  it('the automatic platform is the first one marked so', () => {
    expect(autoPlatform(PLATFORMS)?.key).toBe('tiktok');
    expect(autoPlatform([{ key: 'x' }])).toBeNull();
  });

  it.each([
    {
      name: 'leaves out the automatic platform’s link',
      links: [{ platform: 'tiktok', account: 'lina', url: 'https://x' }, { platform: 'instagram', account: 'lina.live', url: 'https://y' }],
      auto: PLATFORMS[1],
      sent: [{ platform: 'instagram', account: 'lina.live' }],
    },
    { name: 'only the automatic link: nothing to send', links: [{ platform: 'tiktok', account: 'lina' }], auto: PLATFORMS[1], sent: [] },
    {
      name: 'without an automatic platform every link is editable; a missing account is empty',
      links: [{ platform: 'tiktok', account: 'lina' }, { platform: 'x' }],
      auto: null,
      sent: [{ platform: 'tiktok', account: 'lina' }, { platform: 'x', account: '' }],
    },
  ])('$name', ({ links, auto, sent }) => {
    expect(editableLinks(links, auto)).toEqual(sent);
  });
});
