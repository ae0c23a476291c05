import { parseAssistantReply } from './assistant';

describe('parseAssistantReply', () => {
  it.each([
    {
      name: 'ACTIONS with redeem and an unknown name: the text alone, both names kept for the caller to filter',
      content: 'You can redeem a boost now.\n[[ACTIONS]]["redeem", "fly_away", " ", 3][[/ACTIONS]]',
      reply: { text: 'You can redeem a boost now.', guide: [], actions: ['redeem', 'fly_away'], stats: null },
    },
    {
      name: 'an action named twice gives one button',
      content: 'Go.\n[[ACTIONS]]["redeem", " redeem ", "open_appeal", "redeem"][[/ACTIONS]]',
      reply: { text: 'Go.', guide: [], actions: ['redeem', 'open_appeal'], stats: null },
    },
    {
      name: 'STATS with the points as text and coins as a number',
      content: 'Here is where you stand.\n\n[[STATS]]{"zp": "120", "coins": 5}[[/STATS]]',
      reply: { text: 'Here is where you stand.', guide: [], actions: [], stats: { points: 120, coins: 5, diamonds: null } },
    },
    {
      name: 'a block with invalid JSON is removed and adds nothing',
      content: 'Before [[GUIDE]]{not json[[/GUIDE]] after',
      reply: { text: 'Before  after', guide: [], actions: [], stats: null },
    },
    {
      name: 'a stray opening marker is removed',
      content: 'Try the rewards tab. [[GUIDE]] and more',
      reply: { text: 'Try the rewards tab.  and more', guide: [], actions: [], stats: null },
    },
    {
      name: 'three line breaks or more become two',
      content: 'One\n\n\nTwo\n\n\n\n\nThree\nFour',
      reply: { text: 'One\n\nTwo\n\nThree\nFour', guide: [], actions: [], stats: null },
    },
    {
      name: 'GUIDE keeps the tips whose target and tip are both texts',
      content: '[[GUIDE]][{"target": "rewards", "tip": "Redeem before Friday."}, {"target": 1, "tip": "x"}, {"tip": "y"}, "z"][[/GUIDE]]\nDone.',
      reply: { text: 'Done.', guide: [{ target: 'rewards', tip: 'Redeem before Friday.' }], actions: [], stats: null },
    },
    {
      name: 'STATS as a list is no stats; a block left between two complete ones goes too',
      content: 'A[[STATS]][1,2][[/STATS]]B[[ACTIONS]]["redeem"][[/ACTIONS]]C[[/GUIDE]]',
      reply: { text: 'ABC', guide: [], actions: ['redeem'], stats: null },
    },
    {
      name: 'every complete block of a name is removed, the first one read',
      content: '[[ACTIONS]]["redeem"][[/ACTIONS]]x[[ACTIONS]]["open_appeal"][[/ACTIONS]]',
      reply: { text: 'x', guide: [], actions: ['redeem'], stats: null },
    },
  ])('$name', ({ content, reply }) => {
    expect(parseAssistantReply(content)).toEqual(reply);
  });
});
