/*
 * Asks GIO for the file's content type, picks a program registered for it that is not this one,
 * and launches it on the file's URI. GIO is reached through the table from LoadedGio, so its
 * functions are called as gio's members and its objects are released through them. Each step that
 * fails ends the call with a reason, either GIO's own or a translated one.
 */
#include "OtherProgram.h"

#include <filesystem>
#include <memory>

#include "ChildProcess.h"
#include "GioLibrary.h"
// After GIO's headers, which name a member "signals", Qt's keyword.
#include <QCoreApplication>

namespace glyphdeck {
namespace {

// Owns one GObject reference. The deleter is a pointer from the loaded table, so it has to be
// passed in at construction; a null object is not released.
template <typename T>
using TOwned = std::unique_ptr<T, decltype(&g_object_unref)>;

TFileResult Failure(std::string reason) {
  return {false, std::move(reason)};
}

// GIO may give no executable for a program, hence the null check.
std::string FileName(const char* path) {
  return path == nullptr ? std::string() : std::filesystem::path(path).filename().string();
}

// The reasons are the user's to read, in the user's language.
QString Translated(const char* text) {
  // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the translations are
  // not found.
  return QCoreApplication::translate("glyphdeck::OtherProgram", text);
}

std::string Translated(const char* text, const std::string& argument) {
  return Translated(text).arg(QString::fromStdString(argument)).toStdString();
}

}  // namespace

TFileResult OpenWithOtherProgram(const std::string& path, const std::string& ownDesktopId,
                                 const std::string& ownExecutable) {
  std::string loadFailure;
  const TGioLibrary* const gio = LoadedGio(loadFailure);
  if (gio == nullptr)
    return Failure(Translated(QT_TRANSLATE_NOOP("glyphdeck::OtherProgram",
                                                "The desktop's programs cannot be looked up: %1"),
                              loadFailure));
  const auto owned = [gio]<typename T>(T* object) { return TOwned<T>(object, gio->ObjectUnref); };
  // Copies the message before the error that holds it is freed. The error must be set, which GIO
  // ensures when a call reports failure.
  const auto failureOf = [gio](GError* error) {
    TFileResult result = Failure(error->message);
    gio->ErrorFree(error);
    return result;
  };
  // Either match is enough. The file names are compared without their folders, so a desktop file
  // that runs "glyphdeck" matches an executable at "/usr/bin/glyphdeck" even under another desktop
  // id.
  const auto isThisProgram = [&](GAppInfo* program) {
    const char* id = gio->AppInfoGetId(program);
    return (id != nullptr && ownDesktopId == id) ||
           FileName(gio->AppInfoGetExecutable(program)) == FileName(ownExecutable.c_str());
  };
  const TOwned<GFile> file = owned(gio->FileNewForPath(path.c_str()));
  GError* error = nullptr;
  const TOwned<GFileInfo> info = owned(gio->FileQueryInfo(
      file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, &error));
  if (!info)
    return failureOf(error);
  // Borrowed from info, which must therefore live as long as type is used, down to the last
  // message.
  const char* type = gio->FileInfoGetContentType(info.get());
  if (type == nullptr)
    return Failure(Translated(QT_TRANSLATE_NOOP("glyphdeck::OtherProgram",
                                                "The desktop cannot tell the type of the file."))
                       .toStdString());

  // FALSE: the program need not support URIs. The result is null when the type has no default.
  TOwned<GAppInfo> chosen = owned(gio->AppInfoGetDefaultForType(type, FALSE));
  if (chosen && isThisProgram(chosen.get()))
    chosen.reset();
  if (!chosen) {
    // The default first, then the other registered ones in the desktop's order.
    GList* programs = gio->AppInfoGetAllForType(type);
    for (GList* item = programs; item != nullptr && !chosen; item = item->next) {
      auto* program = static_cast<GAppInfo*>(item->data);
      // The list's references go with the list below, so the chosen program gets one of its own
      // first.
      if (!isThisProgram(program))
        chosen = owned(static_cast<GAppInfo*>(gio->ObjectRef(program)));
    }
    gio->ListFreeFull(programs, gio->ObjectUnref);
  }
  if (!chosen)
    return Failure(Translated(
        QT_TRANSLATE_NOOP("glyphdeck::OtherProgram", "No other program is registered for %1 files."),
        type));

  // The programs of a type are desktop files here (GDesktopAppInfo, GIO's one kind on this
  // system); the launch with a child setup gets the program the process's starting state.
  const std::unique_ptr<char, decltype(&g_free)> uri(gio->FileGetUri(file.get()), gio->Free);
  // A list of one node on the stack; it borrows the string from uri and is not freed.
  GList uris{uri.get(), nullptr, nullptr};
  // The child setup runs between fork and exec, where only async-signal-safe calls are allowed;
  // RestoreStartingProcessState keeps to that. The lambda captures nothing, so it converts to the
  // plain function pointer that GIO takes. error is still null here, as GIO requires, because the
  // earlier failure returned.
  if (!gio->DesktopAppInfoLaunchUrisAsManager(
          reinterpret_cast<GDesktopAppInfo*>(chosen.get()), &uris, nullptr, G_SPAWN_SEARCH_PATH,
          [](gpointer) { RestoreStartingProcessState(); }, nullptr, nullptr, nullptr, &error))
    return failureOf(error);
  return {};
}

}  // namespace glyphdeck
