// The FONT page's Find bar: a field whose text is looked for as it is typed, and a button that
// ends the find; Escape in the bar ends it too.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class FindBar;
}

namespace glyphdeck {

class TFindBar : public QWidget {
  Q_OBJECT

 public:
  explicit TFindBar(QWidget* parent);
  ~TFindBar() override;

  // Shows the bar with its text selected and the focus in it.
  void Begin();
  QString Text() const;

 signals:
  void TextChanged(const QString& text);
  // The bar was hidden.
  void Ended();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Ui::FindBar& Form();
  void End();

  std::unique_ptr<Ui::FindBar> FForm;  // none until first shown
};

}  // namespace glyphdeck
