// Fallback lists prepared for Qt are the ones Qt would find itself, under the keys it looks for.
#include <gtest/gtest.h>

#include <QtGui/private/qfontdatabase_p.h>
#include <QImage>
#include <QPainter>
#include <memory>

#include "FontTestEnvironment.h"
#include "IsolatedEnvironment.h"
#include "QtFontFallbacks.h"
#include "SessionFontTable.h"
#include "TestFonts.h"
#include "iFont.h"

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

TEST(FontFallbacksTest, PreparedListsAreTheOnesQtFindsUnderTheKeysItAsksFor) {
  MakeFonts({{Isolation().WorkDir() + "/fallback.ttf", {"Glyph Fallback"}},
             {Isolation().WorkDir() + "/mono.ttf", {"Glyph Fallback Other"}}});
  TSessionFontTable table;
  NullShell shell;
  TFontFile entry(Isolation().WorkDir() + "/fallback.ttf", table, shell);
  TFontFile other(Isolation().WorkDir() + "/mono.ttf", table, shell);
  ASSERT_TRUE(entry.Install());
  ASSERT_TRUE(other.Install());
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
