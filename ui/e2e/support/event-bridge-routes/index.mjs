// The fake event bridge's routes, one file per area of the page. A new area adds its
// own file (see overlay.mjs for the shape) and one line here.
import * as overlay from './overlay.mjs';
import * as voice from './voice.mjs';
import * as media from './media.mjs';
import * as streams from './streams.mjs';
import * as reliability from './reliability.mjs';
import * as rehearsal from './rehearsal.mjs';

export const AREAS = [overlay, voice, media, streams, reliability, rehearsal];
