/*
 * Supplies the sample text in Japanese and English, so that one passage shows kana, kanji, Latin
 * letters, digits and punctuation.
 */
#include "StepSample.h"

namespace glyphdeck {

// The arguments are the captions of the buttons that step forward and back, put into the English
// sentence that explains them.
QString StepSampleText(const QString& next, const QString& previous) {
  // Both captions are filled in by a single arg call, so a "%2" inside the first would not be
  // replaced by the second.
  return QString::fromUtf16(
      u"Glyphdeck の STEP "
      u"ページでは、リストのフォントを一つずつ入れ替えながら、この見本の文章がどう見えるかを確かめ"
      u"られます。\n\n"
      u"Every font on the list takes its turn here: %1 shows the next one and %2 the one before. "
      u"A font stays installed only while it is shown, so nothing is left behind when you move "
      u"on.\n\n"
      u"ひらがな、カタカナ、漢字に加えて、ABCDEFGHIJKLMNOPQRSTUVWXYZ と "
      u"abcdefghijklmnopqrstuvwxyz、数字の "
      u"0123456789、そして「かぎかっこ」や（かっこ）、句読点。・！？も並べておきます。\n\n"
      u"A good text face reads evenly at small sizes and keeps its character as it grows. Drag the "
      u"slider below to change the size, or pick a character set to see how the script of the text "
      u"is served.\n\n"
      u"夜明け前の港町では、小さな船が灯台のそばを静かに進んでいました。明かりが消えるころには市場"
      u"に魚と野菜が並び、人々の声がにぎやかに響き始めます。\n\n"
      u"By the time the lighthouse went dark, the market by the harbour was already full of "
      u"voices, baskets of fish and crates of fresh vegetables, and the first ferry of the day was "
      u"sounding its horn.")
      .arg(next, previous);
}

}  // namespace glyphdeck
