// Plays the window's sounds when what they tell is shown: it wraps the
// window's front end inside the paced one, so that it sees a step, a country
// or the whole board when the window shows it, and follows the replay for the
// steps the replay shows at its pace. A skipped replay plays none of the
// steps it left out. What comes in one pass of the event loop (a turn or an
// attack till death played at Instant) plays as one throw of the dice and the
// one sound with the most news.
#pragma once

#include <QObject>
#include <QTimer>

#include <optional>
#include <vector>

#include "model/forwarding_front_end.h"
#include "ui/menus/sound_volume.h"
#include "ui/replay/turn_replay.h"
#include "ui/sound/shown_owners.h"
#include "ui/sound/sound_output.h"

namespace kordanth {

class SoundingFrontEnd : public QObject, public ForwardingFrontEnd {
  Q_OBJECT
public:
  SoundingFrontEnd(FrontEnd &inner, const Game &game, TurnReplay &replay, SoundOutput &output);

  void SetOn(bool on) { on_ = on; }
  void SetVolume(SoundVolume volume) { volume_ = volume; }
  // The round driver has played a turn; localTurnWaits: a seat played in
  // this window now waits. (The driver plays no turn while a replay shows
  // the turns before.)
  void TurnPlayed(bool localTurnWaits);

  void UpdateCountry(int country) override;
  void UpdateAllDisplay() override;
  void ShowNewGame() override;
  void TurnStepTaken(const TurnStep &step) override;

private:
  void Hold(const std::vector<Sound> &sounds);
  void PlayHeld();
  void Play(Sound sound);

  const Game &game_;
  TurnReplay &replay_;
  SoundOutput &output_;
  ShownOwners shown_;
  bool on_ = true;
  SoundVolume volume_ = kDefaultSoundVolume;
  bool heldDice_ = false;
  std::optional<Sound> heldNews_;
  QTimer heldTimer_;
};

} // namespace kordanth
