#include "ui/session/autosave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "play/round_loop.h"
#include "storage/saved_game.h"

namespace kordanth {

Autosave::Autosave(QString path, Failed failed)
    : failed_(std::move(failed)), path_(std::move(path)),
      writer_(QFile::encodeName(path_).toStdString(), [this](std::optional<std::string> failure) {
        QMetaObject::invokeMethod(
            &receiver_, [this, failure = std::move(failure)] { Written(failure); },
            Qt::QueuedConnection);
      }) {}

void Autosave::Written(const std::optional<std::string> &failure) {
  if (!failure) {
    failureTold_ = false;
  } else if (!failureTold_) {
    failureTold_ = true;
    failed_(*failure);
  }
}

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
