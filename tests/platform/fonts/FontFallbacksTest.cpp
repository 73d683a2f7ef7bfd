// Fallback lists prepared for Qt are the ones Qt would find itself, under the keys it looks for.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QtGui/private/qfontdatabase_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformfontdatabase.h>
#include <qpa/qplatformintegration.h>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <memory>

#include "FontTestEnvironment.h"
#include "model/iFont.h"
#include "platform/fonts/QtFontFallbacks.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

using TLists = QList<std::pair<QtFontFallbacksCacheKey, QStringList>>;

// The lists Qt's cache holds under keys it did not hold before.
TLists ListsAddedSince(const QList<QtFontFallbacksCacheKey>& before) {
  auto& cache = QFontDatabasePrivate::instance()->fallbacksCache;
  TLists added;
  for (const auto& key : cache.keys()) {
    if (!before.contains(key))
      added.append({key, *cache.object(key)});
  }
  return added;
}

void Draw(const QFont& font, const QString& text) {
  QImage image(400, 60, QImage::Format_ARGB32);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(10, 40, text);
}

// The lists of the family's Japanese scripts put the Japanese family first, so that a list
// made for the wrong language shows.
void PreferJapaneseFamilyForJapanese() {
  const char rule[] =
      "<fontconfig><match target=\"pattern\">"
      "<test name=\"family\"><string>Glyph Fallback</string></test>"
      "<test name=\"lang\" compare=\"contains\"><string>ja</string></test>"
      "<edit name=\"family\" mode=\"append\" binding=\"strong\">"
      "<string>Glyph Fallback Japanese</string></edit>"
      "</match></fontconfig>";
  ASSERT_TRUE(FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                             reinterpret_cast<const FcChar8*>(rule), FcTrue));
}

// Qt's own fontconfig sort for the family, less the names its database lacks.
QStringList QtSortFor(const QString& family, const QtFontFallbacksCacheKey& key) {
  QStringList list =
      QGuiApplicationPrivate::platformIntegration()->fontDatabase()->fallbacksForFamily(
          family, key.style, key.styleHint, key.script);
  list.removeIf([](const QString& name) {
    return QFontDatabasePrivate::instance()->family(name, QFontDatabasePrivate::RequestFamily) ==
           nullptr;
  });
  return list;
}

class FontFallbacksTest : public testing::Test {
 protected:
  TFontFile& Install(const std::string& name, const std::string& family) {
    MakeFont(Isolation().WorkDir() + "/" + name, {family});
    Entries.push_back(
        std::make_unique<TFontFile>(Isolation().WorkDir() + "/" + name, Table, Shell));
    EXPECT_TRUE(Entries.back()->Install());
    return *Entries.back();
  }
  // The font that draws the installed file in its own faces.
  static QFont OwnFont(const TFontFile& entry) {
    return FaceFontOfAddedFile(std::string(entry.FileName())).value_or(QFont());
  }

  TSessionFontTable Table;
  NullShell Shell;
  std::vector<std::unique_ptr<TFontFile>> Entries;
};

TEST_F(FontFallbacksTest, PreparedListsAreTheOnesQtSortsUnderTheKeysItAsksFor) {
  const TFontFile& fallback = Install("fallback.ttf", "Glyph Fallback");
  Install("other.ttf", "Glyph Fallback Other");
  Install("japanese.ttf", "Glyph Fallback Japanese");
  PreferJapaneseFamilyForJapanese();  // a rule of its own for the Japanese scripts only
  // Letters the family has, a square it lacks (the common script), and three Japanese scripts.
  const QString text = QString::fromUtf8("Ab ■ あい アイ 漢字");
  auto& cache = QFontDatabasePrivate::instance()->fallbacksCache;
  for (const QFont::Style style : {QFont::StyleNormal, QFont::StyleItalic}) {
    QFont font = OwnFont(fallback);
    font.setStyle(style);
    const auto before = cache.keys();
    PrepareFontFallbacks(font, text);
    const TLists prepared = ListsAddedSince(before);
    EXPECT_EQ(prepared.size(), 4);
    for (const auto& [key, list] : prepared) {
      const bool japanese =
          key.script == QChar::Script_Hiragana || key.script == QChar::Script_Katakana;
      EXPECT_EQ(list.indexOf("Glyph Fallback Japanese") == 0, japanese) << key.script;
      QStringList withoutItself = list;
      withoutItself.removeAll("Glyph Fallback");
      EXPECT_EQ(withoutItself, QtSortFor("Glyph Fallback", key)) << key.script;
      EXPECT_TRUE(list.contains("Glyph Fallback Other"));
    }
    const auto drawn = cache.keys();
    Draw(font, text);
    EXPECT_EQ(cache.keys().size(), drawn.size()) << "Qt asked for a list under another key";
  }
}

TEST_F(FontFallbacksTest, FamiliesWithoutRulesShareOneSortThatOutlivesQtsCache) {
  const TFontFile& first = Install("share-1.ttf", "Glyph Share One");
  const TFontFile& second = Install("share-2.ttf", "Glyph Share Two");
  const auto listOf = [](const QFont& font) {
    PrepareFontFallbacks(font, QString::fromUtf8("Ab ■"));
    const QFontInfo resolved(font);
    return *QFontDatabasePrivate::instance()->fallbacksCache.object(
        {resolved.family(), font.style(), QFont::TypeWriter, QChar::Script_Common});
  };
  const QStringList firstList = listOf(OwnFont(first));
  const QStringList secondList = listOf(OwnFont(second));
  EXPECT_TRUE(firstList.isSharedWith(secondList));

  Install("share-3.ttf", "Glyph Share Three");  // Qt empties its cache of lists
  EXPECT_TRUE(listOf(OwnFont(first)).isSharedWith(firstList)) << "sorted again";
  EXPECT_TRUE(listOf(OwnFont(Install("share-4.ttf", "Glyph Share Four"))).isSharedWith(firstList));
}

}  // namespace
}  // namespace glyphdeck::test
