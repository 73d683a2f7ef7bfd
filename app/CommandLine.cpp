/*
 * Sorts argv into the action to take, the arguments Qt is to get and the names to open. The two
 * option tables are used twice: first to register Qt's options so that the parser accepts them,
 * then to write those that were given back out as arguments. A refused line, help and version
 * return early, so Qt's arguments and the names are filled only for a run. The argument vector
 * then gives the stored strings the argc and argv form that an application takes.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <string_view>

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
// These take no value. A name moved here from the table above would leave its value among the
// names to open.
constexpr std::array<std::string_view, 5> kQtFlagOptions = {"reverse", "widgetcount", "nograb",
                                                            "dograb", "sync"};

// Latin-1 keeps every byte as one character, so the names come back as they were given
// and the options, which are ASCII, read as text.
QString Latin1(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QCommandLineOption QtOption(std::string_view name, bool takesValue) {
  QCommandLineOption option(Latin1(name));
  // A value name is what makes the parser expect a value after the option.
  if (takesValue)
    option.setValueName(QStringLiteral("value"));
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  return option;
}

// The usage line names the program as it was started, which the parser takes from an
// application object.
std::string HelpText(const QCommandLineParser& parser, char* programName) {
  // The application refers to count and values for as long as it lives, so both are declared
  // before it.
  int count = 1;
  char* values[] = {programName, nullptr};
  const QCoreApplication application(count, values);
  return parser.helpText().toStdString();
}

}  // namespace

TCommandLine ParseCommandLine(int argc, char** argv) {
  QCommandLineParser parser;
  // Without this mode -platform would be read as the one-letter options p, l, a and so on.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("Try out font files without installing them for good."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  for (std::string_view name : kQtValueOptions)
    parser.addOption(QtOption(name, true));
  for (std::string_view name : kQtFlagOptions)
    parser.addOption(QtOption(name, false));
  parser.addPositionalArgument(QStringLiteral("names"),
                               QStringLiteral("Font files and folders to add to the list."),
                               QStringLiteral("[FILE|FOLDER]..."));

  // The program's own name goes in too, as parse() skips the first entry.
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments.push_back(Latin1(argv[i]));
  TCommandLine line;
  // parse() only reports an error, where process() would print it and exit.
  if (!parser.parse(arguments)) {
    line.Action = TCommandLine::TAction::Refuse;
    line.Text = parser.errorText().toStdString() + "\n" + HelpText(parser, argv[0]);
    return line;
  }
  // Help is asked for first, so -h together with -v prints the help.
  if (parser.isSet(help)) {
    line.Action = TCommandLine::TAction::PrintHelp;
    line.Text = HelpText(parser, argv[0]);
    return line;
  }
  if (parser.isSet(version)) {
    line.Action = TCommandLine::TAction::PrintVersion;
    line.Text = "glyphdeck " GLYPHDECK_VERSION "\n";
    return line;
  }
  line.QtArguments.push_back(argv[0]);
  // The options come out in table order, whatever their order on the command line; a repeated one
  // keeps all its values. For example --style=fusion becomes the two arguments -style and fusion.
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

// FArguments is declared before FCount and so is filled when its size is read. FValues points into
// its strings, which must not be added to or reassigned afterwards.
TArgumentVector::TArgumentVector(std::vector<std::string> arguments)
    : FArguments(std::move(arguments)), FCount(static_cast<int>(FArguments.size())) {
  for (std::string& argument : FArguments)
    FValues.push_back(argument.data());
  // The closing null ends argv and is not counted in FCount.
  FValues.push_back(nullptr);
}

}  // namespace glyphdeck
