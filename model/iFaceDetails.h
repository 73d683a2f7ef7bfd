// What a font face says of itself beyond its families and languages: its maker, licence and
// version from its name table, its format, and what it can vary and substitute.
#pragma once

#include <string>
#include <vector>

namespace glyphdeck {

struct TFaceAxis {
  std::string Tag;   // "wght", "opsz", or a custom one ("GRAD", "XTRA")
  std::string Name;  // from the name table, else the tag
  float Minimum = 0;
  float Default = 0;
  float Maximum = 0;
  bool operator==(const TFaceAxis&) const = default;
};

struct TNamedInstance {
  std::string Name;
  std::vector<float> Coordinates;  // one per axis, in the face's axis order
  bool operator==(const TNamedInstance&) const = default;
};

// Texts are UTF-8, empty when the face has none.
struct TFaceDetails {
  std::string Version;
  std::string Designer;
  std::string Manufacturer;
  std::string VendorId;  // OS/2 achVendID, without trailing spaces
  std::string LicenceDescription;
  std::string LicenceUrl;
  std::string Copyright;
  std::string Format;        // "TrueType", "CFF", "CFF2", "Type 1", "Bitmap"
  std::string ColourFormat;  // "COLR", "CBDT", "sbix", "SVG", or empty
  unsigned GlyphCount = 0;
  std::vector<TFaceAxis> Axes;
  std::vector<TNamedInstance> Instances;
  std::vector<std::string> FeatureTags;  // of GSUB and GPOS, sorted, each once
  bool operator==(const TFaceDetails&) const = default;
};

}  // namespace glyphdeck
