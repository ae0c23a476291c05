"""Subsets the icon font to the icons the page names.

    subset-icon-font.py <font.woff2> <out.woff2> <candidate-name>...

Keeps the ligatures whose names are among the candidates (with the letters
that spell them), drops every other icon, and checks that the written font
still spells each kept name. Prints the kept names, one a line, and how
many were kept (on the error stream).
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def ligature_tables(font):
    """Every ligature substitution table of the font's GSUB."""
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            if table.LookupType == 7:
                table = table.ExtSubTable
            if table.LookupType == 4:
                yield table


def ligature_names(font):
    """Icon name -> glyph, read from the ligature tables."""
    letters = {glyph: chr(code) for code, glyph in font.getBestCmap().items()}
    names = {}
    for table in ligature_tables(font):
        for first, ligatures in table.ligatures.items():
            for ligature in ligatures:
                parts = [first] + list(ligature.Component)
                if all(part in letters for part in parts):
                    names["".join(letters[part] for part in parts)] = ligature.LigGlyph
    return names


def main(source, target, candidates):
    font = TTFont(source)
    names = ligature_names(font)
    wanted = sorted(set(candidates) & names.keys())
    keep = {names[name] for name in wanted}
    for table in ligature_tables(font):
        table.ligatures = {
            first: kept
            for first, ligatures in table.ligatures.items()
            if (kept := [ligature for ligature in ligatures if ligature.LigGlyph in keep])
        }
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(set("".join(wanted)))), glyphs=sorted(keep))
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(target)

    written = ligature_names(TTFont(target))
    missing = [name for name in wanted if name not in written]
    if missing:
        sys.exit("the icon subset lost: " + ", ".join(missing))
    for name in wanted:
        print(name)
    print(f"icon font {target.rsplit('/', 1)[-1]}: {len(wanted)} icons kept", file=sys.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
