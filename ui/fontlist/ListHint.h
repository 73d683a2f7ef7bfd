// The hint of a list row as a value: its lines, each a label, a text and how the tooltip may fit
// it, from which the view makes the text it shows.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include "model/iFont.h"
#include "model/iFontFactsCache.h"

namespace glyphdeck {

struct THintLine {
  enum class TFit {
    Whole,            // shown as it is, however long
    CutToLine,        // a long text, or one of several lines, ends in "…" on one line
    WrapAfterCommas,  // a long list wraps after its commas
  };
  QString Label;
  QString Text;
  TFit Fit = TFit::Whole;
  bool operator==(const THintLine&) const = default;
};

using TListHint = QList<THintLine>;

// The entry's info lines; once the file's facts are known, the details of its first face that
// it has (each a line, in the order of TFaceDetails) and the languages its faces cover.
TListHint ListHint(const TFontFile& entry, const TFontFacts* facts);

// Each line its label and text, the lines joined by CR LF.
QString HintText(const TListHint& hint);

}  // namespace glyphdeck

Q_DECLARE_METATYPE(glyphdeck::TListHint)
