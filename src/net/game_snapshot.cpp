#include "net/game_snapshot.h"

#include "storage/saved_game.h"

namespace kordanth {

GameSnapshot SnapshotOf(const Game &game, const Generator &gen) {
  Game common = game;
  for (int seat = 0; seat < kSeats; ++seat)
    common.Players[seat].PType = CommonSeatType(common.Players[seat].PType);
  return GameSnapshot{ExactSavedGameText(common, gen)};
}

} // namespace kordanth
