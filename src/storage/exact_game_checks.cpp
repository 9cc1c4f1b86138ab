#include "storage/exact_game_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/growth_bounds.h"
#include "rules/game_over.h"

namespace kordanth {

namespace {

using Problem = std::optional<std::string>;

Problem At(int line, const std::string &problem) {
  return "line " + std::to_string(line) + ": " + problem;
}

int PoolLine(int seat) { return 43 + 10 * seat; }
int SelectionLine(int seat) { return 43 + 10 * seat + 7; }
int ArmiesLine(int seat) { return 43 + 10 * seat + 8; }

int SeatsInPlay(const Game &game) {
  int count = 0;
  for (int s = 0; s < kSeats; ++s)
    count += IsActive(game.Players[s].PType) ? 1 : 0;
  return count;
}

std::int64_t ArmiesOfSeat(const Game &game, int seat) {
  std::int64_t total = 0;
  for (int c = 0; c < kCountries; ++c) {
    const Country &country = game.Countries[static_cast<std::size_t>(c)];
    total += country.Owner == seat ? country.Armies : 0;
  }
  return total;
}

// Each seat as play leaves it: a pool never below 0, a count of countries
// within the board, and armies and pool together within the bound play
// stops them at (its armies as the board and as its own line count them).
Problem SeatProblem(const Game &game) {
  for (int s = 0; s < kSeats; ++s) {
    const Player &player = game.Players[s];
    if (!IsActive(player.PType))
      continue;
    const std::string seat = "seat " + std::to_string(s + 1);
    if (player.Pool < 0)
      return At(PoolLine(s), seat + " has " + std::to_string(player.Pool) + " armies to place");
    if (player.CountryCount < 0 || player.CountryCount > kCountries) {
      return At(ArmiesLine(s), seat + " counts " + std::to_string(player.CountryCount) +
                                   " countries, not 0 to " + std::to_string(kCountries));
    }
    const std::int64_t armies = std::max<std::int64_t>(ArmiesOfSeat(game, s), player.Armies);
    if (armies + player.Pool > kMostArmiesPerSeat) {
      return At(ArmiesLine(s), seat + " holds " + std::to_string(armies + player.Pool) +
                                   " armies with its pool, more than " +
                                   std::to_string(kMostArmiesPerSeat));
    }
  }
  return std::nullopt;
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

// kNobody for a free country.
bool AnyCountryOwnedBy(const Game &game, int seat) {
  for (int c = 0; c < kCountries; ++c) {
    if (game.Countries[static_cast<std::size_t>(c)].Owner == seat)
      return true;
  }
  return false;
}

// The selection, the attack's target and the free move's end are the seat's
// own countries, and the last two come only with a selection: clearing the
// selection clears the target, and after the free move it ends the turn.
Problem SelectionProblem(const Game &game, int seat) {
  const Player &player = game.Players[seat];
  const std::string line = "seat " + std::to_string(seat + 1) + ", waited for, ";
  const std::pair<int, const char *> countries[] = {{player.Selected, "has selected"},
                                                    {player.Target, "has taken"},
                                                    {player.FreeMove, "has moved to"}};
  for (const auto &[country, what] : countries) {
    if (country >= 0 && game.Countries[static_cast<std::size_t>(country)].Owner != seat) {
      return At(SelectionLine(seat), line + what + " country " + std::to_string(country + 1) +
                                         ", which it does not own");
    }
  }
  if (player.Selected < 0 && (player.Target >= 0 || player.FreeMove >= 0))
    return At(SelectionLine(seat), line + "has a target or a free move but no selection");
  return std::nullopt;
}

// A human turn waits only where a click can go on with it (its pool is not
// below 0, as no seat's is): End Turn wants an empty pool, and a turn that places one army (a
// claim, a start army) ends as it is placed.
Problem WaitingTurnProblem(const Game &game) {
  const int seat = game.Loop.WaitingSeat;
  if (seat == kNobody)
    return std::nullopt;
  const Player &player = game.Players[seat];
  const std::string who = "seat " + std::to_string(seat + 1) + ", waited for, ";
  const bool claiming = game.Phase != GamePhase::Main;
  if (claiming || player.StartArmiesLeft > 0) {
    if (player.Pool != 1 || player.Selected >= 0)
      return At(PoolLine(seat),
                who + "places one army a turn, so its pool must be 1 and nothing selected");
    const bool somewhere =
        claiming ? AnyCountryOwnedBy(game, kNobody) : AnyCountryOwnedBy(game, seat);
    if (!somewhere)
      return At(PoolLine(seat), who + "has no country to place its army on");
    return std::nullopt;
  }
  if (player.Pool > 0 && !AnyCountryOwnedBy(game, seat))
    return At(PoolLine(seat), who + "has armies to place and no country to place them on");
  return SelectionProblem(game, seat);
}

} // namespace

Problem WhyExactGameCannotGoOn(const Game &game, int headerLine, int loopLine) {
  // The round numbers the history's columns.
  if (game.Round < 0)
    return At(113, "the round " + std::to_string(game.Round) + " is below 0");
  if (game.TradeInCount < 0 || game.TradeInCount > kMostTradeIns) {
    return At(115, "the trade-in count " + std::to_string(game.TradeInCount) + " is not 0 to " +
                       std::to_string(kMostTradeIns));
  }
  if (Problem cards = CardsProblem(game))
    return cards;
  if (Problem loop = LoopProblem(game, loopLine))
    return loop;
  if (Problem seat = SeatProblem(game))
    return seat;
  if (Problem waiting = WaitingTurnProblem(game))
    return waiting;
  if (game.ActiveCount != SeatsInPlay(game)) {
    return At(headerLine, "line 114 counts " + std::to_string(game.ActiveCount) +
                              " seats in play, the seats' types " +
                              std::to_string(SeatsInPlay(game)));
  }
  if (!SomeSeatCanPlay(game))
    return At(headerLine, "no seat in play has an army, so no turn could ever be played");
  return std::nullopt;
}

} // namespace kordanth
