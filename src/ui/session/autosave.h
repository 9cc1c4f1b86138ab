// The game in progress kept on disk, so that a crash, a kill or a closed
// window loses nothing: an exact saved game in the user's data folder,
// written after every change a human makes, after every turn and when the
// window closes, and removed once the game has been played to its end. The
// text is made at once; the disk is written behind the event loop's back.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "model/random.h"
#include "ui/session/background_file_writer.h"

namespace kordanth {

struct Game;

class Autosave {
public:
  // Told on the window's thread, once, when the file cannot be written; told
  // again only after a later write has succeeded.
  using Failed = std::function<void(const std::string &why)>;

  Autosave(QString path, Failed failed);

  // autosave.sav in the platform's application data folder.
  static QString DefaultPath();

  const QString &path() const { return path_; }
  // Once the writes asked for have been made.
  bool Exists();
  // Keeps the running game, or removes the file of a game that has ended.
  // Scenario building and the time before any game leave the file alone.
  void Keep(const Game &game, const Generator &gen);
  // Returns once the file holds what was last kept.
  void Finish() { writer_.Finish(); }

private:
  // Brings the writing thread's results to the window's thread; made before
  // the writer and gone after it, so no result outlives it.
  QObject receiver_;
  Failed failed_;
  bool failureTold_ = false;
  QString path_;
  BackgroundFileWriter writer_;

  void Written(const std::optional<std::string> &failure);
  bool keptARunningGame_ = false;
};

} // namespace kordanth
