#include "ui/autosave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "play/round_loop.h"
#include "storage/saved_game.h"

namespace kordanth {

Autosave::Autosave(QString path)
    : path_(std::move(path)), writer_(QFile::encodeName(path_).toStdString()) {}

QString Autosave::DefaultPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("autosave.sav"));
}

bool Autosave::Exists() {
  writer_.Finish();
  return QFileInfo(path_).isFile();
}

void Autosave::Keep(const Game &game, const Generator &gen) {
  if (game.ScenarioMode)
    return;
  if (game.Loop.Running) {
    writer_.Write(ExactSavedGameText(game, gen));
    return;
  }
  const bool playedToTheEnd = game.Loop.TurnsPlayed > 0 && !GameUnderWay(game);
  if (playedToTheEnd)
    writer_.Remove();
}

} // namespace kordanth
