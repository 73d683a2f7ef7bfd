/*
 * Shapes one run in one face with HarfBuzz. ShapeRun fills a buffer with the run's text,
 * direction, script and language, applies the features, and copies the glyphs out with positions
 * scaled and summed from the run's own start at 0; the caller places the run on its line.
 */
#include "Shaper.h"

#include <memory>

namespace glyphdeck::render {
namespace {

using TBuffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

std::vector<hb_feature_t> HarfBuzzFeatures(const std::vector<TFontFeature>& features) {
  std::vector<hb_feature_t> made;
  for (const TFontFeature& feature : features) {
    made.push_back({hb_tag_from_string(feature.Tag.data(), static_cast<int>(feature.Tag.size())),
                    feature.Value, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
  }
  return made;
}

}  // namespace

TGlyphRun ShapeRun(const std::shared_ptr<TFace>& face, const QString& text, const TTextRun& run,
                   const std::string& language, const std::vector<TFontFeature>& features) {
  TGlyphRun shaped{face, run, 0, 0, {}};
  TBuffer buffer(hb_buffer_create(), &hb_buffer_destroy);
  // The whole text is passed with the run as a range in it, so HarfBuzz sees the neighbouring
  // characters as context and clusters are indices into the whole text, not the run.
  hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(text.utf16()),
                      static_cast<int>(text.size()), static_cast<unsigned>(run.Start), run.Length);
  hb_buffer_set_direction(buffer.get(), run.RightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), hb_script_from_string(uscript_getShortName(run.Script), -1));
  hb_buffer_set_language(buffer.get(), language.empty()
                                           ? hb_language_get_default()
                                           : hb_language_from_string(language.c_str(), -1));
  const std::vector<hb_feature_t> hbFeatures = HarfBuzzFeatures(features);
  hb_shape(face->HarfBuzz(), buffer.get(), hbFeatures.data(),
           static_cast<unsigned>(hbFeatures.size()));
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  // An x_advance of 640 at a Scale() of 0.5 becomes 5.
  const double scale = face->Scale() / 64.0;
  double pen = 0;
  shaped.Glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // Offsets shift only the drawn glyph; the pen moves by the advance alone, so an attached mark
    // doesn't displace what follows.
    shaped.Glyphs.push_back({infos[i].codepoint, pen + positions[i].x_offset * scale,
                             positions[i].y_offset * scale, pen, positions[i].x_advance * scale,
                             static_cast<int>(infos[i].cluster)});
    pen += positions[i].x_advance * scale;
  }
  shaped.Advance = pen;
  return shaped;
}

}  // namespace glyphdeck::render
