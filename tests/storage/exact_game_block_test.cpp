/*
 * Tests the exact-game block that is written after the 950 lines of a saved game, both for reading
 * it back and for refusing it. The StoppedGame fixture plays a computer game until it stops inside
 * its ninth round. Text() writes the game and its generator, and Read() parses that text into a
 * separate table, so anything the reader returns must have come from the text. Content() unwraps a
 * successful reading. The helpers below edit one block line, rebuild a block with a matching
 * checksum, or put cards and seats into unusual states. This lets each refusal be checked on its
 * own line and its own message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>

#include "cards/cards.h"
#include "model/board.h"
#include "play/round_loop.h"
#include "storage/exact_game_block.h"
#include "support/damaged_saves.h"
#include "support/sample_games.h"
#include "support/table_game.h"

namespace kordanth {
namespace {

using namespace testing::seat_types;
using testing::LineAt;
using testing::WithLine;

// A computer game stopped by the turn limit in the middle of its ninth round,
// so that the loop's place, the turn order and the generator all matter.
class StoppedGame : public ::testing::Test {
protected:
  // The table holds the game, its generator (gen) and the context (ctx) that PlayRounds drives.
  // game refers into it, so what a test changes through game is what Text() writes.
  testing::TableGame table{4};
  Game &game = table.game;

  void SetUp() override {
    // Five seat types are given, including kNone and kDummy, so seats that are not in play are
    // also saved and read back.
    table.Start({kHard, kMedium, kNone, kDummy, kHard});
    // Eight whole rounds must end by reaching the limit and not by the game ending, otherwise the
    // next step would start from a finished game.
    ASSERT_EQ(PlayRounds(table.ctx, {.maxRounds = 8}), LoopStatus::LimitReached);
    // Two turns into round nine, the loop's place lies part-way through the turn order. The
    // InRound assertion confirms that the stop fell inside the round, which the block's loop line
    // must then carry.
    ASSERT_EQ(PlayRounds(table.ctx, {.maxTurns = 2}), LoopStatus::LimitReached);
    ASSERT_TRUE(game.Loop.InRound);
  }

  // This is the full exact text: the 950 lines followed by the block, including the generator's
  // state.
  std::string Text() const { return ExactSavedGameText(game, table.gen); }

  // Read over a game of another program run, which knows nothing of this one.
  SavedGameReading Read(std::string_view text) const {
    // Another TableGame is built with 99 to read into. Because of this, a value that happens to
    // equal the fixture's value cannot pass the test unless the text holds it.
    testing::TableGame other(99);
    return ParseSavedGame(text, other.game);
  }

  SavedGameContent Content(std::string_view text) const {
    SavedGameReading reading = Read(text);
    // A refusal becomes a test failure and an empty content is returned, so the test goes on with
    // default values instead of throwing. Tests that expect a refusal call Read instead.
    if (const auto *refusal = std::get_if<std::string>(&reading)) {
      ADD_FAILURE() << *refusal;
      return {};
    }
    return std::get<SavedGameContent>(std::move(reading));
  }
};

TEST_F(StoppedGame, ReadsBackTheGameAndTheGeneratorExactly) {
  // Loop, turn-order and flag values are set apart from what play left, so that the round trip is
  // checked on values that differ from defaults.
  game.TurnOrder = {2, 3, 4, 5, 6, 0, 1};
  game.Players[1].TradeLate = true;
  game.Players[4].ResumeTurn = true;
  game.HumanAlive = true;
  game.Loop.RoundShown = 7;
  const std::string text = Text();
  ASSERT_EQ(LineAt(text, 951).substr(0, 20), "KordanthExactGame 1 ");

  SavedGameContent content = Content(text);
  ASSERT_TRUE(content.generator.has_value());
  // The generator must compare equal as well as be present. Otherwise a reloaded game would draw
  // different numbers from the moment of the save.
  EXPECT_TRUE(*content.generator == table.gen);
  // Writing the read content again must give back the same text byte for byte, so the reader drops
  // nothing that the writer writes.
  EXPECT_EQ(ExactSavedGameText(content.game, *content.generator), text);
  // Spot checks that do not lean on the writer.
  const Game &read = content.game;
  EXPECT_EQ(read.TurnOrder, game.TurnOrder);
  EXPECT_TRUE(read.Players[1].TradeLate);
  EXPECT_FALSE(read.Players[0].TradeLate);
  EXPECT_TRUE(read.Players[4].ResumeTurn);
  EXPECT_TRUE(read.HumanAlive);
  EXPECT_TRUE(read.Loop.Running && read.Loop.InRound);
  EXPECT_EQ(read.Loop.Position, game.Loop.Position);
  // RoundsPlayed reads 9 after eight whole rounds and two turns of the ninth, so the round under
  // way is counted.
  EXPECT_EQ(read.Loop.RoundsPlayed, 9);
  EXPECT_EQ(read.Loop.TurnsPlayed, game.Loop.TurnsPlayed);
  EXPECT_EQ(read.Loop.RoundShown, 7);
  // The card table is built, as every game start builds it.
  EXPECT_EQ(read.Cards[30].Type, CardType::Artillery);
  EXPECT_EQ(kCardTypeNames[static_cast<int>(read.Cards[43].Type)], "Wild");
}

// The 950 lines hold what does not fit 16 bits capped, the block in full.
TEST_F(StoppedGame, KeepsInFullWhatSixteenBitsCannotHold) {
  SetArmies(game, 25, 69960);
  game.Players[3].Armies = 140021;
  game.Round = 40000;
  game.ArmyHistory[99][6] = 1234567;
  game.CountryHistory[99][6] = -40000;
  const std::string text = Text();
  // The text from the first space after the line's start shows the second value capped to 32767.
  EXPECT_EQ(LineAt(text, 26).substr(LineAt(text, 26).find(' ', 1)), "  32767 ");
  EXPECT_EQ(LineAt(text, 113).substr(3, 7), " 32767 ");
  EXPECT_EQ(LineAt(text, 950), " 32767 -32768 ");
  // The exact text begins with exactly what SavedGameText writes, so the block only appends and
  // the capped 950 lines stay the plain format.
  EXPECT_EQ(SavedGameText(game), testing::FirstLines(text, 950));
  std::vector<std::string> full;
  for (int line = 957; LineAt(text, line).starts_with("full"); ++line)
    full.push_back(LineAt(text, line));
  EXPECT_EQ(full,
            (std::vector<std::string>{"full 26 2 69960", "full 81 1 140021", "full 113 2 40000",
                                      "full 950 1 1234567", "full 950 2 -40000"}));

  const Game &read = Content(text).game;
  EXPECT_EQ(read.Countries[25].Armies, 69960);
  EXPECT_EQ(read.Players[3].Armies, 140021);
  EXPECT_EQ(read.Round, 40000);
  EXPECT_EQ(read.ArmyHistory[99][6], 1234567);
  EXPECT_EQ(read.CountryHistory[99][6], -40000);
  // Another reader of the format, or ours without the block, gets the capped values.
  const Game &bare = Content(testing::FirstLines(text, 950)).game;
  EXPECT_EQ(bare.Countries[25].Armies, 32767);
  EXPECT_EQ(bare.Round, 32767);
}

// Line ends changed by a copy between systems change nothing the checksum sees.
TEST_F(StoppedGame, ReadsTheSameWithLineFeedsAlone) {
  std::string text = Text();
  std::string bare;
  // Every CR is dropped, leaving lines ended by a line feed alone.
  for (char c : text) {
    if (c != '\r')
      bare += c;
  }
  SavedGameContent content = Content(bare);
  ASSERT_TRUE(content.generator.has_value());
  // Writing again gives back the original text with CRs, so the writer always ends lines with CR
  // LF whatever it read.
  EXPECT_EQ(ExactSavedGameText(content.game, *content.generator), text);
}

TEST_F(StoppedGame, AScenarioIsSavedWithoutTheBlock) {
  game.ScenarioMode = true;
  // A scenario's exact text is just its 950 lines, with no block added.
  EXPECT_EQ(Text(), SavedGameText(game));
}

// What follows line 950 without the block's name is passed over, as any
// reader of the format passes over it: the file loads as its 950 lines.
TEST_F(StoppedGame, PassesOverAnythingAfterTheLinesThatIsNoBlock) {
  const std::string lines = SavedGameText(game);
  const std::string block = Text().substr(lines.size());
  const std::pair<const char *, std::string> cases[] = {
      {"a value", lines + " 7 \r\n"},
      {"words", lines + "saved by another program\r\n"},
      {"values after the last one on line 950", lines.substr(0, lines.size() - 2) + " 8  9 \r\n"},
  };
  for (const auto &[name, text] : cases) {
    SavedGameReading reading = Read(text);
    const auto *content = std::get_if<SavedGameContent>(&reading);
    ASSERT_NE(content, nullptr) << name << ": " << std::get<std::string>(reading);
    EXPECT_FALSE(content->generator.has_value()) << name;
    EXPECT_EQ(SavedGameText(content->game), lines) << name;
  }
}

// One damaged byte, or a header moved off its line, must not turn the exact
// game into a restart: what names the block but is not one is refused.
TEST_F(StoppedGame, RefusesWhatLooksLikeTheBlockButIsNotOne) {
  const std::string lines = SavedGameText(game);
  const std::string block = Text().substr(lines.size());
  // body is the block without its name, so a changed name can be put in front while the rest of
  // the block stays the same.
  const std::string body = block.substr(kExactGameBlockName.size());
  const std::string line950 = lines.substr(0, lines.size() - 2);
  const std::tuple<const char *, std::string, std::string> cases[] = {
      {"a small k", lines + "k" + block.substr(1), "line 951: \"kordanthExactGame\""},
      {"capitals", lines + "KORDANTHEXACTGAME" + body, "line 951: \"KORDANTHEXACTGAME\""},
      {"a longer name", lines + "KordanthExactGames" + body, "line 951: \"KordanthExactGame\""},
      {"line 950 ended by a lone CR", line950 + "\r\r" + block, "line 952: "},
      {"the block after an empty line", lines + "\r\n" + block, "line 952: "},
      {"the block on line 950", line950 + " " + block, "line 950: "},
  };
  for (const auto &[name, text, where] : cases) {
    SavedGameReading reading = Read(text);
    const auto *refusal = std::get_if<std::string>(&reading);
    ASSERT_NE(refusal, nullptr) << name;
    EXPECT_TRUE(refusal->starts_with(where)) << name << ": " << *refusal;
    // Every case, whatever the damage, must give this one explanation of where the block must
    // stand.
    EXPECT_NE(refusal->find("names an exact-game block, but the block must start with "
                            "\"KordanthExactGame\" on line 951"),
              std::string::npos)
        << name << ": " << *refusal;
    // The refusal must be a single line of text.
    EXPECT_EQ(refusal->find('\n'), std::string::npos) << name;
  }
}

// file builds the damaged text from the exact text, a copy of the game that it may change, and the
// generator. expected is a piece that the refusal must contain.
struct DamagedBlock {
  const char *name;
  std::function<std::string(const std::string &exact, Game &game, const Generator &gen)> file;
  std::string expected;
};

// Replaces the words of one block line from the one that starts with keyword.
std::string WithBlockLine(const std::string &exact, const std::string &keyword,
                          const std::string &content) {
  for (int line = 951;; ++line) {
    const std::string text = LineAt(exact, line);
    if (text.starts_with(keyword + " ") || text == keyword)
      return WithLine(exact, line, content);
  }
}

// Takes the numbers after "random" and keeps all but the one at index dropped. Dropping index 100
// gives a line one number short.
std::string RandomLineWithout(const std::string &exact, int dropped) {
  // Adding 2 skips the CR LF found before "random", so the stream starts at the keyword that the
  // first read takes off.
  std::istringstream words(exact.substr(exact.find("\r\nrandom ") + 2));
  std::string line = "random", word;
  words >> word;
  for (int i = 0; words >> word; ++i) {
    if (i != dropped)
      line += " " + word;
  }
  return WithBlockLine(exact, "random", line);
}

// States that no save of ours holds, written with a checksum that matches.
std::string Written(Game &game, const Generator &gen, std::vector<CappedValue> capped = {}) {
  // The block is built over the lines just written with the given full values, so its checksum
  // matches. Any refusal then comes from a consistency check and not from the checksum.
  const std::string lines = SavedGameText(game);
  return lines + ExactGameBlockText(game, gen, lines, capped);
}

// Every card back in the pile: a card state to damage one piece at a time.
Game &WithoutCards(Game &game) {
  // Every hand is emptied with a count of 0, every card goes back to the pile, and the draw count
  // becomes 0. These three agree, so a case can break just one of them.
  for (int s = 0; s < kSeats; ++s)
    PutHand(game, s, 0, EmptyHands()[0]);
  for (int card = 0; card < kCards; ++card)
    PutCardState(game, card, CardState::InPile);
  game.DrawCount = 0;
  return game;
}

// The seat at the loop's place made a human whose turn is waited for, its
// armies placed and nothing selected, as a human turn is saved.
int WaitForAHuman(Game &game) {
  RoundLoopState &loop = game.Loop;
  // The search restarts at place 0 and stops at the first seat in turn order with armies, so the
  // waiting seat is one that could still play.
  loop.Position = 0;
  while (game.Players[game.TurnOrder[static_cast<std::size_t>(loop.Position)]].Armies == 0)
    ++loop.Position;
  const int seat = game.TurnOrder[static_cast<std::size_t>(loop.Position)];
  Player &player = game.Players[seat];
  // The seat becomes a human with nothing to place and nothing selected, targeted or moved. That
  // is the state a saved human turn is read in.
  player.PType = PlayerType::Human;
  player.Pool = 0;
  player.StartArmiesLeft = 0;
  player.Selected = player.Target = player.FreeMove = -1;
  // WaitingSeat and CurrentPlayer must name the same seat.
  loop.WaitingSeat = game.CurrentPlayer = seat;
  return seat;
}

int CountryOf(const Game &game, int seat, bool own) {
  // Returns the first country whose owner matches seat when own is true, or the first one that
  // does not match when own is false. Such a country must exist.
  int c = 0;
  while ((game.Countries[static_cast<std::size_t>(c)].Owner == seat) != own)
    ++c;
  return c;
}

TEST_F(StoppedGame, ReadsAWaitingHumanTurnThatPlayCanReach) {
  const int seat = WaitForAHuman(game);
  // The three cases are states of a waiting human that the reader accepts: nothing left to place,
  // four armies with an owned country selected, and the selection equal to the free move.
  const std::pair<const char *, std::function<void(Player &)>> cases[] = {
      {"armies placed", [](Player &) {}},
      {"armies to place on a selected country",
       [&](Player &p) {
         p.Pool = 4;
         p.Selected = CountryOf(game, seat, true);
       }},
      {"after the free move",
       [&](Player &p) { p.Selected = p.FreeMove = CountryOf(game, seat, true); }},
  };
  for (const auto &[name, change] : cases) {
    // Each case changes a copy, so the cases do not build on one another.
    Game changed = game;
    change(changed.Players[seat]);
    const SavedGameContent content = Content(Written(changed, table.gen));
    EXPECT_EQ(content.game.Loop.WaitingSeat, seat) << name;
  }
}

// A damaged block is refused with its line and nothing is read from the file.
TEST_F(StoppedGame, RefusesADamagedBlockSayingWhereItIsDamaged) {
  // This counts the numbers on the fixture's random line, leaving out the keyword. The count is
  // used for the "not" count in the missing case and to build a state of zeros.
  const std::size_t words = [this] {
    std::istringstream text(LineAt(Text(), 957));
    std::size_t count = 0;
    for (std::string word; text >> word;)
      ++count;
    return count - 1;
  }();
  const DamagedBlock cases[] = {
      {"a line of the 950 changed",
       [](const std::string &exact, Game &, const Generator &) {
         // Changing a line of the 950 gives a checksum mismatch, so the checksum covers those
         // lines as well as the block.
         return WithLine(exact, 900, " 5  0 ");
       },
       "line 951: the exact-game block's checksum does not match: the file has changed since it "
       "was saved"},
      {"a value of the block changed",
       [](const std::string &exact, Game &, const Generator &) {
         return WithBlockLine(exact, "human-alive", "human-alive -1");
       },
       "line 951: the exact-game block's checksum does not match"},
      {"no checksum",
       [](const std::string &exact, Game &, const Generator &) {
         return WithLine(exact, 951, "KordanthExactGame 1");
       },
       "line 951: the \"KordanthExactGame\" line needs 2 values, not 1"},
      {"a checksum of letters",
       [](const std::string &exact, Game &, const Generator &) {
         // The checksum must be 16 hex digits. Fifteen letters are refused before any comparison
         // is made.
         return WithLine(exact, 951, "KordanthExactGame 1 checksumchecksu");
       },
       "line 951: \"checksumchecksu\", the checksum, is not 16 hex digits"},
      {"the loop line missing",
       [](const std::string &exact, Game &, const Generator &) {
         return WithBlockLine(exact, "loop", "");
       },
       "line 952: the exact-game block needs its \"loop\" line here"},
      {"a truth value of 1",
       [](const std::string &exact, Game &, const Generator &) {
         // Truth values on block lines must be -1 or 0, and this 1 stands where the running flag
         // is.
         return WithBlockLine(exact, "loop", "loop 1 -1 2 -1 9 20 9");
       },
       "line 952: \"1\", the running flag, must be -1 (true) or 0 (false)"},
      {"a turn-order place of 8",
       [](const std::string &exact, Game &, const Generator &) {
         return WithBlockLine(exact, "loop", "loop -1 -1 8 -1 9 20 9");
       },
       "line 952: \"8\", the next turn-order place, must be 0 to 7"},
      {"a seat twice in the turn order",
       [](const std::string &exact, Game &, const Generator &) {
         // Messages count seats from 1, so the seat index 2 written twice is reported as seat 3.
         return WithBlockLine(exact, "order", "order 0 1 2 3 4 2 6");
       },
       "line 953: seat 3 stands twice in the turn order"},
      {"a card policy of seat 6 unreadable",
       [](const std::string &exact, Game &, const Generator &) {
         return WithBlockLine(exact, "trade-late", "trade-late 0 0 0 0 0 yes 0");
       },
       "line 955: \"yes\", the trade-late flag of seat 6, must be -1 (true) or 0 (false)"},
      {"cut after the turn order",
       [](const std::string &exact, Game &, const Generator &) {
         // A file cut short is refused without a line number, naming the block line it lacks.
         return testing::FirstLines(exact, 953);
       },
       "the file ends before the \"human-alive\" line of its exact-game block"},
      {"a number of the generator missing",
       [](const std::string &exact, Game &, const Generator &) {
         return RandomLineWithout(exact, 100);
       },
       "line 957: the random generator's state needs " + std::to_string(words) + " numbers, not " +
           std::to_string(words - 1)},
      {"a generator stuck at zero",
       [words](const std::string &exact, Game &, const Generator &) {
         // Every number is zero except the last. The refusal still names the state all zeros.
         std::string zeros = "random";
         for (std::size_t i = 0; i < words; ++i)
           zeros += i + 1 < words ? " 0" : " 624";
         return WithBlockLine(exact, "random", zeros);
       },
       "line 957: the random generator's state is all zeros"},
      {"a line after the generator",
       [](const std::string &exact, Game &, const Generator &) { return exact + "more\r\n"; },
       "line 958: the exact-game block has ended before this line"},
      {"a full value that fits 16 bits",
       [](const std::string &, Game &game, const Generator &gen) {
         // Each triple is a line, a value's place on that line, and a full value. 32000 fits 16
         // bits, so it has no reason to be a full value.
         return Written(game, gen, {{2, 2, 32000}});
       },
       "line 957: the full value 32000 fits 16 bits"},
      {"full values out of order",
       [](const std::string &, Game &game, const Generator &gen) {
         SetArmies(game, 5, 32767);
         SetArmies(game, 3, 32767);
         return Written(game, gen, {{6, 2, 40000}, {4, 2, 40000}});
       },
       "line 958: the full values are not in file order"},
      {"a full value for a value not capped",
       [](const std::string &, Game &game, const Generator &gen) {
         return Written(game, gen, {{2, 2, 40000}});
       },
       "line 957: value 2 of line 2 is not a number capped to 32767"},
      {"a full value for a value that is no number",
       [](const std::string &, Game &game, const Generator &gen) {
         return Written(game, gen, {{43, 1, 40000}});
       },
       "line 957: value 1 of line 43 is not a number capped to 32767"},
      {"a full value beyond its line",
       [](const std::string &, Game &game, const Generator &gen) {
         return Written(game, gen, {{2, 3, 40000}});
       },
       "line 957: line 2 has no value 3"},
      {"a turn order that starts elsewhere than line 113",
       [](const std::string &exact, Game &game, const Generator &gen) {
         // The lines are taken from the unchanged text while the block is given a turn order
         // starting at seat index 5, shown as seat 6. The two then disagree about who starts.
         game.TurnOrder = {5, 6, 0, 1, 2, 3, 4};
         const std::string lines = testing::FirstLines(exact, 950);
         return lines + ExactGameBlockText(game, gen, lines, {});
       },
       "line 953: the turn order starts with seat 6, line 113 with seat"},
      {"a computer seat waited for",
       [](const std::string &, Game &game, const Generator &gen) {
         // The seat at the loop's place is waited for without being made human.
         game.Loop.WaitingSeat = game.TurnOrder[static_cast<std::size_t>(game.Loop.Position)];
         game.CurrentPlayer = game.Loop.WaitingSeat;
         return Written(game, gen);
       },
       "is not a human player"},
      {"a human waited for with a pool below 0",
       [](const std::string &, Game &game, const Generator &gen) {
         game.Players[WaitForAHuman(game)].Pool = -5;
         return Written(game, gen);
       },
       " has -5 armies to place"},
      {"a human claiming more than one army",
       [](const std::string &, Game &game, const Generator &gen) {
         game.Players[WaitForAHuman(game)].Pool = 3;
         // In the Claim phase, country 0 is freed so that a country to claim exists. The refusal
         // then comes from the pool of 3 alone.
         game.Phase = GamePhase::Claim;
         SetOwner(game, 0, kNobody);
         return Written(game, gen);
       },
       "places one army a turn, so its pool must be 1 and nothing selected"},
      {"a human claiming with no free country",
       [](const std::string &, Game &game, const Generator &gen) {
         game.Players[WaitForAHuman(game)].Pool = 1;
         // With a pool of 1 in the Claim phase and every country owned, no country is left to
         // claim.
         game.Phase = GamePhase::Claim;
         return Written(game, gen);
       },
       "waited for, has no country to place its army on"},
      {"a human with armies to place and no country",
       [](const std::string &, Game &game, const Generator &gen) {
         const int seat = WaitForAHuman(game);
         game.Players[seat].Pool = 4;
         // Every country of the seat is handed to the owner of some country it does not own,
         // leaving it 4 armies and no country to place them on.
         const int other = CountryAt(game, CountryOf(game, seat, false)).Owner;
         for (int c = 0; c < kCountries; ++c) {
           if (CountryAt(game, c).Owner == seat)
             SetOwner(game, c, other);
         }
         return Written(game, gen);
       },
       "has armies to place and no country to place them on"},
      {"a human that selected another seat's country",
       [](const std::string &, Game &game, const Generator &gen) {
         const int seat = WaitForAHuman(game);
         game.Players[seat].Selected = CountryOf(game, seat, false);
         return Written(game, gen);
       },
       ", which it does not own"},
      {"a human with a free move and no selection",
       [](const std::string &, Game &game, const Generator &gen) {
         const int seat = WaitForAHuman(game);
         game.Players[seat].FreeMove = CountryOf(game, seat, true);
         return Written(game, gen);
       },
       "has a target or a free move but no selection"},
      {"a seat waited for outside a round",
       [](const std::string &, Game &game, const Generator &gen) {
         game.Loop.InRound = false;
         game.Loop.WaitingSeat = 0;
         return Written(game, gen);
       },
       "line 952: a turn can only be waited for inside a round"},
      {"a round under way in a game that is not running",
       [](const std::string &, Game &game, const Generator &gen) {
         game.Loop.Running = false;
         return Written(game, gen);
       },
       "line 952: a game that is not running has no round under way"},
      {"a count of seats in play that is not theirs",
       [](const std::string &, Game &game, const Generator &gen) {
         game.ActiveCount = 7;
         return Written(game, gen);
       },
       "line 951: line 114 counts 7 seats in play, the seats' types 4"},
      {"no seat with an army left",
       [](const std::string &, Game &game, const Generator &gen) {
         for (int s = 0; s < kSeats; ++s)
           game.Players[s].Armies = 0;
         return Written(game, gen);
       },
       "line 951: no seat in play has an army, so no turn could ever be played"},
      {"a seat whose armies on two countries pass its bound",
       [](const std::string &, Game &game, const Generator &gen) {
         const int seat = CountryAt(game, 0).Owner;
         // 60,000,000 on each of two countries of one seat makes 120,000,000, past the 100000000
         // bound. ExactSavedGameText writes them capped, with full values.
         SetArmies(game, 0, 60'000'000);
         for (int c = 1; c < kCountries; ++c) {
           if (CountryAt(game, c).Owner == seat) {
             SetArmies(game, c, 60'000'000);
             break;
           }
         }
         return ExactSavedGameText(game, gen);
       },
       " armies with its pool, more than 100000000"},
      {"a trade-in count past its bound",
       [](const std::string &, Game &game, const Generator &gen) {
         // The trade-in count must be 0 to 10000, so 10001 is just past that range.
         game.TradeInCount = 10'001;
         return Written(game, gen);
       },
       "line 115: the trade-in count 10001 is not 0 to 10000"},
      {"a seat not waited for with a pool below 0",
       [](const std::string &, Game &game, const Generator &gen) {
         game.Players[0].Pool = -1;
         return Written(game, gen);
       },
       "line 43: seat 1 has -1 armies to place"},
      {"a negative round",
       [](const std::string &, Game &game, const Generator &gen) {
         game.Round = -5;
         return Written(game, gen);
       },
       "line 113: the round -5 is below 0"},
      {"a hand with a gap",
       [](const std::string &, Game &game, const Generator &gen) {
         // The hand count 1 with an empty first slot leaves a gap.
         PutHand(WithoutCards(game), 0, 1, EmptyHands()[0]);
         return Written(game, gen);
       },
       "line 117: seat 1 holds 1 cards, so slot 1 cannot be empty"},
      {"a card held that is not in a hand",
       [](const std::string &, Game &game, const Generator &gen) {
         std::array<int, kHandSlots> hand = EmptyHands()[2];
         hand[0] = 43;
         PutHand(WithoutCards(game), 2, 1, hand);
         return Written(game, gen);
       },
       "line 250: card 44 is in a hand, so its state must be 1"},
      {"a card in a hand that no hand holds",
       [](const std::string &, Game &game, const Generator &gen) {
         PutCardState(WithoutCards(game), 5, CardState::InHand);
         // With one card's state set to InHand, the draw count of 1 agrees with the one card out
         // of the pile, so the only fault left is that no hand holds it.
         game.DrawCount = 1;
         return Written(game, gen);
       },
       "line 212: card 6 is in no hand, so its state cannot be 1"},
      {"a draw count that is not the cards drawn",
       [](const std::string &, Game &game, const Generator &gen) {
         // All cards are in the pile, so a draw count of 3 counts cards that are not out of it.
         WithoutCards(game).DrawCount = 3;
         return Written(game, gen);
       },
       "line 115: the draw count 3 is not the 0 cards out of the draw pile"},
      {"no card left to draw",
       [](const std::string &, Game &game, const Generator &gen) {
         WithoutCards(game);
         for (int card = 0; card < kCards; ++card)
           PutCardState(game, card, CardState::Traded);
         game.DrawCount = kCards;
         return Written(game, gen);
       },
       "line 115: no card is left in the draw pile"},
      {"a scenario file",
       [](const std::string &, Game &game, const Generator &gen) {
         // Written adds a block even to a scenario, which the reader must refuse.
         game.ScenarioMode = true;
         return Written(game, gen);
       },
       "line 951: a scenario file holds no exact-game block"},
      {"an Expert seat that the 950 lines hold as Medium",
       [](const std::string &, Game &game, const Generator &gen) {
         // The lines are written before the seat becomes Expert, so the block and the 950 lines
         // disagree about seat index 1's type.
         const std::string lines = SavedGameText(game);
         game.Players[1].PType = PlayerType::Expert;
         return lines + ExactGameBlockText(game, gen, lines, {});
       },
       "line 957: seat 2 is Expert here, but its player type in the 950 lines is 3, not 2 (Hard)"},
      {"a version 2 block without its expert line",
       [](const std::string &exact, Game &, const Generator &) {
         return WithLine(exact, 951, "KordanthExactGame 2 " + LineAt(exact, 951).substr(20));
       },
       "line 957: the exact-game block needs its \"expert\" line here"},
      {"an expert flag that is no truth value",
       [](const std::string &, Game &game, const Generator &gen) {
         game.Players[0].PType = PlayerType::Expert;
         // Seat index 0 is made Expert so the block has an expert line, and then index 4's flag is
         // set to 1, which is reported as seat 5.
         return WithBlockLine(Written(game, gen), "expert", "expert -1 0 0 0 1 0 0");
       },
       "line 957: \"1\", the expert flag of seat 5, must be -1 (true) or 0 (false)"},
  };
  for (const DamagedBlock &damaged : cases) {
    // Each case gets its own copy of the game, while the exact text passed to it comes from the
    // fixture's unchanged game.
    Game changed = game;
    const std::string text = damaged.file(Text(), changed, table.gen);
    SavedGameReading reading = Read(text);
    const auto *refusal = std::get_if<std::string>(&reading);
    ASSERT_NE(refusal, nullptr) << damaged.name;
    EXPECT_NE(refusal->find(damaged.expected), std::string::npos)
        << damaged.name << ": " << *refusal;
    EXPECT_EQ(refusal->find('\n'), std::string::npos) << damaged.name;
  }
}

} // namespace
} // namespace kordanth
