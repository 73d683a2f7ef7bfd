#!/usr/bin/python3
"""Writes one small font file of each format the sample renderer draws, into OUT:

    make_format_fonts.py OUT TYPE1_PFA

cff.otf (OpenType CFF), cff2.otf (OpenType CFF2), colr.ttf (COLR layers in two colours),
sbix.ttf (a strike of PNG bitmaps: a red "A"),
plain.woff and plain.woff2 (a TrueType face wrapped), box.fnt and box.fon (a Windows bitmap
font, bare and as a resource of an executable),
type1.pfa and type1.pfb (the given Type 1 font as it is and in binary form). Every outline
face maps "A" to a filled box, so a drawn "A" shows whether the face was used.
"""

import struct
import sys
import zlib

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.t1Lib import T1Font
from fontTools.ttLib import newTable
from fontTools.ttLib.tables.sbixGlyph import Glyph as SbixGlyph
from fontTools.ttLib.tables.sbixStrike import Strike as SbixStrike

ORDER = [".notdef", "space", "A", "B"]
CMAP = {0x20: "space", 0x41: "A", 0x42: "B"}


def draw_box(pen, width):
    if width:
        pen.moveTo((50, 0))
        pen.lineTo((50, 700))
        pen.lineTo((50 + width, 700))
        pen.lineTo((50 + width, 0))
        pen.closePath()


def finish(fb, family, order=ORDER):
    fb.setupHorizontalMetrics({name: (600, 50) for name in order})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    fb.setupPost()


def charstrings(cff2):
    made = {}
    for name in ORDER:
        pen = T2CharStringPen(None if cff2 else 600, None, CFF2=cff2)
        draw_box(pen, 0 if name == "space" else 500)
        made[name] = pen.getCharString()
    return made


def cff_font(out, cff2):
    fb = FontBuilder(1000, isTTF=False)
    fb.setupGlyphOrder(ORDER)
    fb.setupCharacterMap(CMAP)
    family = "Glyph Cff Two" if cff2 else "Glyph Cff"
    if cff2:
        fb.setupCFF2(charstrings(True))
    else:
        fb.setupCFF("GlyphCff", {"FullName": family}, charstrings(False), {})
    finish(fb, family)
    fb.save(out)


def truetype_font(family, colour=False):
    fb = FontBuilder(1000, isTTF=True)
    order = ORDER + (["A.red", "A.blue"] if colour else [])
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(CMAP)
    glyphs = {}
    for name in order:
        pen = TTGlyphPen(None)
        draw_box(pen, 0 if name == "space" else 500)
        glyphs[name] = pen.glyph()
    fb.setupGlyf(glyphs)
    finish(fb, family, order)
    if colour:
        fb.setupCOLR({"A": [("A.red", 0), ("A.blue", 1)]})
        fb.setupCPAL([[(1.0, 0.0, 0.0, 1.0), (0.0, 0.0, 1.0, 1.0)]])
    return fb.font


def red_png(side):
    """A PNG of side by side opaque red pixels."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = b"".join(b"\0" + b"\xff\x00\x00\xff" * side for _ in range(side))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def add_sbix(font):
    """One strike of 32 pixels whose "A" is a red square."""
    sbix = newTable("sbix")
    strike = SbixStrike(ppem=32, resolution=72)
    strike.glyphs["A"] = SbixGlyph(glyphName="A", graphicType="png ", imageData=red_png(24))
    sbix.strikes[32] = strike
    font["sbix"] = sbix


def fnt_bytes():
    """A Windows 3 raster font (version 2): printable ASCII, each glyph a box 8 by 16."""
    first, last, height = 0x20, 0x7E, 16
    count = last - first + 1
    header_size = 118
    table_size = (count + 1) * 4
    bitmaps_at = header_size + table_size
    bitmaps = b""
    table = b""
    for code in range(first, last + 2):
        table += struct.pack("<HH", 8, bitmaps_at + len(bitmaps))
        ink = 0x00 if code in (0x20, last + 1) else 0x7E
        bitmaps += bytes([0x00, 0x00] + [ink] * (height - 4) + [0x00, 0x00])
    face_at = bitmaps_at + len(bitmaps)
    face = b"Glyph Fnt\0"
    size = face_at + len(face)
    header = struct.pack(
        "<HI60sHHHHHHHBBBHBHHBHHBBBBHIIII",
        0x0200, size, b"test".ljust(60, b"\0"), 0, 12, 96, 96, 13, 0, 0, 0, 0, 0, 400, 0, 0,
        height, 0x21, 8, 8, first, last, 0x3F - first, 0x20 - first, 2, 0, face_at, 0, 0)
    header += b"\0"  # dfReserved
    assert len(header) == header_size, len(header)
    return header + table + bitmaps + face


def fon_bytes(fnt):
    """The raster font as the one FONT resource of a 16-bit Windows executable (NE)."""
    shift = 4
    ne_at, resources_at = 0x40, 0x80
    fnt_at = 0x100
    resources = struct.pack("<HHHI", shift, 0x8008, 1, 0)
    resources += struct.pack("<HHHHHH", fnt_at >> shift, (len(fnt) + 15) >> shift, 0x1C30,
                             0x8001, 0, 0)
    resources += struct.pack("<H", 0)
    mz = b"MZ" + bytes(0x3A) + struct.pack("<I", ne_at)
    ne = bytearray(64)
    ne[0:2] = b"NE"
    struct.pack_into("<HH", ne, 0x24, resources_at - ne_at,
                     resources_at - ne_at + len(resources))
    head = mz + bytes(ne) + resources
    return head + bytes(fnt_at - len(head)) + fnt


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    out, pfa = argv[1], argv[2]
    cff_font(out + "/cff.otf", False)
    cff_font(out + "/cff2.otf", True)
    truetype_font("Glyph Colour", colour=True).save(out + "/colr.ttf")
    bitmaps = truetype_font("Glyph Sbix")
    add_sbix(bitmaps)
    bitmaps.save(out + "/sbix.ttf")
    for flavor in ("woff", "woff2"):
        font = truetype_font("Glyph Wrapped")
        font.flavor = flavor
        font.save(out + "/plain." + flavor)
    fnt = fnt_bytes()
    with open(out + "/box.fnt", "wb") as f:
        f.write(fnt)
    with open(out + "/box.fon", "wb") as f:
        f.write(fon_bytes(fnt))
    type1 = T1Font(pfa)
    type1.saveAs(out + "/type1.pfa", "PFA")
    type1.saveAs(out + "/type1.pfb", "PFB")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
