// Fallback lists prepared for Qt are the ones Qt would find itself, under the keys it looks for.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QtGui/private/qfontdatabase_p.h>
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

TEST(FontFallbacksTest, PreparedListsAreTheOnesQtFindsUnderTheKeysItAsksFor) {
  MakeFonts({{Isolation().WorkDir() + "/fallback.ttf", {"Glyph Fallback"}},
             {Isolation().WorkDir() + "/mono.ttf", {"Glyph Fallback Other"}},
             {Isolation().WorkDir() + "/japanese.ttf", {"Glyph Fallback Japanese"}}});
  PreferJapaneseFamilyForJapanese();
  TSessionFontTable table;
  NullShell shell;
  std::vector<std::unique_ptr<TFontFile>> entries;
  for (const char* name : {"/fallback.ttf", "/mono.ttf", "/japanese.ttf"}) {
    entries.push_back(std::make_unique<TFontFile>(Isolation().WorkDir() + name, table, shell));
    ASSERT_TRUE(entries.back()->Install());
  }
  // Letters the family has, a square it lacks (the common script), and three Japanese scripts.
  const QString text = QString::fromUtf8("Ab ■ あい アイ 漢字");
  auto& cache = QFontDatabasePrivate::instance()->fallbacksCache;
  for (const QFont::Style style : {QFont::StyleNormal, QFont::StyleItalic}) {
    QFont font("Glyph Fallback");
    font.setStyle(style);
    const auto before = cache.keys();
    PrepareFontFallbacks(font, text);
    const TLists prepared = ListsAddedSince(before);
    EXPECT_EQ(prepared.size(), 4);
    for (const auto& [key, list] : prepared) {
      const bool japanese =
          key.script == QChar::Script_Hiragana || key.script == QChar::Script_Katakana;
      EXPECT_EQ(list.indexOf("Glyph Fallback Japanese") == 0, japanese) << key.script;
    }
    for (const auto& [key, list] : prepared)
      cache.remove(key);

    Draw(font, text);
    const TLists found = ListsAddedSince(before);
    ASSERT_EQ(found.size(), prepared.size());
    for (const auto& [key, list] : found) {
      const auto same = std::find_if(prepared.begin(), prepared.end(),
                                     [&](const auto& p) { return p.first == key; });
      ASSERT_NE(same, prepared.end()) << "Qt asked for a list under another key";
      EXPECT_EQ(same->second, list);
      EXPECT_TRUE(list.contains("Glyph Fallback Other"));
    }
    const auto drawn = cache.keys();
    Draw(font, text);  // prepared once, asked for no more
    EXPECT_EQ(cache.keys().size(), drawn.size());
  }
}

}  // namespace
}  // namespace glyphdeck::test
