#!/usr/bin/python3
"""Writes COUNT small fonts into FOLDER, one family each ("Glyph System 00000" and on).

    make_system_fonts.py FOLDER COUNT

One face is built with the test font generator; every other file is that face with the
digits of its names replaced and the checksums made right again, which takes a fraction of
a millisecond instead of the milliseconds that building a face takes.
"""

import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from make_test_font import build_face  # noqa: E402

PLACEHOLDER = "00000"  # as many digits as every count needs, so that every name differs


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


class Template:
    """The face's bytes, with where its table directory, name table and head table lie."""

    def __init__(self, family):
        path = "/dev/shm" if os.path.isdir("/dev/shm") else "/tmp"
        path = os.path.join(path, "glyphdeck-system-font-%d.ttf" % os.getpid())
        build_face(family).save(path)
        with open(path, "rb") as f:
            self.data = bytearray(f.read())
        os.unlink(path)
        tables = struct.unpack(">H", self.data[4:6])[0]
        self.records = {}
        for i in range(tables):
            at = 12 + 16 * i
            tag = bytes(self.data[at:at + 4])
            _, offset, length = struct.unpack(">III", self.data[at + 4:at + 16])
            self.records[tag] = (at, offset, length)
        _, offset, length = self.records[b"name"]
        name = bytes(self.data[offset:offset + length])
        # The digits appear in the names as ASCII (Macintosh records, the PostScript name)
        # and as UTF-16BE (Windows records).
        self.digits = [offset + i for i in find_all(name, PLACEHOLDER.encode("ascii"))]
        self.wide_digits = [offset + i for i in find_all(name, PLACEHOLDER.encode("utf-16-be"))]

    def font(self, number):
        data = bytearray(self.data)
        width = len(PLACEHOLDER)
        text = "%0*d" % (width, number)
        for at in self.digits:
            data[at:at + width] = text.encode("ascii")
        for at in self.wide_digits:
            data[at:at + 2 * width] = text.encode("utf-16-be")
        at, offset, length = self.records[b"name"]
        data[at + 4:at + 8] = struct.pack(">I", checksum(bytes(data[offset:offset + length])))
        _, head, _ = self.records[b"head"]
        data[head + 8:head + 12] = b"\0\0\0\0"
        data[head + 8:head + 12] = struct.pack(">I", (0xB1B0AFBA - checksum(bytes(data))) & 0xFFFFFFFF)
        return bytes(data)


def find_all(data, part):
    found, at = [], data.find(part)
    while at >= 0:
        found.append(at)
        at = data.find(part, at + len(part))
    return found


def folder_and_count(argv, usage):
    """The FOLDER and COUNT of a generator's command line, or None once the usage is told."""
    if len(argv) != 3:
        sys.stderr.write(usage)
        return None
    folder, count = argv[1], int(argv[2])
    if not 0 <= count < 10 ** len(PLACEHOLDER):
        sys.stderr.write("COUNT is 0 to %d\n" % (10 ** len(PLACEHOLDER) - 1))
        return None
    return folder, count


def main(argv):
    arguments = folder_and_count(argv, __doc__)
    if arguments is None:
        return 2
    folder, count = arguments
    template = Template("Glyph System " + PLACEHOLDER)
    os.makedirs(folder, exist_ok=True)
    for number in range(count):
        with open(os.path.join(folder, "system-%05d.ttf" % number), "wb") as f:
            f.write(template.font(number))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
