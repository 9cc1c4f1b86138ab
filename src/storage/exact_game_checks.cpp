#include "storage/exact_game_checks.h"

#include <array>
#include <cstdint>

#include "rules/game_over.h"

namespace kordanth {

namespace {

constexpr std::int64_t kLargestBoard = 1'000'000'000;

using Problem = std::optional<std::string>;

Problem At(int line, const std::string &problem) {
  return "line " + std::to_string(line) + ": " + problem;
}

int SeatsInPlay(const Game &game) {
  int count = 0;
  for (int s = 0; s < kSeats; ++s)
    count += IsActive(game.Players[s].PType) ? 1 : 0;
  return count;
}

std::int64_t ArmiesOnTheBoard(const Game &game) {
  std::int64_t total = 0;
  for (int c = 0; c < kCountries; ++c)
    total += game.Countries[static_cast<std::size_t>(c)].Armies;
  return total;
}

// The main phase passes over seats without armies, and only a turn recounts
// them: with none left, rounds would follow one another for ever.
bool SomeSeatCanPlay(const Game &game) {
  if (!game.Loop.Running || game.Phase != GamePhase::Main || IsGameOver(game))
    return true;
  for (int s = 0; s < kSeats; ++s) {
    if (IsActive(game.Players[s].PType) && game.Players[s].Armies > 0)
      return true;
  }
  return false;
}

// Each hand without gaps, a card in a hand exactly when its state says so,
// the draw count, and a card left to draw.
Problem CardsProblem(const Game &game) {
  std::array<bool, kCards> held{};
  for (int s = 0; s < kSeats; ++s) {
    const int size = game.HandSize[static_cast<std::size_t>(s)];
    for (int k = 0; k < kHandSlots; ++k) {
      const int card = game.Hands[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
      if ((card >= 0) != (k < size)) {
        return At(117 + 13 * s + k, "seat " + std::to_string(s + 1) + " holds " +
                                        std::to_string(size) + " cards, so slot " +
                                        std::to_string(k + 1) +
                                        (k < size ? " cannot be empty" : " must be empty"));
      }
      if (card >= 0)
        held[static_cast<std::size_t>(card)] = true;
    }
  }
  int outOfPile = 0;
  for (int card = 0; card < kCards; ++card) {
    const CardState state = game.CardStates[static_cast<std::size_t>(card)];
    if (held[static_cast<std::size_t>(card)] != (state == CardState::InHand)) {
      return At(207 + card, "card " + std::to_string(card + 1) +
                                (held[static_cast<std::size_t>(card)]
                                     ? " is in a hand, so its state must be 1"
                                     : " is in no hand, so its state cannot be 1"));
    }
    outOfPile += state == CardState::InPile ? 0 : 1;
  }
  if (game.DrawCount != outOfPile) {
    return At(115, "the draw count " + std::to_string(game.DrawCount) + " is not the " +
                       std::to_string(outOfPile) + " cards out of the draw pile");
  }
  if (outOfPile == kCards)
    return At(115, "no card is left in the draw pile");
  return std::nullopt;
}

// The round loop's place must be one the loop itself stands at.
Problem LoopProblem(const Game &game, int line) {
  const RoundLoopState &loop = game.Loop;
  const int waiting = loop.WaitingSeat;
  if (!loop.Running && (loop.InRound || waiting != kNobody))
    return At(line, "a game that is not running has no round under way");
  if (waiting == kNobody)
    return std::nullopt;
  const std::string seat = "seat " + std::to_string(waiting + 1);
  if (!loop.InRound)
    return At(line, "a turn can only be waited for inside a round");
  if (loop.Position == kSeats || game.TurnOrder[static_cast<std::size_t>(loop.Position)] != waiting)
    return At(line, seat + ", waited for, is not at place " + std::to_string(loop.Position) +
                        " of the turn order");
  if (game.CurrentPlayer != waiting) {
    return At(line, seat + " is waited for, but line 113 names the current player " +
                        std::to_string(game.CurrentPlayer + 1));
  }
  if (game.Players[waiting].PType != PlayerType::Human)
    return At(line, seat + ", waited for, is not a human player");
  return std::nullopt;
}

} // namespace

Problem WhyExactGameCannotGoOn(const Game &game, int headerLine, int loopLine) {
  // The round numbers the history's columns.
  if (game.Round < 0)
    return At(113, "the round " + std::to_string(game.Round) + " is below 0");
  if (Problem cards = CardsProblem(game))
    return cards;
  if (Problem loop = LoopProblem(game, loopLine))
    return loop;
  if (game.ActiveCount != SeatsInPlay(game)) {
    return At(headerLine, "line 114 counts " + std::to_string(game.ActiveCount) +
                              " seats in play, the seats' types " +
                              std::to_string(SeatsInPlay(game)));
  }
  if (ArmiesOnTheBoard(game) > kLargestBoard) {
    return At(headerLine,
              "the board holds more than " + std::to_string(kLargestBoard) + " armies in all");
  }
  if (!SomeSeatCanPlay(game))
    return At(headerLine, "no seat in play has an army, so no turn could ever be played");
  return std::nullopt;
}

} // namespace kordanth
