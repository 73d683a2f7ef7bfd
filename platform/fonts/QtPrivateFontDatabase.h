// Qt's private font database API, for the few things its public API does only at a cost that
// grows with the system's fonts (QtAppFonts.h, QtFontFallbacks.h). Debian ships it in
// qt6-base-private-dev. Qt may change it in any release, so the build stops on a Qt other than
// the one it was checked against.
//
// Qt's own functions guard the database with a mutex that is not reachable from outside;
// Glyphdeck calls these on the GUI thread only, the one thread that draws text.
#pragma once

#include <QtGui/private/qfontdatabase_p.h>

#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#error \
    "Glyphdeck reaches into Qt 6.4's font database; check QtAppFonts.cpp and QtFontFallbacks.cpp against this Qt first."
#endif
