/*
 * Builds the panel that lets a user vary the shown face, and reports the result as differences
 * from the face's defaults. ShowFace rebuilds everything from a face's details. Slider moves and
 * instance choices then go through AxisMoved and ChooseInstance, which keep the two kinds of
 * control in agreement, and Changed tells the owner to read Features() and Axes() again. Axis
 * positions are compared as whole slider steps, so float noise below a step doesn't count as a
 * move.
 */
#include "FontControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "FeatureNames.h"

namespace glyphdeck {
namespace {

// Slider steps per unit of an axis.
constexpr double kSteps = 100;

// QSlider holds only integers, so an axis value is stored in hundredths: 62.5 becomes 6250.
// Rounding rather than truncating keeps a float that falls just under a step on that step.
int SliderValue(float value) {
  return static_cast<int>(std::lround(value * kSteps));
}

float AxisValue(const QSlider& slider) {
  return static_cast<float>(slider.value() / kSteps);
}

// Six significant digits without trailing zeros: 400 gives "400" and 62.5 gives "62.5".
QString Number(float value) {
  return QString::number(value, 'g', 6);
}

// Whether the shaper applies the feature unless told otherwise: HarfBuzz's defaults for
// horizontal text (liga, kern, calt, the marks' positions...) and the forms its shapers of
// complex scripts apply where their script needs them.
constexpr const char* kOnByDefault[] = {
    "abvf", "abvm", "abvs", "akhn", "blwf", "blwm", "blws", "calt", "ccmp", "cfar", "cjct",
    "clig", "curs", "dist", "fin2", "fin3", "fina", "half", "haln", "init", "isol", "kern",
    "liga", "ljmo", "locl", "mark", "med2", "medi", "mkmk", "mset", "nukt", "pref", "pres",
    "pstf", "psts", "rclt", "rkrf", "rlig", "rphf", "rvrn", "stch", "tjmo", "vatu", "vjmo",
};

// Both the starting state of a check and the test in Features() come from here, so an untouched
// check yields no override.
bool OnByDefault(const std::string& tag) {
  return std::any_of(std::begin(kOnByDefault), std::end(kOnByDefault),
                     [&tag](const char* on) { return tag == on; });
}

}  // namespace

TFontControls::TFontControls(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Needs the layout made above, because ShowFace adds its content to it.
  ShowFace(nullptr);
}

// Copies what it keeps, so details need only live for the call. It emits no Changed: the controls
// get their starting values before they are connected, so the caller must read the new state
// itself.
void TFontControls::ShowFace(const TFaceDetails* details) {
  // Deletes the child controls too, so the pointers held in the members below are dropped before
  // anything can use them.
  delete FContent;
  FInstances = nullptr;
  FInstanceList.clear();
  FAxes.clear();
  FFeatures.clear();
  FContent = new QWidget(this);
  FContent->setObjectName(QStringLiteral("FontControlsContent"));
  auto* layout = new QVBoxLayout(FContent);
  layout->setContentsMargins(2, 2, 2, 2);
  if (details == nullptr || (details->Axes.empty() && details->FeatureTags.empty())) {
    auto* none = new QLabel(details == nullptr ? tr("The sample shows no face of this file.")
                                               : tr("The face has no axes and no features."),
                            FContent);
    none->setWordWrap(true);
    layout->addWidget(none);
  } else {
    AddAxes(*details, *layout);
    AddFeatures(*details, *layout);
  }
  layout->addStretch();
  // The local layout hides the widget's own layout(), hence this->.
  this->layout()->addWidget(FContent);
}

void TFontControls::AddAxes(const TFaceDetails& details, QVBoxLayout& layout) {
  if (details.Axes.empty())
    return;
  auto* group = new QGroupBox(tr("Axes"), FContent);
  auto* axes = new QVBoxLayout(group);
  if (!details.Instances.empty()) {
    auto* label = new QLabel(tr("Instance"), group);
    FInstances = new QComboBox(group);
    FInstances->setObjectName(QStringLiteral("CmbInstance"));
    label->setBuddy(FInstances);
    FInstanceList = details.Instances;
    for (const TNamedInstance& instance : FInstanceList)
      FInstances->addItem(QString::fromStdString(instance.Name));
    // Adding the first item to an empty combo box selects it. This clears that, so no instance is
    // claimed before the comparison below.
    FInstances->setCurrentIndex(-1);
    connect(FInstances, &QComboBox::activated, this, &TFontControls::ChooseInstance);
    axes->addWidget(label);
    axes->addWidget(FInstances);
  }
  FAxes.reserve(details.Axes.size());
  for (const TFaceAxis& axis : details.Axes) {
    TAxisControl& control = FAxes.emplace_back();
    control.Axis = axis;
    const QString name =
        tr("%1 (%2)").arg(QString::fromStdString(axis.Name), QString::fromStdString(axis.Tag));
    auto* label = new QLabel(name, group);
    control.Value = new QLabel(Number(axis.Default), group);
    control.Slider = new QSlider(Qt::Horizontal, group);
    control.Slider->setObjectName(QStringLiteral("Axis_") + QString::fromStdString(axis.Tag));
    control.Slider->setAccessibleName(name);
    control.Slider->setToolTip(
        tr("%1 to %2, default %3")
            .arg(Number(axis.Minimum), Number(axis.Maximum), Number(axis.Default)));
    control.Slider->setRange(SliderValue(axis.Minimum), SliderValue(axis.Maximum));
    // A hundredth of the range per key press, and a tenth per page below. For 100 to 900 the
    // slider spans 80000 steps, so these are 800 and 8000, or 8 and 80 units. The minimum of 1
    // keeps a very narrow axis movable.
    control.Slider->setSingleStep(
        std::max(1, (control.Slider->maximum() - control.Slider->minimum()) / 100));
    control.Slider->setPageStep(
        std::max(1, (control.Slider->maximum() - control.Slider->minimum()) / 10));
    control.Slider->setValue(SliderValue(axis.Default));
    auto* row = new QHBoxLayout;
    row->addWidget(label, 1);
    row->addWidget(control.Value);
    axes->addLayout(row);
    axes->addWidget(control.Slider);
  }
  // The instance the face is at by default, if it names one.
  if (FInstances != nullptr) {
    for (std::size_t i = 0; i < FInstanceList.size(); ++i) {
      // An instance with another number of coordinates than the face has axes doesn't match, and
      // the first match wins.
      if (std::equal(FAxes.begin(), FAxes.end(), FInstanceList[i].Coordinates.begin(),
                     FInstanceList[i].Coordinates.end(),
                     [](const TAxisControl& axis, float coordinate) {
                       return SliderValue(axis.Axis.Default) == SliderValue(coordinate);
                     })) {
        FInstances->setCurrentIndex(static_cast<int>(i));
        break;
      }
    }
  }
  // The controls stay where they are: FAxes is not resized after this.
  for (TAxisControl& control : FAxes)
    connect(control.Slider, &QSlider::valueChanged, this, [this, &control] { AxisMoved(control); });
  layout.addWidget(group);
}

void TFontControls::AddFeatures(const TFaceDetails& details, QVBoxLayout& layout) {
  if (details.FeatureTags.empty())
    return;
  auto* group = new QGroupBox(tr("Features"), FContent);
  auto* features = new QVBoxLayout(group);
  for (const std::string& tag : details.FeatureTags) {
    const QString name = FeatureName(tag);
    const QString shownTag = QString::fromStdString(tag);
    // A feature without a registered name shows its tag once instead of repeating it in brackets.
    auto* check = new QCheckBox(name == shownTag ? name : tr("%1 (%2)").arg(name, shownTag), group);
    check->setObjectName(QStringLiteral("Feature_") + shownTag);
    check->setChecked(OnByDefault(tag));
    connect(check, &QCheckBox::toggled, this, &TFontControls::Changed);
    features->addWidget(check);
    FFeatures.push_back({tag, check});
  }
  layout.addWidget(group);
}

void TFontControls::ChooseInstance(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= FInstanceList.size())
    return;
  const std::vector<float>& coordinates =
      FInstanceList[static_cast<std::size_t>(index)].Coordinates;
  // Without the flag, the first slider to move would find the others not yet at the instance's
  // place and clear the choice, and each slider would emit its own Changed. One is emitted at the
  // end instead.
  FSettingInstance = true;
  for (std::size_t i = 0; i < FAxes.size() && i < coordinates.size(); ++i)
    FAxes[i].Slider->setValue(SliderValue(coordinates[i]));
  FSettingInstance = false;
  emit Changed();
}

// The number beside the slider is updated even while an instance is being set; only the rest is
// skipped then.
void TFontControls::AxisMoved(TAxisControl& control) {
  control.Value->setText(Number(AxisValue(*control.Slider)));
  if (FSettingInstance)
    return;
  // The instance no longer says where the axes are unless they are all where it has them.
  if (FInstances != nullptr) {
    const int shown = FInstances->currentIndex();
    if (shown >= 0) {
      const std::vector<float>& coordinates =
          FInstanceList[static_cast<std::size_t>(shown)].Coordinates;
      for (std::size_t i = 0; i < FAxes.size() && i < coordinates.size(); ++i) {
        // Clearing the index doesn't emit activated, so ChooseInstance isn't run again. Moving the
        // slider back doesn't restore the name.
        if (FAxes[i].Slider->value() != SliderValue(coordinates[i]))
          FInstances->setCurrentIndex(-1);
      }
    }
  }
  emit Changed();
}

std::vector<render::TFontFeature> TFontControls::Features() const {
  std::vector<render::TFontFeature> features;
  for (const TFeatureControl& control : FFeatures) {
    const bool on = control.Check->isChecked();
    // Unchecking liga gives {liga, 0} and checking ss03 gives {ss03, 1}; a check put back to its
    // default gives nothing.
    if (on != OnByDefault(control.Tag))
      features.push_back({control.Tag, on ? 1u : 0u});
  }
  return features;
}

std::vector<render::TAxisValue> TFontControls::Axes() const {
  std::vector<render::TAxisValue> axes;
  for (const TAxisControl& control : FAxes) {
    // With a default of 400, a slider at 62500 gives 625, and one back at 40000 is left out.
    if (control.Slider->value() != SliderValue(control.Axis.Default))
      axes.push_back({control.Axis.Tag, AxisValue(*control.Slider)});
  }
  return axes;
}

}  // namespace glyphdeck
