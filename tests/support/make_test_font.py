#!/usr/bin/python3
"""Writes small test fonts.

    make_test_font.py OUT FAMILY [FAMILY...]
    make_test_font.py --batch < LINES       (each line: OUT<TAB>FAMILY[<TAB>FAMILY...])
    make_test_font.py --names OUT < RECORDS (each line: PLATFORM ENCODING LANGUAGE NAMEID HEX)

One family gives a TrueType file (WOFF or WOFF2 when OUT ends so), several give a collection
with one face per family.
Every face maps space to an empty glyph and the ASCII letters and digits to filled boxes,
so text drawn in a test font is easy to tell from text drawn in any other font. A family
written "FAMILY|Bold" gives a bold face whose boxes are half as wide again, so that it is
told from the regular face of the family; "FAMILY|Kana" a regular face that also maps the
hiragana letters to boxes a full em wide, so that a font lacking them is seen to fall back.
"FAMILY|STYLE|RANGES" (STYLE empty, Bold or Kana) also maps the code points of RANGES
("0400-045F+0E01-0E3A", hexadecimal) to one more box, so that the face covers the languages
of those characters.
--names writes one regular face whose name table holds just the records given, each name's
bytes in hexadecimal as they stand in the table (any encoding, valid or not).
"""

import string
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection

UNITS_PER_EM = 1000
ADVANCE = 600
BOXED = string.ascii_letters + string.digits
KANA = "".join(chr(c) for c in range(0x3041, 0x3097))


def box_glyph(width, top):
    pen = TTGlyphPen(None)
    if width > 0:
        pen.moveTo((50, 0))
        pen.lineTo((50, top))
        pen.lineTo((50 + width, top))
        pen.lineTo((50 + width, 0))
        pen.closePath()
    return pen.glyph()


def code_points(ranges):
    points = []
    for part in filter(None, ranges.split("+")):
        first, _, last = part.partition("-")
        points.extend(range(int(first, 16), int(last or first, 16) + 1))
    return points


def build_face(face):
    family, _, rest = face.partition("|")
    style, _, ranges = rest.partition("|")
    bold = style == "Bold"
    advance = ADVANCE * 3 // 2 if bold else ADVANCE
    kana = KANA if style == "Kana" else ""
    order = [".notdef", "space"] + ["g%02x" % ord(c) for c in BOXED + kana]
    cmap = {ord(" "): "space"}
    cmap.update({ord(c): "g%02x" % ord(c) for c in BOXED + kana})
    glyphs = {".notdef": box_glyph(advance - 100, 700), "space": box_glyph(0, 0)}
    glyphs.update({"g%02x" % ord(c): box_glyph(advance - 100, 700) for c in BOXED})
    glyphs.update({"g%02x" % ord(c): box_glyph(UNITS_PER_EM - 100, 700) for c in kana})
    extra = [point for point in code_points(ranges) if point not in cmap]
    if extra:
        order.append("extra")
        glyphs["extra"] = box_glyph(advance - 100, 500)
        cmap.update({point: "extra" for point in extra})
    advances = {name: (advance, 50) for name in order}
    advances.update({"g%02x" % ord(c): (UNITS_PER_EM, 50) for c in kana})

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(advances)
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    ps_name = "".join(c for c in family if c.isascii() and c.isalnum()) or "TestFont"
    style_name = "Bold" if bold else "Regular"
    fb.setupNameTable({"familyName": family, "styleName": style_name,
                       "psName": ps_name + "-" + style_name})
    weight = {"usWeightClass": 700, "fsSelection": 0x20} if bold else {}
    fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200,
                achVendID="GDTF", **weight)
    if bold:
        fb.font["head"].macStyle = 1
    fb.setupPost()
    return fb.font


def write_font(out, families):
    faces = [build_face(family) for family in families]
    if len(faces) == 1:
        if out.endswith((".woff", ".woff2")):
            faces[0].flavor = out.rpartition(".")[2]
        faces[0].save(out)
    else:
        collection = TTCollection()
        collection.fonts = faces
        collection.save(out)


def write_named_font(out, lines):
    from fontTools.ttLib.tables._n_a_m_e import NameRecord

    font = build_face("Named")
    table = font["name"]
    table.names = []
    for line in lines:
        fields = line.split()
        if len(fields) < 4:
            continue
        record = NameRecord()
        record.platformID, record.platEncID, record.langID, record.nameID = (
            int(field, 0) for field in fields[:4])
        record.string = bytes.fromhex(fields[4] if len(fields) > 4 else "")
        table.names.append(record)
    font.save(out)


def main(argv):
    if len(argv) == 3 and argv[1] == "--names":
        write_named_font(argv[2], sys.stdin)
        return 0
    if argv[1:] == ["--batch"]:
        for line in sys.stdin:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 2:
                write_font(fields[0], fields[1:])
        return 0
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    write_font(argv[1], argv[2:])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
