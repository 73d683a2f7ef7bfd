/*
 * Reads the descriptive facts of one open FreeType face into a TFaceDetails. ReadFaceDetails wraps
 * the face in a HarfBuzz face, which the helpers query for names, tables, variations and layout
 * features; FreeType itself supplies the OS/2 vendor, the PostScript font info, the driver's
 * format and the glyph count. The helpers keep no state between calls, and a fact that the face
 * lacks mostly ends up as an empty string or list.
 */
#include "FaceDetails.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_TYPE1_TABLES_H
#include FT_TRUETYPE_TABLES_H

#include <hb-ft.h>
#include <hb-ot.h>

#include <algorithm>
#include <memory>

namespace glyphdeck {
namespace {

using THarfBuzzFace = std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)>;

// The name in English where the face has it, else in the first language it has.
std::string Name(hb_face_t* face, hb_ot_name_id_t id) {
  for (hb_language_t language : {hb_language_from_string("en", -1), HB_LANGUAGE_INVALID}) {
    unsigned length = hb_ot_name_get_utf8(face, id, language, nullptr, nullptr);
    if (length == 0)
      continue;
    // HarfBuzz writes a terminating zero and counts it in the buffer size, but returns the length
    // without it: "Bold" needs 5 bytes and comes back as 4.
    std::string text(length + 1, '\0');
    ++length;
    hb_ot_name_get_utf8(face, id, language, &length, text.data());
    text.resize(length);
    return text;
  }
  return {};
}

std::string TagText(hb_tag_t tag) {
  // hb_tag_to_string writes exactly four bytes and no terminator, hence the explicit length.
  char text[4];
  hb_tag_to_string(tag, text);
  return std::string(text, 4);
}

bool HasTable(hb_face_t* face, const char* tag) {
  // A missing table comes back as an empty blob, so the length decides; the reference has to be
  // given back either way.
  hb_blob_t* blob = hb_face_reference_table(face, hb_tag_from_string(tag, 4));
  const bool has = hb_blob_get_length(blob) > 0;
  hb_blob_destroy(blob);
  return has;
}

std::string FormatOf(FT_Face ft, hb_face_t* face) {
  // Asked first because FreeType reports "CFF" for CFF2 faces too.
  if (HasTable(face, "CFF2"))
    return "CFF2";
  const std::string format = FT_Get_Font_Format(ft) != nullptr ? FT_Get_Font_Format(ft) : "";
  if (format == "TrueType" || format == "CFF")
    return format;
  if (format == "Type 1" || format == "CID Type 1")
    return "Type 1";
  // Other scalable formats keep FreeType's own name.
  return FT_IS_SCALABLE(ft) ? format : "Bitmap";
}

std::string ColourFormatOf(hb_face_t* face) {
  // The order decides for a face with several colour tables: COLR with SVG gives "COLR".
  if (HasTable(face, "COLR"))
    return "COLR";
  if (HasTable(face, "CBDT"))
    return "CBDT";
  if (HasTable(face, "sbix"))
    return "sbix";
  if (hb_ot_color_has_svg(face))
    return "SVG";
  return {};
}

std::vector<std::string> FeatureTags(hb_face_t* face) {
  std::vector<std::string> tags;
  for (hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
    hb_tag_t found[64];
    unsigned start = 0;
    unsigned count = 64;
    // A full page may have more behind it: 130 tags come as 64, 64 and 2, and 128 take a third,
    // empty page to end the loop.
    while (count == 64) {
      count = 64;
      hb_ot_layout_table_get_feature_tags(face, table, start, &count, found);
      for (unsigned i = 0; i < count; ++i)
        tags.push_back(TagText(found[i]));
      start += count;
    }
  }
  // A tag can recur within a table and in both tables; unique drops only neighbours, so the sort
  // must come first.
  std::sort(tags.begin(), tags.end());
  tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
  return tags;
}

void ReadVariations(hb_face_t* face, TFaceDetails& details) {
  const unsigned axes = hb_ot_var_get_axis_count(face);
  std::vector<hb_ot_var_axis_info_t> infos(axes);
  unsigned count = axes;
  hb_ot_var_get_axis_infos(face, 0, &count, infos.data());
  for (unsigned i = 0; i < count; ++i) {
    const hb_ot_var_axis_info_t& info = infos[i];
    std::string name = Name(face, info.name_id);
    details.Axes.push_back({TagText(info.tag), name.empty() ? TagText(info.tag) : std::move(name),
                            info.min_value, info.default_value, info.max_value});
  }
  const unsigned instances = hb_ot_var_get_named_instance_count(face);
  for (unsigned i = 0; i < instances; ++i) {
    // The coordinates stand in the order of the axes, one for each.
    TNamedInstance instance{Name(face, hb_ot_var_named_instance_get_subfamily_name_id(face, i)),
                            std::vector<float>(axes)};
    unsigned coordinates = axes;
    hb_ot_var_named_instance_get_design_coords(face, i, &coordinates, instance.Coordinates.data());
    details.Instances.push_back(std::move(instance));
  }
}

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
    text.pop_back();
  return text;
}

}  // namespace

TFaceDetails ReadFaceDetails(FT_Face ft) {
  TFaceDetails details;
  // Holds its own reference to the FreeType face, released with the HarfBuzz face on return.
  const THarfBuzzFace face(hb_ft_face_create_referenced(ft), &hb_face_destroy);
  details.Version = Name(face.get(), HB_OT_NAME_ID_VERSION_STRING);
  details.Designer = Name(face.get(), HB_OT_NAME_ID_DESIGNER);
  details.Manufacturer = Name(face.get(), HB_OT_NAME_ID_MANUFACTURER);
  details.LicenceDescription = Name(face.get(), HB_OT_NAME_ID_LICENSE);
  details.LicenceUrl = Name(face.get(), HB_OT_NAME_ID_LICENSE_URL);
  details.Copyright = Name(face.get(), HB_OT_NAME_ID_COPYRIGHT);
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2)))
    details.VendorId =
        WithoutTrailingBlanks(std::string(reinterpret_cast<const char*>(os2->achVendID), 4));
  PS_FontInfoRec info{};
  if (FT_Get_PS_Font_Info(ft, &info) == 0) {
    if (details.Version.empty() && info.version != nullptr)
      details.Version = info.version;
    if (details.Copyright.empty() && info.notice != nullptr)
      details.Copyright = info.notice;
  }
  details.Format = FormatOf(ft, face.get());
  details.ColourFormat = ColourFormatOf(face.get());
  // Clamped before the cast, which would turn a negative count into a huge one.
  details.GlyphCount = static_cast<unsigned>(std::max<FT_Long>(0, ft->num_glyphs));
  ReadVariations(face.get(), details);
  details.FeatureTags = FeatureTags(face.get());
  return details;
}

}  // namespace glyphdeck
