/*
 * Turns a font entry and, when known, its file's facts into label and text lines, and such lines
 * into one string. ListHint appends the entry's own lines first, then the details through
 * AddDetails, then the languages; the small helpers each format one kind of value. An empty text
 * stands for an absent detail, so a helper that returns an empty string drops its line.
 */
#include "ListHint.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/shared/DisplayText.h"

namespace glyphdeck {
namespace {

// The context is spelled out because a free function has no tr() of its own. It must equal the
// context in the QT_TRANSLATE_NOOP marks below, or the lookup finds nothing and returns the source
// text.
QString Tr(const char* text) {
  return QCoreApplication::translate("glyphdeck::TFontListModel", text);
}

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Six significant digits without trailing zeros: 400 gives "400" and 62.5 gives "62.5".
QString Number(float value) {
  return QString::number(static_cast<double>(value), 'g', 6);
}

// "Weight wght 100–900 (400)": the name where it is not the tag, the range and the default.
QString AxesText(const std::vector<TFaceAxis>& axes) {
  QStringList texts;
  // One arg() call takes all five strings, so a "%2" inside an axis name is not replaced in turn.
  // Where name and tag are equal, the first place stays empty and the text starts at the tag.
  for (const TFaceAxis& axis : axes)
    texts << QStringLiteral("%1%2 %3\u2013%4 (%5)")
                 .arg(axis.Name == axis.Tag ? QString() : Utf8(axis.Name) + u' ', Utf8(axis.Tag),
                      Number(axis.Minimum), Number(axis.Maximum), Number(axis.Default));
  return texts.join(QStringLiteral(", "));
}

// Instances without a name are passed over; if none has one, the result is empty and the hint gets
// no such line.
QString InstancesText(const std::vector<TNamedInstance>& instances) {
  QStringList names;
  for (const TNamedInstance& instance : instances)
    if (!instance.Name.empty())
      names << Utf8(instance.Name);
  return names.join(QStringLiteral(", "));
}

QString FeaturesText(const std::vector<std::string>& tags) {
  QStringList texts;
  for (const std::string& tag : tags)
    texts << Utf8(tag);
  return texts.join(u' ');
}

void AddDetails(const TFaceDetails& details, TListHint& hint) {
  const auto add = [&hint](const char* label, const QString& text) {
    if (!text.isEmpty())
      hint.append({Tr(label), text, THintLine::TFit::CutToLine});
  };
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Version:"), Utf8(details.Version));
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Designer:"), Utf8(details.Designer));
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Manufacturer:"), Utf8(details.Manufacturer));
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Vendor ID:"), Utf8(details.VendorId));
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Licence:"), Utf8(details.LicenceDescription));
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Licence URL:"), Utf8(details.LicenceUrl));
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Copyright:"), Utf8(details.Copyright));
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Format:"), Utf8(details.Format));
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Colour format:"), Utf8(details.ColourFormat));
  // Zero glyphs become an empty text, so the line is left out instead of showing 0.
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Glyphs:"),
      details.GlyphCount != 0 ? QString::number(details.GlyphCount) : QString());
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Axes:"), AxesText(details.Axes));
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Instances:"),
      InstancesText(details.Instances));
  add(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Features:"),
      FeaturesText(details.FeatureTags));
}

}  // namespace

TListHint ListHint(const TFontFile& entry, const TFontFacts* facts) {
  TListHint hint;
  for (const TInfoLine& line : entry.InfoLines())
    hint.append({DisplayText(line.Label), DisplayText(line.Text)});
  if (facts == nullptr)
    return hint;
  // Facts may come without details; the languages still follow then.
  if (facts->Details != nullptr)
    AddDetails(*facts->Details, hint);
  QStringList codes;
  for (const std::string& code : facts->Languages)
    codes << QString::fromStdString(code);
  // Unlike a detail, this line is appended even when its text is empty. The codes are joined by
  // bare commas, the places where the tooltip may wrap it.
  hint.append({Tr(QT_TRANSLATE_NOOP("glyphdeck::TFontListModel", "Languages:")),
               codes.join(QLatin1Char(',')), THintLine::TFit::WrapAfterCommas});
  return hint;
}

// Ignores Fit: every text goes in whole, with nothing put between it and its label.
QString HintText(const TListHint& hint) {
  QStringList lines;
  for (const THintLine& line : hint)
    lines << line.Label + line.Text;
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace glyphdeck
