// The font list's mark pop-up `PopupMark`: "Usage...", the eight colours and "Mark Clear". Each
// colour's item carries its mark as its data; its picture is drawn when the menu first opens.
#pragma once

#include <QMenu>
#include <vector>

#include "model/iFont.h"
#include "model/iIniFile.h"
#include "ui/shared/MenuCaptions.h"

namespace glyphdeck {

class TImageList;

class TMarkPopup : public QMenu {
  Q_OBJECT

 public:
  TMarkPopup(const TImageList& pictures, QWidget* parent);

  // The items' captions, each in the section of its component name.
  void ReadCaptions(const TIniFile& ini);
  void WriteCaptions(TIniFile& ini) const;

 signals:
  void MarkChosen(TMark mark);
  void ClearChosen();
  void UsageChosen();

 private:
  // What each item's caption is made from, in menu order.
  std::vector<TCaptionSource> FCaptionSources;
};

}  // namespace glyphdeck
