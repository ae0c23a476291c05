// A name from the catalogue, a server or the user inside one of our translated sentences
// must keep its own direction: an English game name at the start of an Arabic toast would
// otherwise turn the whole line left-to-right. The name travels in the message string
// between Unicode's isolate marks, and the line is drawn with each marked run in a <bdi>.

const FIRST_STRONG_ISOLATE = '\u2068';
const POP_DIRECTIONAL_ISOLATE = '\u2069';

// The embeddings, overrides and isolates (U+202A-U+202E, U+2066-U+2069). Inside a text from
// outside they would turn our own text around it ("\u202Egnp.exe" draws as "exe.png"), or
// end its isolation early; on screen such a text is drawn without them.
const BIDI_CONTROLS = /[\u202A-\u202E\u2066-\u2069]/g;

/** A text from outside as it is drawn: without bidi controls (the stored text keeps them). */
export const withoutBidiControls = (text: string): string => text.replace(BIDI_CONTROLS, '');

/** `text` marked to keep its own direction wherever the message puts it; its own bidi controls are dropped. */
export function isolated(text: string): string {
  return `${FIRST_STRONG_ISOLATE}${withoutBidiControls(text)}${POP_DIRECTIONAL_ISOLATE}`;
}

/** One run of a message: its text, and whether it was marked with `isolated`. */
export interface TextRun {
  text: string;
  isolated: boolean;
}

/** The runs of a message, in order; empty runs are left out and an unclosed mark runs to the end. */
export function textRuns(message: string): TextRun[] {
  const runs: TextRun[] = [];
  let rest = message;
  while (rest !== '') {
    const open = rest.indexOf(FIRST_STRONG_ISOLATE);
    if (open === -1) {
      runs.push({ text: rest, isolated: false });
      break;
    }
    if (open > 0) runs.push({ text: rest.slice(0, open), isolated: false });
    const close = rest.indexOf(POP_DIRECTIONAL_ISOLATE, open + 1);
    const end = close === -1 ? rest.length : close;
    if (end > open + 1) runs.push({ text: rest.slice(open + 1, end), isolated: true });
    rest = close === -1 ? '' : rest.slice(close + 1);
  }
  return runs;
}
