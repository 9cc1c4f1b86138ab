// A game table after the program's start-up with the shipped map: a seeded
// generator and a recording front end, ready for StartGame and PlayRounds.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/front_end.h"
#include "support/recording_front_end.h"

namespace kordanth::testing {

// Short names for seat tables written out in tests.
namespace seat_types {
inline constexpr PlayerType kNone = PlayerType::None;
inline constexpr PlayerType kHuman = PlayerType::Human;
inline constexpr PlayerType kHard = PlayerType::Hard;
inline constexpr PlayerType kMedium = PlayerType::Medium;
inline constexpr PlayerType kDummy = PlayerType::Dummy;
inline constexpr PlayerType kExpert = PlayerType::Expert;
} // namespace seat_types

struct TableGame {
  explicit TableGame(std::uint32_t seed = 1);
  TableGame(const TableGame &) = delete;
  TableGame &operator=(const TableGame &) = delete;

  // Seat types from seat 0 on; the seats not listed are empty.
  void SetSeats(std::initializer_list<PlayerType> types);
  // The seat types, then StartGame with Resume false through the dialog.
  void Start(std::initializer_list<PlayerType> types);

  Game game;
  RecordingFrontEnd ui;
  Generator gen;
  Context ctx{game, ui, gen};
};

// The owner of every country 0..41 and the armies on it.
struct BoardTotals {
  int countries = 0;
  int armies = 0;
};
BoardTotals CountOwned(const Game &game, int seat);

} // namespace kordanth::testing
