// The game the host sends its players: an Expert seat goes as Hard, the type
// every client knows and plays as a computer seat, and the rest of the game
// exactly as it stands.
#include <gtest/gtest.h>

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

} // namespace
} // namespace kordanth
