// What the renderer's tests share: real fonts of the system's packages, some of them also in
// the test's own fontconfig configuration (so they are the system's fonts that fallback and
// family look-ups find), generated fonts, and the font files of every format in the work folder.
#pragma once

#include <QImage>
#include <string>

namespace glyphdeck::test {

inline const std::string kNotoSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
inline const std::string kNotoSansArabic =
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
inline const std::string kNotoSansDevanagari =
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf";
inline const std::string kIpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
// Black and white emoji among much else.
inline const std::string kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::string kNotoColorEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
inline const std::string kInterVariable = "/usr/share/fonts/truetype/inter-vf/Inter.var.ttf";
inline const std::string kUrwType1 = "/usr/share/fonts/type1/urw-base35/C059-Roman.t1";

// A family of the test's system fonts (regular; TestFonts.h), whose bold face is only a file.
inline const std::string kSameFamily = "Glyph Same";
// A family that the test's fontconfig configuration has rendered for the subpixels of an RGB
// screen; the file is SubpixelFile().
inline const std::string kSubpixelFamily = "Glyph Subpixel";

// Where the fonts of every format are (make_format_fonts.py), and a regular and a bold file
// of kSameFamily: same.ttf is in the system's folder, same-bold.ttf in the work folder.
std::string FormatFont(const std::string& name);
std::string SameBoldFile();
std::string SubpixelFile();

// The number of pixels with any ink, of those with more red or blue than the others, and of
// those of any strong colour (not black, grey or white).
struct TInk {
  int Pixels = 0;
  int Red = 0;
  int Blue = 0;
  int Coloured = 0;
};
TInk InkOf(const QImage& image);

}  // namespace glyphdeck::test
