// The STEP benchmarks' samples: the page's own text (Japanese and English), or its English
// paragraphs alone.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>

#include "ui/step/StepSample.h"

namespace glyphdeck::bench {

// "mixed" or "latin"; empty for a name it does not know.
inline QString StepBenchSample(const std::string& name) {
  if (name == "mixed")
    return StepSampleText();
  if (name != "latin")
    return {};
  QStringList latin;
  for (const QString& paragraph : StepSampleText().split(QStringLiteral("\n\n"))) {
    if (std::all_of(paragraph.begin(), paragraph.end(),
                    [](QChar c) { return c.unicode() < 0x250; }))
      latin << paragraph;
  }
  return latin.join(QStringLiteral("\n\n"));
}

}  // namespace glyphdeck::bench
