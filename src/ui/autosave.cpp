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
    keptARunningGame_ = true;
    return;
  }
  // A game can end before its first turn (nobody can attack): it was kept
  // all the same, and must not be offered again.
  const bool played = game.Loop.TurnsPlayed > 0 || keptARunningGame_;
  if (played && !GameUnderWay(game)) {
    writer_.Remove();
    keptARunningGame_ = false;
  }
}

} // namespace kordanth
