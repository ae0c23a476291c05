"""Writes woff2 fonts again, smaller, without changing what they draw.

    reencode-fonts.py <font.woff2>...     (each file is rewritten in place)

Each font is encoded again with the advance-width table transformed (woff2
rebuilds it exactly) and without the glyph-name list of its post table
(post format 3, as web fonts are commonly served: the names are labels for
font editors, and no text layout reads them). The written font is then decoded
and compared with the original, table by table: glyph outlines, glyph order,
character map, advance widths, layout tables and every other table must be
byte for byte the same; post keeps its metrics (underline, italic angle, fixed
pitch) and head differs at most in its whole-font checksum. Any other
difference stops with an error naming the font and the table. A font that
would not get smaller is left as it was. Prints the bytes before and after.
"""
import io
import os
import sys
from concurrent.futures import ProcessPoolExecutor

from fontTools.ttLib import TTFont
from fontTools.ttLib.woff2 import WOFF2FlavorData

# head bytes 8..11: checkSumAdjustment, which covers the whole font.
HEAD_CHECKSUM = slice(8, 12)
# post bytes 4..31: italic angle, underline position and thickness, fixed
# pitch, memory hints (bytes 0..3 are the format, which changes to 3).
POST_METRICS = slice(4, 32)


def reencoded(data):
    """The font's bytes written again: hmtx transformed, no glyph names."""
    font = TTFont(io.BytesIO(data), recalcTimestamp=False)
    font.flavor = "woff2"
    font.flavorData = WOFF2FlavorData(transformedTables={"glyf", "loca", "hmtx"})
    font["post"].formatType = 3.0
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def decoded_tables(data):
    """Tag -> the table's decoded bytes (woff2 transforms undone)."""
    font = TTFont(io.BytesIO(data), lazy=True)
    return {tag: font.reader[tag] for tag in font.reader.keys()}


def differences(before, after):
    """The tags whose decoded bytes differ beyond what the re-encoding may change."""
    old, new = decoded_tables(before), decoded_tables(after)
    found = sorted(set(old) ^ set(new))
    for tag in sorted(set(old) & set(new)):
        a, b = old[tag], new[tag]
        if tag == "head":
            same = len(a) == len(b) and a[: HEAD_CHECKSUM.start] == b[: HEAD_CHECKSUM.start] and (
                a[HEAD_CHECKSUM.stop :] == b[HEAD_CHECKSUM.stop :]
            )
        elif tag == "post":
            same = a[POST_METRICS] == b[POST_METRICS]
        else:
            same = a == b
        if not same:
            found.append(tag)
    return found


def rewrite(path):
    """Re-encodes one file in place; answers (bytes before, bytes after, tags changed)."""
    with open(path, "rb") as f:
        before = f.read()
    after = reencoded(before)
    changed = differences(before, after)
    if changed or len(after) >= len(before):
        return len(before), len(before), changed
    with open(path, "wb") as f:
        f.write(after)
    return len(before), len(after), changed


def main(paths):
    # Three workers at most: the build shares the machine.
    with ProcessPoolExecutor(max_workers=min(3, os.cpu_count() or 1)) as pool:
        results = list(pool.map(rewrite, paths))
    for path, (_, _, changed) in zip(paths, results):
        if changed:
            sys.exit(f"re-encoding {os.path.basename(path)} changed: {', '.join(changed)}")
    before = sum(r[0] for r in results)
    after = sum(r[1] for r in results)
    print(f"text fonts: {len(paths)} files, {before} -> {after} bytes")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
