import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PYTHON } from '../../scripts/python.mjs';

// The build writes the text fonts again smaller (scripts/reencode-fonts.py) and
// stops when anything that draws text changed. Each row re-encodes a shipped
// font, then alters the result as a faulty encoder would, and reads which
// tables the script's comparison reports.
const script = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'scripts', 'reencode-fonts.py');
const font = createRequire(import.meta.url).resolve('@fontsource/archivo/files/archivo-latin-ext-400-normal.woff2');

const DRIVER = `
import importlib.util, io, json, sys
from fontTools.ttLib import TTFont
spec = importlib.util.spec_from_file_location("reencode", sys.argv[1])
reencode = importlib.util.module_from_spec(spec)
spec.loader.exec_module(reencode)
before = open(sys.argv[2], "rb").read()
after = reencode.reencoded(before)
if sys.argv[3]:
    f = TTFont(io.BytesIO(after), recalcBBoxes=False, recalcTimestamp=False)
    glyph = f.getGlyphOrder()[5]
    exec(sys.argv[3])
    out = io.BytesIO()
    f.save(out)
    after = out.getvalue()
names = TTFont(io.BytesIO(after))["post"].formatType
print(json.dumps({"changed": reencode.differences(before, after), "smaller": len(after) < len(before), "post": names}))
`;

function run(alter: string): { changed: string[]; smaller: boolean; post: number } {
  return JSON.parse(execFileSync(PYTHON, ['-c', DRIVER, script, font, alter], { encoding: 'utf8' }));
}

// Each row starts Python and re-encodes a whole font: seconds on a busy machine.
const FONT_RUN_MS = 60_000;

describe('re-encoding the text fonts', () => {
  it('is smaller, drops only the glyph names and passes its own comparison', () => {
    expect(run('')).toEqual({ changed: [], smaller: true, post: 3 });
  }, FONT_RUN_MS);

  it.each([
    ['an advance width', "w, lsb = f['hmtx'][glyph]; f['hmtx'][glyph] = (w + 1, lsb)", ['hmtx']],
    ['a point of an outline', "g = f['glyf'][glyph]; g.coordinates[0] = (g.coordinates[0][0] + 1, g.coordinates[0][1])", ['glyf']],
    ['a character of the map', "t = f['cmap'].getcmap(3, 1); del t.cmap[min(t.cmap)]", ['cmap']],
    ['a kerning or layout table', "f['GPOS'].table.LookupList.Lookup.pop()", ['GPOS']],
    ['the underline position', "f['post'].underlinePosition += 1", ['post']],
    ['the font revision', "f['head'].fontRevision += 1", ['head']],
  ])('stops when %s changes', (_, alter, expected) => {
    expect(run(alter).changed).toEqual(expected);
  }, FONT_RUN_MS);
});
