/*
 * Shows the glyphs of the current file's first face in a grid, with one label for the file and one
 * for the shown cell. The first EnterPage makes the form, which ShowFile and ShowCell need. Later
 * visits list the glyphs again only if the path has changed. The grid's CellShown drives ShowCell,
 * also from within SetGlyphs, whose empty cell clears the glyph label.
 */
#include "GlyphPage.h"

#include "GlyphSections.h"
#include "model/iText.h"
#include "platform/fonts/render/FaceGlyphs.h"
#include "platform/fonts/unicode/UnicodeBlocks.h"
#include "ui/shared/DisplayText.h"
#include "ui_GlyphPage.h"

namespace glyphdeck {

namespace {

// "U+3042 HIRAGANA LETTER A", or "U+10FFFF" for a code point without a name.
QString CharacterText(char32_t character) {
  // Pads to four hex digits and lets longer values grow: 0x41 gives "U+0041", 0x10FFFF keeps its
  // six digits.
  QString text =
      QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QChar(u'0')).toUpper();
  if (const std::string name = CharacterName(character); !name.empty())
    text += u' ' + QString::fromStdString(name);
  return text;
}

}  // namespace

TGlyphPage::TGlyphPage(std::function<std::optional<std::string>()> currentFile, QWidget* parent)
    : TPage(parent), FCurrentFile(std::move(currentFile)) {
  setMinimumSize(1, 1);
}

// Defined where Ui::GlyphPage is a complete type, which deleting the form needs.
TGlyphPage::~TGlyphPage() = default;

void TGlyphPage::FormCreate() {
  FForm = std::make_unique<Ui::GlyphPage>();
  FForm->setupUi(this);
  connect(FForm->Grid, &TGlyphGrid::CellShown, this, &TGlyphPage::ShowCell);
}

void TGlyphPage::EnterPage() {
  if (!FForm) {
    FormCreate();
    ShowMadeForm();
  }
  const std::optional<std::string> path = FCurrentFile();
  // The first test matters when no file is chosen: both sides are then empty and equal, and the
  // message would never be set on the first visit.
  if (!FShownFile || path != FShownFile)
    ShowFile(path);
}

void TGlyphPage::ShowFile(const std::optional<std::string>& path) {
  // Set before the grid is filled, because SetGlyphs calls back into ShowCell, which reads it.
  FShownFile = path;
  Ui::GlyphPage& page = *FForm;
  if (!path) {
    page.LblFile->setText(tr("No file: choose one on the FONT page."));
    page.Grid->SetGlyphs({}, {});
    return;
  }
  const render::TFontFileRef file = render::TFontFileRef::FromPath(*path);
  const render::TFaceGlyphs glyphs = render::ListFaceGlyphs(file, 0);
  const QString name = DisplayText(FileNamePart(*path));
  page.LblFile->setToolTip(DisplayText(*path));
  if (!glyphs.Readable) {
    page.LblFile->setText(QStringLiteral("%1: %2").arg(name, glyphs.Reason));
    page.Grid->SetGlyphs({}, {});
    return;
  }
  page.LblFile->setText(tr("%1: %2 glyphs, %3 characters")
                            .arg(name)
                            .arg(glyphs.GlyphCount)
                            .arg(glyphs.Mapped.size()));
  // The size of 0 is only a filler, as SetGlyphs sets its own.
  page.Grid->SetGlyphs(render::TSampleFont::OfFile(file, 0, 0), SectionsOf(glyphs));
}

// The index comes from the grid's own signal, so it fits the sections read here.
void TGlyphPage::ShowCell(std::optional<std::size_t> cell) {
  Ui::GlyphPage& page = *FForm;
  if (!cell || !FShownFile) {
    page.LblGlyph->clear();
    return;
  }
  const TGlyphCell& shown = page.Grid->Sections().Cells[*cell];
  // A glyph without a character starts directly at "glyph"; otherwise the code point comes first,
  // as in U+0041 LATIN CAPITAL LETTER A, then glyph 36 "A".
  QString text =
      shown.Character != 0 ? CharacterText(shown.Character) + QStringLiteral("   ") : QString();
  // Looked up for the one cell shown, not for the whole face in advance.
  const std::string name =
      render::GlyphName(render::TFontFileRef::FromPath(*FShownFile), 0, shown.Glyph);
  text += name.empty() ? tr("glyph %1").arg(shown.Glyph)
                       : tr("glyph %1 \"%2\"").arg(shown.Glyph).arg(QString::fromStdString(name));
  page.LblGlyph->setText(text);
}

}  // namespace glyphdeck
