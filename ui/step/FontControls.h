// The STEP page's controls of a face: its named instances and one slider per variation axis,
// and a check per OpenType feature it has, each starting as the shaper has it by default.
// They belong to the shown face: ShowFace replaces them all.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "model/iFaceDetails.h"
#include "platform/fonts/render/SampleRenderer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QVBoxLayout;

namespace glyphdeck {

class TFontControls : public QWidget {
  Q_OBJECT

 public:
  explicit TFontControls(QWidget* parent = nullptr);

  // The controls of the face, each at its default; none for null.
  void ShowFace(const TFaceDetails* details);
  // The features set otherwise than their default, and the axes moved from theirs.
  std::vector<render::TFontFeature> Features() const;
  std::vector<render::TAxisValue> Axes() const;

 signals:
  void Changed();

 private:
  struct TAxisControl {
    TFaceAxis Axis;
    QSlider* Slider = nullptr;
    QLabel* Value = nullptr;
  };
  struct TFeatureControl {
    std::string Tag;
    QCheckBox* Check = nullptr;
  };

  void AddAxes(const TFaceDetails& details, QVBoxLayout& layout);
  void AddFeatures(const TFaceDetails& details, QVBoxLayout& layout);
  void ChooseInstance(int index);
  void AxisMoved(TAxisControl& control);

  QWidget* FContent = nullptr;
  QComboBox* FInstances = nullptr;
  std::vector<TNamedInstance> FInstanceList;
  std::vector<TAxisControl> FAxes;
  std::vector<TFeatureControl> FFeatures;
  bool FSettingInstance = false;
};

}  // namespace glyphdeck
