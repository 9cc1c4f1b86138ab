/*
 * Tests that every kind of text the game shows goes through the translator set by
 * SetTextTranslator before its placeholders are filled. The kinds covered are status, hints,
 * message boxes, computer turn logs, turn steps and saved-game refusals. Filling after translation
 * means a %n moved by the translator still receives its own value. Each case runs once translated
 * and once after the translator is cleared, and the English must then come back as before.
 * TearDown clears the translator so that a failing test does not leave it set for later ones.
 */
#include "model/text_catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "computer/computer_turn.h"
#include "model/board.h"
#include "model/display_texts.h"
#include "model/step_texts.h"
#include "play/human_turn.h"
#include "play/round_loop.h"
#include "play/turn_hints.h"
#include "storage/saved_game.h"
#include "support/damaged_saves.h"
#include "support/recording_front_end.h"
#include "support/sample_games.h"
#include "support/small_board.h"

namespace kordanth {
namespace {

using testing::RecordingFrontEnd;

// Some templates turned into German with their placeholders moved about;
// every other template comes back marked, so that a text the translator never
// saw stands out.
std::string TestTranslator(const char *source) {
  // Looked up by the exact English template. Anything not listed comes back in angle brackets. In
  // the step case, both the "Player 2" piece and the line around it come back marked.
  static const std::map<std::string, std::string> german{
      {"Now Playing %1\rOwner of%2 with%3 armies\rRuler of %4",
       "Am Zug: %1\r%3 Armeen auf%2 Ländern\rHerrscher über %4"},
      {"None", "nichts"},
      {"Place all your armies before you attack.", "Setze erst alle Armeen, dann greife an."},
      {"%1 is yours: click it to move more armies in from %2.",
       "Mehr Armeen von %2 nach %1: klicke %1."},
      {"The End\r Player %1%2 is the Ruler of the World !!",
       "Ende\r%2 Spieler%1 beherrscht die Welt !!"},
      {"Player %1%2 Turn%3:", "Zug%3 von Spieler %1%2:"},
      {"Allocation (%1):", "Verteilung (%1):"},
      {"ATT: %1/%2 attacks %3/%4", "ANG: %3/%4 von %1/%2 angegriffen"},
      {"...And Lose! (%1/%2)", "...und verliert! (%2/%1)"},
      {"line %1: \"%2\", the %3, must be %4 to %5",
       "Zeile %1: %3 ist „%2“, erlaubt sind %4 bis %5"},
      {"owner of country %1", "Besitzer von Land %1"},
  };
  const auto found = german.find(source);
  // The marked form keeps the source text whole, so the placeholders inside it are still filled.
  return found != german.end() ? found->second : "<" + std::string(source) + ">";
}

// Seat 1 (a human, symbol S) holds Alder and Birch, seat 2 (Hard) holds Cedar.
class TextCatalogue : public ::testing::Test {
public:
  Game game = testing::SmallBoard();
  RecordingFrontEnd ui;
  Generator gen{1};
  Context ctx{game, ui, gen};

  void SetUp() override {
    // Assigns fresh values to the same members ctx was built from. Each case starts from this
    // board, because cases click, append hints and write the turn log.
    game = testing::SmallBoard();
    ui = RecordingFrontEnd{};
    // Seat 1 gets Alder and Birch with 3 armies each, and seat 2 gets Cedar with 7. These are the
    // "/3" and "/7" in the log texts.
    testing::Give(game, 0, {0, 1}, 3);
    testing::Give(game, 1, {2}, 7);
    game.Players[0].PType = PlayerType::Human;
    game.Players[0].Symbol = "S";
    // These figures reach the status text with a leading blank: %2 becomes " 12" and %3 becomes "
    // 30".
    game.Players[0].CountryCount = 12;
    game.Players[0].Armies = 30;
    // With armies still to place, a click on Cedar is refused with the "Place all your armies"
    // hint.
    game.Players[0].Pool = 4;
    game.Players[1].PType = PlayerType::Hard;
    game.Players[1].Symbol = "H";
    // Round 5 is the turn figure in the log header.
    game.Round = 5;
    game.CurrentPlayer = 0;
  }

  void TearDown() override { SetTextTranslator(nullptr); }
};

TEST_F(TextCatalogue, TranslatedTextsKeepTheirFiguresAndNamesAndEnglishComesBack) {
  const struct {
    const char *what;
    std::function<std::string(TextCatalogue &)> text;
    std::string translated;
    std::string english;
  } cases[] = {
      {"a status text", [](TextCatalogue &t) { return RemarkText(t.game, 0); },
       "Am Zug: S\r 30 Armeen auf 12 Ländern\rHerrscher über nichts",
       "Now Playing S\rOwner of 12 with 30 armies\rRuler of None"},
      {"a refused click's hint",
       [](TextCatalogue &t) {
         CountryMouseUp(t.ctx, 2, MouseButton::Left);
         return t.ui.hints.back();
       },
       "Setze erst alle Armeen, dann greife an.", "Place all your armies before you attack."},
      {"a hint after a conquest", [](TextCatalogue &t) { return ConquestHint(t.game, 0, 1); },
       "Mehr Armeen von Alder nach Birch: klicke Birch.",
       "Birch is yours: click it to move more armies in from Alder."},
      {"a message box",
       [](TextCatalogue &t) {
         AnnounceWinner(t.ctx);
         return t.ui.messages.back().text;
       },
       "Ende\rS Spieler 1 beherrscht die Welt !!",
       "The End\r Player  1S is the Ruler of the World !!"},
      {"a computer turn log",
       [](TextCatalogue &t) {
         BeginTurnLog(t.game, 1);
         LogAttackBegins(t.game, 2, 1);
         LogAttackEnds(t.game, AttackEnd::Lost, 2, 1);
         return t.game.TurnLog;
       },
       "Zug 5 von Spieler 2H:\r\rVerteilung (0):\rANG: Birch/3 von Cedar/7 angegriffen"
       "...und verliert! (3/7)\r",
       "Player 2H Turn 5:\r\rAllocation (0):\rATT: Cedar/7 attacks Birch/3...And Lose! (7/3)\r"},
      {"a step built of catalogue pieces",
       [](TextCatalogue &t) {
         TurnStep conquest;
         conquest.Kind = StepKind::Conquest;
         conquest.Seat = 1;
         conquest.From = 2;
         conquest.To = 1;
         conquest.Armies = 3;
         return StepLogLine(t.game, conquest);
       },
       "<<Player 2> takes Birch, 3 armies move in>", "Player 2 takes Birch, 3 armies move in"},
      {"a refused saved game's reason, with what the value is",
       [](TextCatalogue &) {
         const std::string text = testing::WithLine(SavedGameText(testing::FreshGame()), 2, "9 3");
         const SavedGameReading reading = ParseSavedGame(text, testing::FreshGame());
         const auto *refusal = std::get_if<std::string>(&reading);
         return refusal ? *refusal : std::string("read");
       },
       "Zeile 2: Besitzer von Land 2 ist „9“, erlaubt sind -1 bis 6",
       "line 2: \"9\", the owner of country 2, must be -1 to 6"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilds the board so the translated run of each case starts from the same state as the
    // previous case.
    SetUp();
    SetTextTranslator(TestTranslator);
    // In the winner line, %1 is " 1" and %2 is "S". The English therefore reads "Player  1S" with
    // two blanks, and the German moves the symbol to the front.
    EXPECT_EQ(c.text(*this), c.translated);
    SetTextTranslator(nullptr);
    EXPECT_EQ(c.text(*this), c.english);
  }
}

} // namespace
} // namespace kordanth
