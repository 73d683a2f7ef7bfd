// Application fonts in Qt's font database, added and taken back without rebuilding it.
//
// QFontDatabase::removeApplicationFont clears Qt's whole font database: the next family list
// or text drawing reads every font of the system from fontconfig again, and every family's
// fallback fonts are looked up again, each lookup costing time in the square of the number of
// families (half a second a family at 4,000 system fonts). Taking one file's faces out of the
// database directly costs what the file has (see QtPrivateFontDatabase.h for what that asks of
// Qt).
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace glyphdeck {

// The families of Qt's font database, each once (as QFontDatabase::families() lists them,
// but without a "[foundry]" added to a family that several foundries make). Populates the
// database first.
QStringList QtFontFamilies();

// What Qt holds of one file added as an application font.
struct TQtAppFont {
  int Id = -1;   // -1 when Qt could not read the file
  QString File;  // the name Qt reads the file by
  // The families that hold faces of the file, a collection's subfamilies included.
  QStringList Families;
  // The name that draws the file in its own faces where others of its family are there too:
  // "<first family> [<foundry>]", a foundry of its own that holds copies of the faces of the
  // file's first family and nothing else. Qt's public API has no such foundry: the public
  // backend gives the first family of the foundry Qt registered the file's first face under
  // (a file and a system font of the same foundry, family and style are drawn in the one Qt
  // registered first).
  QString FaceFamily;
  // How to ask for the file's own face within FaceFamily: on the public backend, where others
  // of its family and foundry may be there too, the style name, weight and slant of its first
  // face; regular, and no style name, where FaceFamily holds only the file's faces.
  QString FaceStyleName;
  QFont::Weight FaceWeight = QFont::Normal;
  QFont::Style FaceSlant = QFont::StyleNormal;
  int Faces = 0;  // the faces Qt read from the file
};

// Registers the file with Qt as an application font: Qt reads it once, and the faces are
// counted from what Qt registered. The fonts Qt has loaded stay loaded but for those of the
// file's families (QtFontEngineCache.h).
TQtAppFont AddQtAppFont(const QString& file);

// Takes the application font back: exactly the faces the file registered leave the families
// that hold them. Unless `alone` (no other file and no system font has any of its families),
// a face of another source that one of them had taken the place of (the same family, foundry
// and style name) is back. Qt's database is not rebuilt. Where `keepLoaded`, the fonts Qt has
// loaded stay loaded but for those that draw the file or one of its families; otherwise all
// go, as Qt's own removal has them go, which is cheaper where nothing is drawn any more
// (sorting them out takes milliseconds a file once thousands are loaded).
void RemoveQtAppFont(const TQtAppFont& font, bool alone, bool keepLoaded);

// A run of additions and removals, such as a command over many rows, as one change to the
// fonts Qt has loaded: those loaded when the run begins are held aside and, when it ends, put
// back but for those that anything the run added or took back makes wrong, rather than sorted
// at each change (each sort walks every merging font's slot for each of the system's
// families). What is loaded during the run is sorted at each change as usual, so text drawn
// meanwhile is drawn in no face taken back. Runs do not nest: a second begin is ignored. The
// public backend, which has Qt drop every loaded font at its one rebuild, ignores both.
void BeginQtAppFontBatch();
void EndQtAppFontBatch();

// The family of the file whose FaceFamily this is; empty for any other name. Only the private
// backend's fallback lists ask, and only it has it.
QString FamilyOfFaces(const QString& faceFamily);

}  // namespace glyphdeck
