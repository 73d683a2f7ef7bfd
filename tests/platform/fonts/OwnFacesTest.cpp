// A file drawn in its own faces where the system has its family, with Qt's database kept.
#include <gtest/gtest.h>

#include <QtGui/private/qfontdatabase_p.h>
#include <memory>

#include "FontTestEnvironment.h"
#include "model/iFont.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

// The own family name is asked for at normal weight and still measures 90, the bold width, because
// the file's face is the one found under it. The system name keeps measuring 60.
TEST(OwnFacesTest, ABoldFileOfASystemFamilyIsDrawnInItsOwnFaceWithoutARebuild) {
  const std::string path = Isolation().WorkDir() + "/own-bold.ttf";
  MakeFont(path, {kInstalledFamily + "|Bold"});
  const QString system = QString::fromStdString(kInstalledFamily);
  auto* db = QFontDatabasePrivate::ensureFontDatabase();
  // Taken before the installation as a mark of the database's identity: a rebuild would free the
  // family objects and create others, so the same pointer at the end shows that the database was
  // kept.
  const QtFontFamily* systemFamily = db->family(system, QFontDatabasePrivate::RequestFamily);
  TSessionFontTable table;
  NullShell shell;
  TFontFile entry(path, table, shell);

  ASSERT_TRUE(entry.Install());
  const std::optional<QFont> face = FaceFontOfAddedFile(path);
  ASSERT_TRUE(face);
  const QString own = face->families().value(0);
  EXPECT_EQ(AdvanceIn(own), 90.0) << "the file's face, though a regular one was asked for";
  EXPECT_EQ(AdvanceIn(system), 60.0);

  entry.Uninstall();
  EXPECT_FALSE(FaceFontOfAddedFile(path));
  EXPECT_EQ(db->family(system, QFontDatabasePrivate::RequestFamily), systemFamily)
      << "Qt's database was rebuilt";
}

}  // namespace
}  // namespace glyphdeck::test
