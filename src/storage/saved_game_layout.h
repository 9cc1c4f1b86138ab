// The order of the values in a saved-game file, written once and walked by
// both the writer and the reader, so that the two can never disagree.
#pragma once

#include <string>
#include <type_traits>

#include "cards/cards.h"
#include "model/board.h"
#include "model/game_state.h"
#include "model/text_catalogue.h"

namespace kordanth::saved_game {

// Inclusive bounds a value must keep to be accepted on reading.
struct Range {
  int low;
  int high;
};

inline constexpr Range kAnyNumber{-32768, 32767};
inline constexpr Range kOwners{kNobody, kSeats - 1};
inline constexpr Range kArmyCounts{0, 32767};
inline constexpr Range kSeatTypes{0, 4};
inline constexpr Range kAttackStyles{0, 2};
inline constexpr Range kDefenceStyles{0, 1};
inline constexpr Range kCountryOrNone{-1, kCountries - 1};
inline constexpr Range kHandSizes{0, kHandSlots};
inline constexpr Range kCardOrEmpty{-1, kCards - 1};
inline constexpr Range kCardStates{0, 2};
inline constexpr Range kSeatNumbers{0, kSeats - 1};
inline constexpr Range kSeatOrNone{kNobody, kSeats - 1};

// What a value is, for messages: a catalogue text whose %1 and %2 are the
// indices, counted from 1 as the player sees seats and countries.
struct Label {
  Text text;
  int first = -1;
  int second = -1;
};

inline std::string LabelText(const Label &label) {
  return Say(label.text, std::to_string(label.first + 1), std::to_string(label.second + 1));
}

// The board's and the cards' values are visited as copies; when the game
// is not const, a reader's, each copy then goes in through the operations
// that own it.
template <class G> inline constexpr bool kPutsValues = !std::is_const_v<G>;

// Calls the visitor once per value in file order, and EndLine() after the last
// value of every line. G is Game or const Game. The visitor offers:
//   Number(int&, Range, Label)          a plain number
//   Type(E&, Range, Label)              an enum stored by its number
//   Flag(bool&, Label)                  a truth value
//   Phase(GamePhase&, Label)            the game phase, a truth value
//   Step(int&, Label)                   the transport step
//   Card(int&, Label)                   a hand slot
//   ScenarioFlag(bool&)                 the scenario flag
template <class G, class V> void VisitSavedGame(G &game, V &v) {
  for (int c = 0; c < kCountries; ++c) {
    const Country &country = game.Countries[static_cast<std::size_t>(c)];
    int owner = country.Owner;
    int armies = country.Armies;
    v.Number(owner, kOwners, Label{Text::LabelCountryOwner, c});
    v.Number(armies, kArmyCounts, Label{Text::LabelCountryArmies, c});
    v.EndLine();
    if constexpr (kPutsValues<G>)
      PutCountry(game, c, owner, armies);
  }
  for (int s = 0; s < kSeats; ++s) {
    auto &p = game.Players[s];
    v.Type(p.PType, kSeatTypes, Label{Text::LabelPlayerType, s});
    v.Number(p.Pool, kAnyNumber, Label{Text::LabelPool, s});
    v.EndLine();
    for (int k = 0; k < kContinents; ++k) {
      v.Flag(p.OwnsContinent[static_cast<std::size_t>(k)], Label{Text::LabelContinentFlag, k, s});
      v.EndLine();
    }
    v.Number(p.Selected, kCountryOrNone, Label{Text::LabelSelectedCountry, s});
    v.Number(p.Target, kCountryOrNone, Label{Text::LabelTargetCountry, s});
    v.Number(p.FreeMove, kCountryOrNone, Label{Text::LabelFreeMoveCountry, s});
    v.EndLine();
    v.Number(p.Armies, kArmyCounts, Label{Text::LabelSeatArmies, s});
    v.Number(p.CountryCount, kAnyNumber, Label{Text::LabelCountryCount, s});
    v.Number(p.StartArmiesLeft, kAnyNumber, Label{Text::LabelStartArmiesLeft, s});
    v.EndLine();
    v.Type(p.AttackStyle, kAttackStyles, Label{Text::LabelAttackStyle, s});
    v.Type(p.DefenceStyle, kDefenceStyles, Label{Text::LabelDefenceStyle, s});
    v.Flag(p.Conquered, Label{Text::LabelConqueredFlag, s});
    v.EndLine();
  }
  v.Number(game.CurrentPlayer, kSeatOrNone, Label{Text::LabelCurrentPlayer});
  v.Number(game.Round, kAnyNumber, Label{Text::LabelRound});
  v.Number(game.TurnOrder[0], kSeatNumbers, Label{Text::LabelFirstSeat});
  v.EndLine();
  v.Step(game.TransportStep, Label{Text::LabelTransportStep});
  v.Flag(game.DisplayLog, Label{Text::LabelDisplayLogFlag});
  v.Flag(game.FortifyAtStart, Label{Text::LabelFortifyAtStartFlag});
  v.Flag(game.RandomSetup, Label{Text::LabelRandomSetupFlag});
  v.Phase(game.Phase, Label{Text::LabelGamePhase});
  v.Number(game.ActiveCount, kAnyNumber, Label{Text::LabelActiveSeatCount});
  v.EndLine();
  v.Number(game.DrawCount, kAnyNumber, Label{Text::LabelDrawCount});
  v.Number(game.TradeInCount, kAnyNumber, Label{Text::LabelTradeInCount});
  v.ScenarioFlag(game.ScenarioMode);
  v.EndLine();
  for (int s = 0; s < kSeats; ++s) {
    int size = game.HandSize[static_cast<std::size_t>(s)];
    v.Number(size, kHandSizes, Label{Text::LabelHandSize, s});
    v.EndLine();
    std::array<int, kHandSlots> slots = game.Hands[static_cast<std::size_t>(s)];
    for (int k = 0; k < kHandSlots; ++k) {
      v.Card(slots[static_cast<std::size_t>(k)], Label{Text::LabelCardInSlot, k, s});
      v.EndLine();
    }
    if constexpr (kPutsValues<G>)
      PutHand(game, s, size, slots);
  }
  for (int n = 0; n < kCards; ++n) {
    CardState state = game.CardStates[static_cast<std::size_t>(n)];
    v.Type(state, kCardStates, Label{Text::LabelCardState, n});
    v.EndLine();
    if constexpr (kPutsValues<G>)
      PutCardState(game, n, state);
  }
  for (int r = 0; r < kHistoryRounds; ++r) {
    for (int s = 0; s < kSeats; ++s) {
      const auto rs = static_cast<std::size_t>(r);
      const auto ss = static_cast<std::size_t>(s);
      v.Number(game.ArmyHistory[rs][ss], kAnyNumber, Label{Text::LabelArmyHistory, r, s});
      v.Number(game.CountryHistory[rs][ss], kAnyNumber, Label{Text::LabelCountryHistory, r, s});
      v.EndLine();
    }
  }
}

} // namespace kordanth::saved_game
