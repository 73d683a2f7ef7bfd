#include "SessionFontConfig.h"

#include <unistd.h>

#include <QList>
#include <QStringDecoder>
#include <QtGlobal>
#include <system_error>

#include "model/iFileIO.h"
#include "model/iText.h"
#include "platform/desktop/StartRefusal.h"
#include "platform/desktop/XdgFolders.h"

namespace glyphdeck {
namespace {

// Whether XML 1.0 can hold the text: UTF-8 of the characters it allows, which leave out the
// control characters but tab, line feed and carriage return, and U+FFFE and U+FFFF.
bool IsXmlText(const std::string& text) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  const QString characters = decoder(QByteArrayView(text.data(), std::ssize(text)));
  if (decoder.hasError())
    return false;
  for (const char32_t c : characters.toUcs4()) {
    const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                         (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
    if (!allowed)
      return false;
  }
  return true;
}

// Tab, line feed and carriage return go in as character references: a parser turns a carriage
// return that stands as it is into a line feed, and the other two would pass for layout.
std::string EscapeXml(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '\t':
        escaped += "&#9;";
        break;
      case '\n':
        escaped += "&#10;";
        break;
      case '\r':
        escaped += "&#13;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string SessionFontConfigText(const std::string& fontFolder) {
  if (!IsXmlText(fontFolder)) {
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal",
                          "Refusing to use %1: a fontconfig file cannot name a folder whose name "
                          "holds control characters or bytes that are not UTF-8."),
        {fontFolder});
  }
  return "<?xml version=\"1.0\"?>\n"
         "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
         "<!-- Written by Glyphdeck: the fonts it installs for the current session. -->\n"
         "<fontconfig>\n"
         "  <description>Fonts installed by Glyphdeck for the current session</description>\n"
         "  <dir>" +
         EscapeXml(fontFolder) +
         "</dir>\n"
         "</fontconfig>\n";
}

}  // namespace

std::string SessionFontConfigPath() {
  return ConfigHome() + "/fontconfig/conf.d/90-glyphdeck-session.conf";
}

void EnsureSessionFontConfig(const std::string& fontFolder) {
  const std::string path = SessionFontConfigPath();
  const std::string text = SessionFontConfigText(fontFolder);
  std::string current;
  bool missing = false;
  if (ReadWholeFile(path, current, missing) && !missing && current == text)
    return;
  TFileResult written = CreateFolder(std::string(FolderPart(path)));
  // The file names the session folder only while this run uses it, and after a crash the next
  // start removes it: it needs no flush to the disk.
  if (written)
    written = WriteFileAtomically(path, text, TDurability::ForThisRun);
  if (!written) {
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal", "Cannot write the font configuration %1: %2"),
        {path, written.Reason});
  }
}

void RemoveSessionFontConfig() {
  ::unlink(SessionFontConfigPath().c_str());
}

}  // namespace glyphdeck
