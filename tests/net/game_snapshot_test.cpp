// The game the host sends its players: an Expert seat goes as Hard, the type
// every client knows and plays as a computer seat, and the rest of the game
// exactly as it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cards/cards.h"
#include "net/game_snapshot.h"
#include "play/round_loop.h"
#include "storage/saved_game.h"
#include "support/table_game.h"

namespace kordanth {
namespace {

using namespace testing::seat_types;

TEST(GameSnapshot, AnExpertSeatGoesToThePlayersAsHard) {
  testing::TableGame table(5);
  table.Start({kExpert, kMedium, kExpert});
  ASSERT_EQ(PlayRounds(table.ctx, {.maxRounds = 1}), LoopStatus::LimitReached);
  const std::string sent = SnapshotOf(table.game, table.gen).savedGame;

  Game asHard = table.game;
  asHard.Players[0].PType = asHard.Players[2].PType = kHard;
  EXPECT_EQ(sent, ExactSavedGameText(asHard, table.gen));
  EXPECT_NE(sent.find("\r\nKordanthExactGame 1 "), std::string::npos);
  EXPECT_EQ(table.game.Players[0].PType, kExpert) << "the host's own game keeps its Expert";

  testing::TableGame client(9);
  const SavedGameReading reading = ParseSavedGame(sent, client.game);
  ASSERT_TRUE(std::holds_alternative<SavedGameContent>(reading)) << std::get<std::string>(reading);
  const SavedGameContent &content = std::get<SavedGameContent>(reading);
  ASSERT_TRUE(content.generator.has_value());
  EXPECT_EQ(content.game.Players[0].PType, kHard);
  EXPECT_EQ(content.game.Players[1].PType, kMedium);
  EXPECT_EQ(content.game.Players[2].PType, kHard);
}

// A watcher's state tells how many cards each seat holds and which were
// traded in, and nothing of which card is where: two games that differ only
// there look the same to a watcher, and each still reads as a game.
TEST(GameSnapshot, AWatcherSeesHowManyCardsButNotWhich) {
  testing::TableGame table(3);
  table.Start({kHard, kMedium, kHard});
  ASSERT_EQ(PlayRounds(table.ctx, {.maxRounds = 6}), LoopStatus::LimitReached);
  const Game &game = table.game;
  ASSERT_GT(game.HandSize[0] + game.HandSize[1] + game.HandSize[2], 1) << "a deal with cards held";

  std::vector<int> unseen;
  for (int card = 0; card < kCards; ++card) {
    if (game.CardStates[static_cast<std::size_t>(card)] != CardState::Traded)
      unseen.push_back(card);
  }
  Game otherHands = game;
  std::ranges::reverse(unseen);
  DealHandsAgain(otherHands, kNobody, unseen);
  ASSERT_NE(SnapshotOf(game, table.gen).savedGame, SnapshotOf(otherHands, table.gen).savedGame);

  const std::string watched = WatcherSnapshotOf(game, table.gen).savedGame;
  EXPECT_EQ(watched, WatcherSnapshotOf(otherHands, table.gen).savedGame);

  testing::TableGame client(9);
  const SavedGameReading reading = ParseSavedGame(watched, client.game);
  ASSERT_TRUE(std::holds_alternative<SavedGameContent>(reading)) << std::get<std::string>(reading);
  const Game &seen = std::get<SavedGameContent>(reading).game;
  for (int seat = 0; seat < kSeats; ++seat)
    EXPECT_EQ(seen.HandSize[static_cast<std::size_t>(seat)],
              game.HandSize[static_cast<std::size_t>(seat)]);
  for (int card = 0; card < kCards; ++card) {
    const auto at = static_cast<std::size_t>(card);
    EXPECT_EQ(seen.CardStates[at] == CardState::Traded, game.CardStates[at] == CardState::Traded);
  }
}

} // namespace
} // namespace kordanth
