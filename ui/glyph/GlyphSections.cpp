/*
 * Lays a face's glyphs out as one flat array of cells, with sections that point into it by first
 * cell and count. The mapped glyphs come first, in one pass that opens a section wherever the
 * block changes; the unmapped ones follow as a single last section.
 */
#include "GlyphSections.h"

#include <QCoreApplication>
#include <optional>

#include "platform/fonts/unicode/UnicodeBlocks.h"

namespace glyphdeck {

namespace {

QString BlockTitle(std::optional<std::size_t> block, std::size_t covered) {
  // Characters in a gap between two blocks form a run of their own, so this title can head several
  // sections.
  if (!block) {
    return QCoreApplication::translate("glyphdeck::TGlyphPage", "Outside every block %1")
        .arg(covered);
  }
  const TUnicodeBlock& named = UnicodeBlocks()[*block];
  return QStringLiteral("%1 %2/%3")
      .arg(QString::fromStdString(named.Name))
      .arg(covered)
      .arg(named.Size());
}

}  // namespace

TGlyphSections SectionsOf(const render::TFaceGlyphs& glyphs) {
  TGlyphSections sections;
  sections.Cells.reserve(glyphs.Mapped.size() + glyphs.Unmapped.size());
  std::optional<std::size_t> block;
  for (const render::TMappedGlyph& mapped : glyphs.Mapped) {
    const std::optional<std::size_t> its = BlockOf(mapped.Character);
    // A first character outside every block equals the initial empty block; without the test for
    // no sections, back() below would be called on an empty vector.
    if (sections.Sections.empty() || its != block) {
      block = its;
      sections.Sections.push_back({{}, sections.Cells.size(), 0});
    }
    sections.Cells.push_back({mapped.Glyph, mapped.Character});
    ++sections.Sections.back().CellCount;
  }
  // The titles once the counts are known; a block's characters are consecutive, as the map is
  // sorted by character.
  for (TGlyphSection& section : sections.Sections) {
    section.Title =
        BlockTitle(BlockOf(sections.Cells[section.FirstCell].Character), section.CellCount);
  }
  if (!glyphs.Unmapped.empty()) {
    sections.Sections.push_back(
        {QCoreApplication::translate("glyphdeck::TGlyphPage", "Glyphs without a character %1")
             .arg(glyphs.Unmapped.size()),
         sections.Cells.size(), glyphs.Unmapped.size()});
    for (unsigned glyph : glyphs.Unmapped)
      sections.Cells.push_back({glyph, 0});
  }
  return sections;
}

}  // namespace glyphdeck
