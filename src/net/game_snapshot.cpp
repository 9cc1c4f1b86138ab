/*
 * Builds the state text sent to clients. CommonGame copies the game with each seat's player type
 * passed through CommonSeatType, and the copy is written as exact saved-game text.
 */
#include "net/game_snapshot.h"

#include <vector>

#include "cards/cards.h"
#include "storage/saved_game.h"

namespace kordanth {

namespace {

Game CommonGame(const Game &game) {
  Game common = game;
  for (int seat = 0; seat < kSeats; ++seat)
    common.Players[seat].PType = CommonSeatType(common.Players[seat].PType);
  return common;
}

} // namespace

GameSnapshot SnapshotOf(const Game &game, const Generator &gen) {
  return GameSnapshot{ExactSavedGameText(CommonGame(game), gen)};
}

GameSnapshot WatcherSnapshotOf(const Game &game, const Generator &gen) {
  Game common = CommonGame(game);
  std::vector<int> unseen;
  // Every card not traded in counts as unseen and is dealt to the hands again, with kNobody as the
  // seat passed.
  for (int card = 0; card < kCards; ++card) {
    if (common.CardStates[static_cast<std::size_t>(card)] != CardState::Traded)
      unseen.push_back(card);
  }
  DealHandsAgain(common, kNobody, unseen);
  return GameSnapshot{ExactSavedGameText(common, gen)};
}

} // namespace kordanth
