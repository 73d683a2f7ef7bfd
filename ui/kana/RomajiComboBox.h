// An editable combo box that composes typed romaji into hiragana (TRomajiComposer) for the
// keys that no input method takes, and counts the composition of either, ours or an input
// method's, as part of what it shows.
#pragma once

#include <QComboBox>

namespace glyphdeck {

class TRomajiLineEdit;

class TRomajiComboBox : public QComboBox {
  Q_OBJECT

 public:
  // Entries are added by the program only: Enter adds or picks nothing, and nothing is
  // completed.
  explicit TRomajiComboBox(QWidget* parent = nullptr);

  // The edit text with the pending composition at the cursor.
  QString ShownText() const;
  // The whole romaji composition goes into the text.
  void FinishComposition();

 signals:
  // The user changed what the field shows: typing, a composition that grew, shrank or was
  // committed, an entry picked from the list. Texts set by the program do not count.
  void Edited();

 private:
  TRomajiLineEdit* FEdit;
};

}  // namespace glyphdeck
