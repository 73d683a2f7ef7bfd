// Application fonts in Qt's font database, added and taken back without rebuilding it.
//
// QFontDatabase::removeApplicationFont clears Qt's whole font database: the next family list
// or text drawing reads every font of the system from fontconfig again, and every family's
// fallback fonts are looked up again, each lookup costing time in the square of the number of
// families (half a second a family at 4,000 system fonts). Taking one file's faces out of the
// database directly costs what the file has (see QtPrivateFontDatabase.h for what that asks of
// Qt).
#pragma once

#include <QString>
#include <QStringList>

namespace glyphdeck {

// The families of Qt's font database, each once (as QFontDatabase::families() lists them,
// but without a "[foundry]" added to a family that several foundries make). Populates the
// database first.
QStringList QtFontFamilies();

// Registers the file with Qt as an application font; returns its id, or -1 when Qt cannot
// read it. `families` receives the families that hold faces of the file, a collection's
// subfamilies included.
int AddQtAppFont(const QString& file, QStringList& families);

// Takes the application font back. When `alone` (no other file and no system font has any of
// its families) and its families hold nothing but its faces, those families are emptied
// directly; otherwise Qt's own removal runs, which rebuilds the database at its next use.
void RemoveQtAppFont(int id, const QString& file, bool alone);

}  // namespace glyphdeck
