#!/usr/bin/python3
"""Writes COUNT small fonts into FOLDER that cover different languages, one family each.

    make_coverage_fonts.py FOLDER COUNT

The files take turns among character sets (Latin, Western and Central European, Vietnamese,
Cyrillic, Greek, Hebrew, Arabic, Thai, Devanagari, Japanese, Korean), so that their languages
differ as a designer's folder of fonts does. Each set's face is built once and copied with the
digits of its names replaced (make_system_fonts.py's template).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_system_fonts import PLACEHOLDER, Template, folder_and_count  # noqa: E402

CHARACTER_SETS = {
    "Latin": "",
    "European": "00A0-017F",
    "Vietnamese": "00A0-01B0+0300-0323+1EA0-1EF9",
    "Cyrillic": "0400-045F+0490-04FF",
    "Greek": "0370-03FF",
    "Hebrew": "05B0-05F4",
    "Arabic": "0600-06FF",
    "Thai": "0E01-0E3A+0E3F-0E5B",
    "Devanagari": "0900-097F",
    "Japanese": "3000-30FF+4E00-9FFF+FF00-FFEF",
    "Korean": "1100-11FF+3130-318F+AC00-D7A3",
}


def main(argv):
    arguments = folder_and_count(argv, __doc__)
    if arguments is None:
        return 2
    folder, count = arguments
    templates = [(name.lower(), Template("Coverage %s %s||%s" % (name, PLACEHOLDER, ranges)))
                 for name, ranges in CHARACTER_SETS.items()]
    os.makedirs(folder, exist_ok=True)
    for number in range(count):
        name, template = templates[number % len(templates)]
        with open(os.path.join(folder, "%04d-%s.ttf" % (number, name)), "wb") as f:
            f.write(template.font(number))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
