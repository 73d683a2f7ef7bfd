// The program's own translations: where they are looked for, and the captions they give.
#pragma once

#include <QStringList>

namespace glyphdeck {

// Of the languages the user prefers, best first, those to look for a translation into: the
// texts are written in English, so a preferred English ends the search.
QStringList TranslationLanguages(const QStringList& preferred);

// The folders of the program's translations, best first: the installed copy, so that a
// translation can be updated without a new build, then the one built into the program.
QStringList ProgramTranslationFolders();

// Whether text is what the untranslated text source of the translation context gives in any
// of the program's languages: as written (English) or in one of its translations.
bool IsTranslationOf(const char* context, const char* source, const QString& text);

}  // namespace glyphdeck
