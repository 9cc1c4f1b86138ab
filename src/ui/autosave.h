// The game in progress kept on disk, so that a crash, a kill or a closed
// window loses nothing: an exact saved game in the user's data folder,
// written after every turn and when the window closes, and removed once the
// game has been played to its end.
#pragma once

#include <QString>

#include "model/random.h"

namespace kordanth {

struct Game;

class Autosave {
public:
  explicit Autosave(QString path) : path_(std::move(path)) {}

  // autosave.sav in the platform's application data folder.
  static QString DefaultPath();

  const QString &path() const { return path_; }
  bool Exists() const;
  // Writes the running game, or removes the file of a game that has ended.
  // Scenario building and the time before any game leave the file alone.
  void Keep(const Game &game, const Generator &gen) const;

private:
  QString path_;
};

} // namespace kordanth
