// Qt's loaded fonts outlive a file added or removed, except those the change makes wrong; a text
// box's engines made ready before drawing draw what Qt would draw.
#include <gtest/gtest.h>

#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextDocument>
#include <QTextLayout>
#include <map>
#include <memory>
#include <utility>

#include "FontTestEnvironment.h"
#include "model/iFont.h"
#include "platform/fonts/FontPreview.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

class FontEngineCacheTest : public testing::Test {
 protected:
  std::unique_ptr<TFontFile> Installed(const std::string& name, const std::string& family) {
    const std::string path = Isolation().WorkDir() + "/" + name;
    MakeFont(path, {family});
    auto entry = std::make_unique<TFontFile>(path, Table, Shell);
    EXPECT_TRUE(entry->Install());
    return entry;
  }

  TSessionFontTable Table;
  NullShell Shell;
};

QFont AtHundredPixels(const QStringList& families) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(100);
  return font;
}

// The engine Qt draws the font's common script with, held so that its address stays its own.
struct THeldEngine {
  explicit THeldEngine(const QFont& font)
      : Engine(QFontPrivate::get(font)->engineForScript(QChar::Script_Common)) {
    Engine->ref.ref();
  }
  ~THeldEngine() {
    if (!Engine->ref.deref())
      delete Engine;
  }
  THeldEngine(const THeldEngine&) = delete;
  THeldEngine& operator=(const THeldEngine&) = delete;
  QFontEngine* Engine;
};

TEST_F(FontEngineCacheTest, AnotherFamilysLoadedFontOutlivesAFileAddedAndRemoved) {
  const QStringList system{QString::fromStdString(kInstalledFamily)};
  const THeldEngine before(AtHundredPixels(system));

  auto entry = Installed("keep.ttf", "Glyph Keep");
  EXPECT_EQ(QFontPrivate::get(AtHundredPixels(system))->engineForScript(QChar::Script_Common),
            before.Engine);
  entry->Uninstall();
  EXPECT_EQ(QFontPrivate::get(AtHundredPixels(system))->engineForScript(QChar::Script_Common),
            before.Engine);
}

TEST_F(FontEngineCacheTest, AFontThatFellBackOnARemovedFileNoLongerDrawsWithIt) {
  // Hiragana in boxes 600 units wide, where the system's kana family has them a full em wide.
  const std::string path = Isolation().WorkDir() + "/gone-kana.ttf";
  MakeFont(path, {"Glyph Gone Kana||3041-3096"});
  TFontFile entry(path, Table, Shell);
  ASSERT_TRUE(entry.Install());
  const QStringList families{QString::fromStdString(kInstalledFamily), "Glyph Gone Kana"};
  const QString kana = QString::fromUtf8("あ");
  ASSERT_EQ(QFontMetricsF(AtHundredPixels(families)).horizontalAdvance(kana), 60.0);

  entry.Uninstall();
  EXPECT_NE(QFontMetricsF(AtHundredPixels(families)).horizontalAdvance(kana), 60.0);
}

TEST_F(FontEngineCacheTest, AnotherFamilysLoadedFontOutlivesABatchOfChanges) {
  const QStringList system{QString::fromStdString(kInstalledFamily)};
  const THeldEngine before(AtHundredPixels(system));
  auto removed = Installed("batch-removed.ttf", "Glyph Batch Removed");
  std::unique_ptr<TFontFile> added;
  {
    const TFontTableBatch batch(Table);
    removed->Uninstall();
    added = Installed("batch-added.ttf", "Glyph Batch Added");
  }
  EXPECT_EQ(QFontPrivate::get(AtHundredPixels(system))->engineForScript(QChar::Script_Common),
            before.Engine);
}

// Rows are repainted one by one while a batch goes on: whether Qt loaded the font before the
// batch began or during it, it draws with no file taken back earlier in the batch.
TEST_F(FontEngineCacheTest, AFontDrawnDuringABatchNoLongerDrawsWithAFileItTookBack) {
  const QString kana = QString::fromUtf8("あ");
  // Qt keeps a merging font under its first family alone: a size of its own keeps each case's
  // font apart from the other's and from other tests'.
  for (const auto& [loadedBefore, size] : {std::pair(true, 50), std::pair(false, 40)}) {
    const std::string family = loadedBefore ? "Glyph Before Kana" : "Glyph During Kana";
    const std::string path = Isolation().WorkDir() + "/" + family + ".ttf";
    MakeFont(path, {family + "||3041-3096"});  // hiragana 600 units wide
    TFontFile entry(path, Table, Shell);
    ASSERT_TRUE(entry.Install());
    QFont font;
    font.setFamilies({QString::fromStdString(kInstalledFamily), QString::fromStdString(family)});
    font.setPixelSize(size);
    const double inFile = 0.6 * size;
    const auto kanaAdvance = [&] { return QFontMetricsF(font).horizontalAdvance(kana); };
    if (loadedBefore) {
      ASSERT_EQ(kanaAdvance(), inFile);
    }
    {
      const TFontTableBatch batch(Table);
      if (!loadedBefore) {
        ASSERT_EQ(kanaAdvance(), inFile);
      }
      entry.Uninstall();
      EXPECT_NE(kanaAdvance(), inFile) << family << ", during the batch";
    }
    EXPECT_NE(kanaAdvance(), inFile) << family << ", after the batch";
  }
}

// How many glyphs of the laid-out text each font draws, by family. (Qt makes a run of each
// engine, so that where one engine draws several scripts, their runs are one.)
std::map<QString, qsizetype> GlyphsByFamily(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine().setLineWidth(100000);
  layout.endLayout();
  std::map<QString, qsizetype> glyphs;
  for (const QGlyphRun& run : layout.glyphRuns())
    glyphs[run.rawFont().familyName()] += run.glyphIndexes().size();
  return glyphs;
}

TEST_F(FontEngineCacheTest, ATextBoxPreparedForItsFontIsDrawnInTheFontsQtPicksItself) {
  const auto entry = Installed("prepared.ttf", "Glyph Prepared");
  // Letters the face has (though not all Latin), kana it lacks, and scripts no font has.
  const QString text = QString::fromUtf8("Ab あい アイ 漢字 ■");
  QFont face = FaceFontOfAddedFile(std::string(entry->FileName())).value();
  face.setPixelSize(100);
  // Drawn first the way Qt draws it alone, which loads the fallback fonts; the request differs
  // only in a strategy that picks no other font, so that neither shares the other's engines.
  QFont byQt = face;
  byQt.setStyleStrategy(QFont::PreferQuality);
  const auto byQtGlyphs = GlyphsByFamily(text, byQt);

  QTextDocument document;
  document.setPlainText(text);
  const auto preparedGlyphs = GlyphsByFamily(text, ShowInFont(document, face));
  EXPECT_EQ(preparedGlyphs, byQtGlyphs);
  EXPECT_EQ(preparedGlyphs.count(QString::fromStdString(kKanaFamily)), 1U)
      << "the kana in their fallback font";
}

}  // namespace
}  // namespace glyphdeck::test
