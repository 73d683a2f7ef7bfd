/*
 * Turns a text into glyph runs placed from left to right. ShapeLine walks each direction and
 * script run by character, asks TLineFaces which face draws it, and has ShapeRun shape a piece
 * whenever that face changes. Pieces are then put in visual order and given their x from the width
 * so far.
 */
#include "ShapedLine.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "Faces.h"
#include "FallbackFaces.h"

namespace glyphdeck::render {
namespace {

// Marks, joiners and variation selectors are drawn in the face of the character before them.
bool FollowsPrevious(char32_t character) {
  // U+200D is a format character and U+FE0F a non-spacing mark, so an emoji sequence joined by
  // them isn't cut at either one.
  switch (u_charType(static_cast<UChar32>(character))) {
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
    case U_FORMAT_CHAR:
      return true;
    default:
      return false;
  }
}

// The faces of one line: the font's own where it has the character, else a fallback face
// that has it, else the font's own (which draws its missing glyph).
class TLineFaces {
 public:
  TLineFaces(std::shared_ptr<TFace> face, const TSampleFont& font)
      : FFace(std::move(face)), FFont(font) {}

  // The reference stays good while the line is shaped: it is to FFace or to an element of an
  // unordered_map, which doesn't move when the map grows.
  const std::shared_ptr<TFace>& For(char32_t character) {
    if (FFace->HasCharacter(character))
      return FFace;
    auto found = FChosen.find(character);
    // The font's own face is stored too when no fallback serves, so a repeated missing character
    // doesn't search again.
    if (found == FChosen.end())
      found = FChosen.emplace(character, Fallback(character)).first;
    return found->second;
  }

 private:
  std::shared_ptr<TFace> Fallback(char32_t character) {
    const TFallbackFace& fallback = FallbackFaceFor(character, FFont.Language);
    if (fallback.Path.empty())
      return FFace;
    // Many characters come from one fallback face, mostly one after another.
    if (FLastOpened != FOpened.end() && FLastOpened->first.first == fallback.Path &&
        FLastOpened->first.second == fallback.Index) {
      return Having(FLastOpened->second, character);
    }
    auto opened = FOpened.find({fallback.Path, fallback.Index});
    if (opened == FOpened.end()) {
      QString reason;
      // A file that doesn't open is kept as a null face, so it is tried once per line; Having then
      // gives the font's own face instead.
      opened = FOpened
                   .emplace(std::make_pair(fallback.Path, fallback.Index),
                            FaceOfFile(TFontFileRef::FromPath(fallback.Path), fallback.Index,
                                       FFont.PixelSize, {}, reason))
                   .first;
    }
    FLastOpened = opened;
    return Having(opened->second, character);
  }

  const std::shared_ptr<TFace>& Having(const std::shared_ptr<TFace>& face, char32_t character) {
    return face && face->HasCharacter(character) ? face : FFace;
  }

  std::shared_ptr<TFace> FFace;
  const TSampleFont& FFont;
  std::unordered_map<char32_t, std::shared_ptr<TFace>> FChosen;
  std::map<std::pair<std::string, int>, std::shared_ptr<TFace>> FOpened;
  // end() stands for no face opened yet. Inserting into a std::map invalidates no iterators, so
  // this one survives later faces. It must be declared after FOpened, which initialises it.
  decltype(FOpened)::iterator FLastOpened = FOpened.end();
};

}  // namespace

std::size_t TShapedLine::GlyphCount() const {
  std::size_t count = 0;
  for (const TGlyphRun& run : Runs)
    count += run.Glyphs.size();
  return count;
}

TShapedLine ShapeLine(const std::shared_ptr<TFace>& face, const TSampleFont& font,
                      const QString& text, TDirection direction) {
  TShapedLine line{face, text, {}, 0};
  TLineFaces faces(face, font);
  const auto* units = reinterpret_cast<const UChar*>(text.utf16());
  for (const TTextRun& run : TextRunsOf(text, 0, static_cast<int>(text.size()), direction)) {
    std::vector<TGlyphRun> pieces;
    std::shared_ptr<TFace> current;
    int pieceStart = run.Start;
    const int end = run.Start + run.Length;
    for (int i = run.Start; i < end;) {
      const int at = i;
      UChar32 character = 0;
      // Moves i past the character, by two units for a surrogate pair, which is why the loop has
      // no step of its own; at keeps where the character began.
      U16_NEXT(units, i, end, character);
      // A mark that begins a run has no face to follow and is looked up like other characters.
      if (current && FollowsPrevious(static_cast<char32_t>(character)))
        continue;
      const std::shared_ptr<TFace>& chosen = faces.For(static_cast<char32_t>(character));
      // With only the third character of "ab→c" missing from the face, and all four in one run,
      // the pieces start at 0, 2 and 3 with lengths 2, 1 and 1.
      if (current && chosen != current) {
        pieces.push_back(ShapeRun(current, text,
                                  {pieceStart, at - pieceStart, run.RightToLeft, run.Script},
                                  font.Language, font.Features));
        pieceStart = at;
      }
      current = chosen;
    }
    if (current)
      pieces.push_back(ShapeRun(current, text,
                                {pieceStart, end - pieceStart, run.RightToLeft, run.Script},
                                font.Language, font.Features));
    // Pieces were gathered in text order; in a right-to-left run the first one belongs rightmost.
    if (run.RightToLeft)
      std::reverse(pieces.begin(), pieces.end());
    for (TGlyphRun& piece : pieces) {
      piece.X = line.Width;
      line.Width += piece.Advance;
      line.Runs.push_back(std::move(piece));
    }
  }
  return line;
}

}  // namespace glyphdeck::render
