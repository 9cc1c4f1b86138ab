#include "storage/exact_game_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/growth_bounds.h"
#include "model/text_catalogue.h"
#include "rules/game_over.h"

namespace kordanth {

namespace {

using Problem = std::optional<std::string>;

// The reason, with the line it names first and then its figures.
template <class... Figures> Problem At(int line, Text reason, const Figures &...figures) {
  return Say(reason, std::to_string(line), figures...);
}

std::string Shown(int number) { return std::to_string(number + 1); }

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
    if (player.Pool < 0)
      return At(PoolLine(s), Text::PoolBelowZero, Shown(s), std::to_string(player.Pool));
    if (player.CountryCount < 0 || player.CountryCount > kCountries) {
      return At(ArmiesLine(s), Text::CountryCountOutOfRange, Shown(s),
                std::to_string(player.CountryCount), std::to_string(kCountries));
    }
    const std::int64_t armies = std::max<std::int64_t>(ArmiesOfSeat(game, s), player.Armies);
    if (armies + player.Pool > kMostArmiesPerSeat) {
      return At(ArmiesLine(s), Text::TooManyArmies, Shown(s), std::to_string(armies + player.Pool),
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
        return At(117 + 13 * s + k, k < size ? Text::SlotCannotBeEmpty : Text::SlotMustBeEmpty,
                  Shown(s), std::to_string(size), Shown(k));
      }
      if (card >= 0)
        held[static_cast<std::size_t>(card)] = true;
    }
  }
  int outOfPile = 0;
  for (int card = 0; card < kCards; ++card) {
    const CardState state = game.CardStates[static_cast<std::size_t>(card)];
    if (held[static_cast<std::size_t>(card)] != (state == CardState::InHand)) {
      return At(207 + card,
                held[static_cast<std::size_t>(card)] ? Text::HeldCardState : Text::UnheldCardState,
                Shown(card));
    }
    outOfPile += state == CardState::InPile ? 0 : 1;
  }
  if (game.DrawCount != outOfPile) {
    return At(115, Text::DrawCountMismatch, std::to_string(game.DrawCount),
              std::to_string(outOfPile));
  }
  if (outOfPile == kCards)
    return At(115, Text::DrawPileEmpty);
  return std::nullopt;
}

// The round loop's place must be one the loop itself stands at.
Problem LoopProblem(const Game &game, int line) {
  const RoundLoopState &loop = game.Loop;
  const int waiting = loop.WaitingSeat;
  if (!loop.Running && (loop.InRound || waiting != kNobody))
    return At(line, Text::RoundWhileStopped);
  if (waiting == kNobody)
    return std::nullopt;
  const std::string seat = Shown(waiting);
  if (!loop.InRound)
    return At(line, Text::WaitOutsideRound);
  if (loop.Position == kSeats || game.TurnOrder[static_cast<std::size_t>(loop.Position)] != waiting)
    return At(line, Text::WaitedSeatOutOfPlace, seat, std::to_string(loop.Position));
  if (game.CurrentPlayer != waiting) {
    return At(line, Text::WaitedSeatNotCurrent, seat, Shown(game.CurrentPlayer));
  }
  if (game.Players[waiting].PType != PlayerType::Human)
    return At(line, Text::WaitedSeatNotHuman, seat);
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
  const std::pair<int, Text> countries[] = {{player.Selected, Text::WaitedSeatSelectedForeign},
                                            {player.Target, Text::WaitedSeatTookForeign},
                                            {player.FreeMove, Text::WaitedSeatMovedToForeign}};
  for (const auto &[country, reason] : countries) {
    if (country >= 0 && game.Countries[static_cast<std::size_t>(country)].Owner != seat)
      return At(SelectionLine(seat), reason, Shown(seat), Shown(country));
  }
  if (player.Selected < 0 && (player.Target >= 0 || player.FreeMove >= 0))
    return At(SelectionLine(seat), Text::WaitedSeatWithoutSelection, Shown(seat));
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
  const std::string shownSeat = Shown(seat);
  const bool claiming = game.Phase != GamePhase::Main;
  if (claiming || player.StartArmiesLeft > 0) {
    if (player.Pool != 1 || player.Selected >= 0)
      return At(PoolLine(seat), Text::WaitedSeatPlacesOne, shownSeat);
    const bool somewhere =
        claiming ? AnyCountryOwnedBy(game, kNobody) : AnyCountryOwnedBy(game, seat);
    if (!somewhere)
      return At(PoolLine(seat), Text::WaitedSeatNowhereToPlaceOne, shownSeat);
    return std::nullopt;
  }
  if (player.Pool > 0 && !AnyCountryOwnedBy(game, seat))
    return At(PoolLine(seat), Text::WaitedSeatNowhereToPlace, shownSeat);
  return SelectionProblem(game, seat);
}

} // namespace

Problem WhyExactGameCannotGoOn(const Game &game, int headerLine, int loopLine) {
  // The round numbers the history's columns.
  if (game.Round < 0)
    return At(113, Text::RoundBelowZero, std::to_string(game.Round));
  if (game.TradeInCount < 0 || game.TradeInCount > kMostTradeIns) {
    return At(115, Text::TradeInCountOutOfRange, std::to_string(game.TradeInCount),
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
    return At(headerLine, Text::ActiveCountMismatch, std::to_string(game.ActiveCount),
              std::to_string(SeatsInPlay(game)));
  }
  if (!SomeSeatCanPlay(game))
    return At(headerLine, Text::NoSeatHasAnArmy);
  return std::nullopt;
}

} // namespace kordanth
