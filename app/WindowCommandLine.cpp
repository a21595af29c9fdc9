#include "app/WindowCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cctype>

namespace quillfen {
namespace {

constexpr const char* ProgramName = "quillfen";

#ifndef QUILLFEN_VERSION
#define QUILLFEN_VERSION "unknown"
#endif

// Named as the person typed it: one dash before a single letter, two before a word.
std::string OptionAsTyped(const QString& name) {
  return (name.size() == 1 ? "-" : "--") + name.toStdString();
}

std::string RefusalOf(const QCommandLineParser& parser) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) return "unknown option '" + OptionAsTyped(unknown.first()) + "'";
  // Qt's own texts are sentences; the program's messages are lines that start in lower case.
  std::string text = parser.errorText().toStdString();
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  if (text.ends_with('.')) text.pop_back();
  return text;
}

WindowCommandLine Refused(std::string text) {
  return {WindowCommandLine::Action::Refuse, std::move(text), std::nullopt};
}

}  // namespace

WindowCommandLine ReadWindowCommandLine(const std::vector<std::string>& arguments) {
  QCoreApplication::setApplicationName(QString::fromLatin1(ProgramName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(QUILLFEN_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Interactive A* demonstrator: draw walls, place start and target, watch the search."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("MAPFILE"),
                               QStringLiteral("A map to start with: a Quillfen map or an octile "
                                              "grid map."),
                               QStringLiteral("[MAPFILE]"));

  QStringList words{QString::fromLatin1(ProgramName)};
  for (const std::string& argument : arguments) words << QString::fromLocal8Bit(argument);
  if (!parser.parse(words)) return Refused(RefusalOf(parser));
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    // Without an application object the parser cannot know the program's name.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QString::fromLatin1(ProgramName));
    return {WindowCommandLine::Action::ShowHelp, text.toStdString(), std::nullopt};
  }
  if (parser.isSet(version)) {
    return {WindowCommandLine::Action::ShowVersion,
            std::string(ProgramName) + " " + QUILLFEN_VERSION + "\n", std::nullopt};
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1) {
    return Refused("unexpected argument '" + positional[1].toStdString() +
                   "': give at most one map file");
  }
  WindowCommandLine line;
  if (!positional.isEmpty()) line.MapPath = positional.first().toLocal8Bit().toStdString();
  return line;
}

}  // namespace quillfen
