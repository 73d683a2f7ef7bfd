/*
 * Sorts the process's arguments into an action, the options meant for Qt and the names given.
 * ParseCommandLine reads argv with a parser that needs no application object. For the help and for
 * a refusal, HelpText parses the same list again under a short-lived QCoreApplication, so that the
 * texts come out translated. Both parses get their options from AddOptions and so accept the same
 * command lines. For a normal run, TArgumentVector turns the collected Qt options back into an
 * argc and argv for the real application.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <string_view>

#include "ui/mainwindow/Translations.h"

namespace glyphdeck {
namespace {

// What QGuiApplication, QApplication and the xcb platform take out of argv themselves.
constexpr std::array<std::string_view, 15> kQtValueOptions = {"platform",
                                                              "platformpluginpath",
                                                              "platformtheme",
                                                              "plugin",
                                                              "qwindowgeometry",
                                                              "geometry",
                                                              "qwindowtitle",
                                                              "title",
                                                              "qwindowicon",
                                                              "icon",
                                                              "session",
                                                              "display",
                                                              "name",
                                                              "style",
                                                              "stylesheet"};
// These take no value: in "-sync a.ttf" the file stays a name, while in "-style fusion" the second
// word belongs to the option.
constexpr std::array<std::string_view, 5> kQtFlagOptions = {"reverse", "widgetcount", "nograb",
                                                            "dograb", "sync"};

// Latin-1 keeps every byte as one character, so the names come back as they were given
// and the options, which are ASCII, read as text.
QString Latin1(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QCommandLineOption QtOption(std::string_view name, bool takesValue) {
  QCommandLineOption option(Latin1(name));
  // The value name is what makes the parser expect a value; without it "fusion" in "-style fusion"
  // would be taken for a file name.
  if (takesValue)
    option.setValueName(QStringLiteral("value"));
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  return option;
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and
// gives back the source text.
QString Tr(const char* text) {
  return QCoreApplication::translate("glyphdeck::CommandLine", text);
}

// The program's options and Qt's, with their texts in the language of the translations
// installed (none before an application exists).
void AddOptions(QCommandLineParser& parser) {
  // By default Qt reads "-style" as the short options s, t, y, l and e; Qt's options are written
  // with one dash, so such words have to count as long names.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      Tr(QT_TRANSLATE_NOOP("glyphdeck::CommandLine",
                           "Try out font files without installing them for good.")));
  parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                    Tr(QT_TRANSLATE_NOOP("glyphdeck::CommandLine", "Show this help and exit."))});
  parser.addOption(
      {{QStringLiteral("v"), QStringLiteral("version")},
       Tr(QT_TRANSLATE_NOOP("glyphdeck::CommandLine", "Show the version and exit."))});
  for (std::string_view name : kQtValueOptions)
    parser.addOption(QtOption(name, true));
  for (std::string_view name : kQtFlagOptions)
    parser.addOption(QtOption(name, false));
  parser.addPositionalArgument(
      QStringLiteral("names"),
      Tr(QT_TRANSLATE_NOOP("glyphdeck::CommandLine", "Font files and folders to add to the list.")),
      Tr(QT_TRANSLATE_NOOP("glyphdeck::CommandLine", "[FILE|FOLDER]...")));
}

// The usage, and the error of a refused command line before it, in the user's language: read
// again with an application object, which has the translations and the program's name as it
// was started.
std::string HelpText(const QStringList& arguments, char* programName) {
  // QCoreApplication keeps references to the count and the array, so both are declared before it
  // and destroyed after it.
  int count = 1;
  char* values[] = {programName, nullptr};
  QCoreApplication application(count, values);
  InstallTranslations(application);
  // Built only after the translations are installed, because AddOptions looks its texts up as it
  // adds them.
  QCommandLineParser parser;
  AddOptions(parser);
  const bool parsed = parser.parse(arguments);
  return (parsed ? QString() : parser.errorText() + QLatin1Char('\n')).toStdString() +
         parser.helpText().toStdString();
}

}  // namespace

// A refusal comes before help, and help before version: "--help --version" prints the help, but an
// unknown option beside "--help" is refused. argv[0] must be a string, as it is used on each path
// but the version's.
TCommandLine ParseCommandLine(int argc, char** argv) {
  QCommandLineParser parser;
  AddOptions(parser);
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments.push_back(Latin1(argv[i]));
  TCommandLine line;
  // Unlike process(), parse() neither prints nor exits; it returns false for an unknown option or
  // a missing value and leaves the rest to the caller.
  if (!parser.parse(arguments)) {
    line.Action = TCommandLine::TAction::Refuse;
    line.Text = HelpText(arguments, argv[0]);
    return line;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    line.Action = TCommandLine::TAction::PrintHelp;
    line.Text = HelpText(arguments, argv[0]);
    return line;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    line.Action = TCommandLine::TAction::PrintVersion;
    line.Text = "glyphdeck " GLYPHDECK_VERSION "\n";
    return line;
  }
  // Qt's options are rebuilt in the order of the tables, not as typed: "-sync --style=fusion"
  // becomes "-style", "fusion", "-sync". A value option given twice is passed on twice, a repeated
  // flag once.
  line.QtArguments.push_back(argv[0]);
  for (std::string_view name : kQtValueOptions) {
    for (const QString& value : parser.values(Latin1(name))) {
      line.QtArguments.push_back("-" + std::string(name));
      line.QtArguments.push_back(value.toLatin1().toStdString());
    }
  }
  for (std::string_view name : kQtFlagOptions) {
    if (parser.isSet(Latin1(name)))
      line.QtArguments.push_back("-" + std::string(name));
  }
  for (const QString& name : parser.positionalArguments())
    line.Names.push_back(name.toLatin1().toStdString());
  return line;
}

// FCount is taken from FArguments, as the parameter has been moved from by then. FValues points
// into the strings of FArguments, so these must not be changed or moved afterwards; a copy would
// point into the original's strings.
TArgumentVector::TArgumentVector(std::vector<std::string> arguments)
    : FArguments(std::move(arguments)), FCount(static_cast<int>(FArguments.size())) {
  for (std::string& argument : FArguments)
    FValues.push_back(argument.data());
  // Ends the array as C's argv does and is not counted: two arguments give a count of 2 and three
  // entries.
  FValues.push_back(nullptr);
}

}  // namespace glyphdeck
