// What real faces of Debian's font packages say of themselves, as ReadFaceDetails reads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/fonts/FaceDetails.h"

namespace glyphdeck {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Reads face 0 of the file with a FreeType library of its own. A file that does not open marks the
// test as failed but still returns empty details, since an ASSERT cannot leave a function that
// returns a value.
TFaceDetails DetailsOf(const char* path) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  FT_Face face = nullptr;
  TFaceDetails details;
  if (FT_New_Face(library, path, 0, &face) == 0) {
    details = ReadFaceDetails(face);
    // The details are used after this, so they must not point into the face; the face goes before
    // the library that made it.
    FT_Done_Face(face);
  } else {
    ADD_FAILURE() << "FreeType cannot open " << path;
  }
  FT_Done_FreeType(library);
  return details;
}

TEST(FaceDetailsTest, NamesFormatAndLayoutOfEachKindOfFace) {
  const struct {
    const char* Path;
    const char* Format;
    const char* Colour;
    const char* Copyright;  // a piece of it
    const char* Feature;    // one it has
  } kFaces[] = {
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "TrueType", "", "Bitstream", "liga"},
      {"/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf", "CFF", "", "URW", "kern"},
      {"/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1", "Type 1", "", "URW", nullptr},
      {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "TrueType", "CBDT", "Google", nullptr},
  };
  for (const auto& face : kFaces) {
    SCOPED_TRACE(face.Path);
    const TFaceDetails details = DetailsOf(face.Path);
    EXPECT_EQ(details.Format, face.Format);
    EXPECT_EQ(details.ColourFormat, face.Colour);
    EXPECT_THAT(details.Copyright, HasSubstr(face.Copyright));
    EXPECT_THAT(details.Version, Not(IsEmpty()));
    EXPECT_GT(details.GlyphCount, 100u);
    // A row with a null feature makes no claim about features, and comparing a string with a null
    // pointer would be undefined.
    if (face.Feature != nullptr) {
      EXPECT_THAT(details.FeatureTags, Contains(face.Feature));
    }
    // None of the four files is a variable font, so an axis here would be one made up by the
    // reader.
    EXPECT_TRUE(details.Axes.empty());
  }
  const TFaceDetails dejaVu = DetailsOf("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  EXPECT_EQ(dejaVu.VendorId, "PfEd");
  // An empty list would count as sorted too; the first row of the loop has already shown that this
  // one holds "liga".
  EXPECT_TRUE(std::is_sorted(dejaVu.FeatureTags.begin(), dejaVu.FeatureTags.end()));
}

TEST(FaceDetailsTest, AVariableFaceHasItsAxesAndNamedInstances) {
  const TFaceDetails inter = DetailsOf("/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf");
  // Stops the test here, because front() of an empty list is undefined.
  ASSERT_FALSE(inter.Axes.empty());
  const TFaceAxis& weight = inter.Axes.front();
  EXPECT_EQ(weight.Tag, "wght");
  EXPECT_EQ(weight.Name, "Weight");
  EXPECT_FLOAT_EQ(weight.Minimum, 100);
  EXPECT_FLOAT_EQ(weight.Maximum, 900);
  EXPECT_LE(weight.Minimum, weight.Default);
  ASSERT_FALSE(inter.Instances.empty());
  EXPECT_THAT(inter.Instances.front().Name, Not(IsEmpty()));
  // An instance is a point in the design space, so it needs one coordinate for each axis.
  EXPECT_EQ(inter.Instances.front().Coordinates.size(), inter.Axes.size());
  EXPECT_THAT(inter.FeatureTags, Contains("ss01"));
  // Passes when either of the two names is filled in.
  EXPECT_FALSE(inter.Designer.empty() && inter.Manufacturer.empty());
}

}  // namespace
}  // namespace glyphdeck
