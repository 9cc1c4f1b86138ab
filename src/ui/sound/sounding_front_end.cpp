/*
 * Sits in the front-end chain, keeping its ShownOwners in step as countries, the board or steps
 * are shown, and passing each call on to the inner front end. Sounds of steps the replay shows
 * play at once. Sounds from steps taken directly and from turns are held, then flushed by a
 * zero-interval single-shot timer. Everything arriving in one pass of the event loop therefore
 * plays as at most one dice sound followed by one news sound.
 */
#include "ui/sound/sounding_front_end.h"

#include <algorithm>
#include <utility>

namespace kordanth {

SoundingFrontEnd::SoundingFrontEnd(FrontEnd &inner, const Game &game, TurnReplay &replay,
                                   SoundOutput &output)
    : ForwardingFrontEnd(inner), game_(game), replay_(replay), output_(output) {
  heldTimer_.setSingleShot(true);
  heldTimer_.setInterval(0);
  connect(&heldTimer_, &QTimer::timeout, this, &SoundingFrontEnd::PlayHeld);
  connect(&replay_, &TurnReplay::stepShown, this, [this](const TurnStep &step) {
    for (const Sound sound : shown_.ShowStep(game_, step))
      Play(sound);
  });
  // The replay ends by painting the game's board.
  connect(&replay_, &TurnReplay::stepsEnded, this, [this] { shown_.ShowGame(game_); });
}

void SoundingFrontEnd::TurnPlayed(bool localTurnWaits) {
  if (localTurnWaits)
    Hold({Sound::YourTurn});
}

void SoundingFrontEnd::UpdateCountry(int country) {
  shown_.ShowCountry(game_, country);
  inner().UpdateCountry(country);
}

void SoundingFrontEnd::UpdateAllDisplay() {
  shown_.ShowGame(game_);
  inner().UpdateAllDisplay();
}

void SoundingFrontEnd::ShowNewGame() {
  shown_.ShowGame(game_);
  // A new game drops whatever was held for the old one before the timer fires.
  heldDice_ = false;
  heldNews_.reset();
  inner().ShowNewGame();
}

// The steps the replay does not show are on screen now.
void SoundingFrontEnd::TurnStepTaken(const TurnStep &step) {
  Hold(shown_.ShowStep(game_, step));
  inner().TurnStepTaken(step);
}

void SoundingFrontEnd::Hold(const std::vector<Sound> &sounds) {
  for (const Sound sound : sounds) {
    if (sound == Sound::Dice)
      heldDice_ = true;
    else
      heldNews_ = heldNews_ ? std::max(*heldNews_, sound) : sound;
  }
  // Restarting a pending single-shot timer only delays the flush to the next pass; it never plays
  // twice.
  if (!sounds.empty())
    heldTimer_.start();
}

void SoundingFrontEnd::PlayHeld() {
  if (std::exchange(heldDice_, false))
    Play(Sound::Dice);
  if (const std::optional<Sound> news = std::exchange(heldNews_, std::nullopt))
    Play(*news);
}

void SoundingFrontEnd::Play(Sound sound) {
  // Sounds switched off are dropped, not held, so turning sound on later replays nothing.
  if (on_)
    output_.Play(sound, VolumeGain(volume_));
}

} // namespace kordanth
