// The built-in block list of the voice: words and phrases it never reads aloud.
// Lower case; profanity, slurs, self-harm incitement and spam bait.
export const DEFAULT_BLOCK_WORDS: readonly string[] = Object.freeze([
  // Profanity and insults
  'fuck', 'fucker', 'fuckers', 'fucking', 'fucked', 'fuckface', 'fuckhead', 'motherfucker',
  'motherfuckers', 'mofo', 'shit', 'shits', 'shitty', 'shithead', 'shitface', 'bullshit',
  'horseshit', 'dipshit', 'asshole', 'assholes', 'arsehole', 'jackass', 'dumbass', 'fatass',
  'bitch', 'bitches', 'bitchy', 'sonofabitch', 'bastard', 'bastards', 'dick', 'dickhead',
  'dicks', 'cock', 'cocks', 'cocksucker', 'cunt', 'cunts', 'twat', 'wanker', 'wank',
  'prick', 'pricks', 'pussy', 'slut', 'sluts', 'slutty', 'whore', 'whores', 'skank',
  'bollocks', 'bugger', 'crap', 'piss', 'pissoff', 'douche', 'douchebag', 'scumbag',
  'numbnuts', 'retard', 'retarded', 'moron', 'imbecile', 'cretin', 'idiot', 'loser',
  'stfu', 'gtfo', 'wtf', 'fck', 'fuk', 'fuq', 'sh1t', 'b1tch', 'biatch', 'azz',
  // Sexual content
  'tits', 'titties', 'boobs', 'porn', 'porno', 'nudes', 'horny', 'blowjob', 'handjob',
  'dildo', 'cum', 'jizz', 'orgasm', 'milf', 'penis', 'vagina', 'boner', 'anal', 'rimjob',
  'clit', 'thot', 'hentai', 'xxx', 'onlyfans', 'camgirl', 'hooker', 'pimp', 'fap', 'nsfw',
  // Slurs and hate
  'nigger', 'nigga', 'niggas', 'faggot', 'fag', 'fags', 'dyke', 'tranny', 'shemale',
  'spic', 'chink', 'kike', 'wetback', 'gook', 'raghead', 'towelhead', 'coon', 'paki',
  'beaner', 'spaz', 'nazi', 'kkk', 'pedo', 'pedophile', 'paedo', 'rapist', 'rape',
  'molester', 'incest',
  // Self-harm incitement
  'kys', 'kms', 'suicide', 'selfharm',
  // Spam bait
  'scam', 'scammer', 'spam', 'f4f', 'l4l', 'sub4sub', 'follow4follow', 'dm4promo',
  'freecoins', 'freegifts', 'giveaway', 'telegram', 'whatsapp', 'casino', 'viagra',
  // Phrases
  'kill yourself', 'kill urself', 'go die', 'you should die', 'end your life',
  'cut yourself', 'hang yourself', 'drink bleach', 'jump off a bridge', 'nobody loves you',
  'no one likes you', 'piece of shit', 'son of a bitch', 'go to hell', 'fuck you', 'fuck off',
  'screw you', 'suck my dick', 'eat shit', 'shut the fuck up', 'free coins', 'free gifts',
  'free followers', 'follow for follow', 'like for like', 'sub for sub', 'check my profile',
  'link in bio', 'dm me', 'click the link', 'send me money', 'cash app', 'gift card',
  'buy followers', 'make money fast',
]);
