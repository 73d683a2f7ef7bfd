// The GLYPH page: the glyphs of the FONT page's current file, installed or not, in a grid by
// Unicode block, with what the cell under the mouse (or the current one) is.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/shared/Page.h"

namespace Ui {
class GlyphPage;
}

namespace glyphdeck {

class TGlyphPage : public TPage {
  Q_OBJECT

 public:
  // currentFile gives the path of the FONT page's current entry, none when there is none.
  TGlyphPage(std::function<std::optional<std::string>()> currentFile, QWidget* parent);
  ~TGlyphPage() override;

  // Shows the current file's glyphs, read again when it is another file than last time.
  void EnterPage() override;

 private:
  void FormCreate();
  void ShowFile(const std::optional<std::string>& path);
  void ShowCell(std::optional<std::size_t> cell);

  std::function<std::optional<std::string>()> FCurrentFile;
  std::unique_ptr<Ui::GlyphPage> FForm;
  std::optional<std::string> FShownFile;
};

}  // namespace glyphdeck
