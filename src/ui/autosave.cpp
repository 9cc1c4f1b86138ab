#include "ui/autosave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "play/round_loop.h"
#include "storage/saved_game.h"

namespace kordanth {

QString Autosave::DefaultPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("autosave.sav"));
}

bool Autosave::Exists() const { return QFileInfo(path_).isFile(); }

void Autosave::Keep(const Game &game, const Generator &gen) const {
  if (game.ScenarioMode)
    return;
  if (game.Loop.Running) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // A failed write keeps the last good file; the next turn tries again.
    SaveGameFile(QFile::encodeName(path_).toStdString(), game, gen);
    return;
  }
  const bool playedToTheEnd = game.Loop.TurnsPlayed > 0 && !GameUnderWay(game);
  if (playedToTheEnd)
    QFile::remove(path_);
}

} // namespace kordanth
