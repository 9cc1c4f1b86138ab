// The whole state of one game: the map, the seven seats, the turn counters,
// the options, the history, the cards, the computer players' working tables
// and the round loop's place. One value; the engine functions take it by
// reference, and a new game or a load overwrites it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/board_tally.h"
#include "model/game_sizes.h"

namespace kordanth {

// The start armies every seat gets when FortifyAtStart is on, by the number of
// seats in play (index 1..7).
inline constexpr std::array<int, kSeats + 1> kStartArmiesBySeats{0, 0, 25, 22, 20, 17, 13, 10};

// Values match the numbers stored in saved games and settings.
enum class PlayerType : std::int8_t { None = 0, Human = 1, Hard = 2, Medium = 3, Dummy = 4 };
enum class AttackStyle : std::int8_t { Safe = 0, Medium = 1, Agressive = 2 };
enum class DefenceStyle : std::int8_t { Safe = 0, Risky = 1 };
enum class CardType : std::int8_t { Infantry = 0, Cavalry = 1, Artillery = 2, Wild = 3 };

struct Continent {
  std::string Name;
  int Bonus = 0;
};

struct Country {
  std::string Name;
  int Continent = 0;
  std::array<int, kBorderSlots> Borders{-1, -1, -1, -1, -1, -1}; // negative = empty slot
  int Owner = kNobody;
  int Armies = 0;
};

struct Player {
  std::uint32_t Color = 0xFFFFFF; // BGR, as 0x00BBGGRR
  std::string Symbol = " ";       // UTF-8 text of the seat's one-character mark
  PlayerType PType = PlayerType::None;
  int Pool = 0;
  std::array<bool, kContinents> OwnsContinent{};
  int Selected = -1;
  int Target = -1;
  int FreeMove = -1;
  int Armies = 0;
  int CountryCount = 0;
  kordanth::AttackStyle AttackStyle = kordanth::AttackStyle::Agressive;
  kordanth::DefenceStyle DefenceStyle = kordanth::DefenceStyle::Risky;
  bool Conquered = false;
  bool TradeLate = false;
  int StartArmiesLeft = 0;
  bool ResumeTurn = false;
};

// Seats 0..6 plus the nobody entry at index -1.
struct SeatTable {
  std::array<Player, kSeats + 1> entries{};
  Player &operator[](int seat) { return entries[static_cast<std::size_t>(seat + 1)]; }
  const Player &operator[](int seat) const { return entries[static_cast<std::size_t>(seat + 1)]; }
};

struct Card {
  CardType Type = CardType::Infantry;
  int Country = 0;
};

enum class CardState : std::int8_t { InPile = 0, InHand = 1, Traded = 2 };

// The computer players' view of one country for the seat being evaluated.
struct CountryRating {
  bool Own = false;
  bool Frontier = false;
  int Threat = 0;
  int AttackFrom = -1;
  int AttackArmies = 0;
  int TargetRank = 0;
  int PlaceRank = 0;
  int ClaimValue = 0;

  bool operator==(const CountryRating &) const = default;
};

// Where the resumable round loop stands. The loop keeps no C++ stack of its own
// between calls: everything it needs to go on is here.
struct RoundLoopState {
  bool Running = false;      // a game has been started and has not ended
  bool InRound = false;      // false: the next step is the top of a round
  int Position = 0;          // next TurnOrder position to play in this round
  int WaitingSeat = kNobody; // seat whose human turn the loop is waiting for
  int RoundsPlayed = 0;      // passes over TurnOrder begun in this game
  int TurnsPlayed = 0;       // turns finished in this game
  int RoundShown = 0;        // Round as this round began, which the End Turn button shows
};

struct Game {
  // Map
  std::array<Continent, kContinents> Continents{};
  std::array<Country, kCountryEntries> Countries{};
  SeatTable Players{};
  // Totals of the countries' owners and armies, written with them by the
  // board operations (model/board.h) and nowhere else.
  BoardTally Tally{};

  // Constant tables (InitTables)
  std::array<std::string, 5> PlayerTypeNames{};
  std::array<int, kSeats + 1> StartArmies{}; // index 1..7 used

  // Turn state
  int CurrentPlayer = 0;
  int Round = 0;
  int TransportStep = 1;
  std::array<int, kSeats> TurnOrder{};
  int GamePhase = 0; // -1 claim phase, 0 main phase
  int ActiveCount = 0;
  bool ScenarioMode = false;
  bool HumanAlive = false;

  // Preferences
  bool DisplayLog = true;
  bool FortifyAtStart = false;
  bool RandomSetup = true;
  bool QuickEnding = true;
  // Window settings, not saved with games: the "Fight till Death" check mark,
  // and the check marks of the style and card menus, which follow the user's
  // last choice rather than the seat that plays.
  bool FightTillDeath = false;
  kordanth::AttackStyle CheckedAttack = kordanth::AttackStyle::Agressive;
  kordanth::DefenceStyle CheckedDefence = kordanth::DefenceStyle::Risky;
  bool CheckedTradeLate = false;
  // Whether each country's land on the map takes its owner's colour.
  bool ColourCountries = false;

  // History, indexed [round mod 100][seat]
  std::array<std::array<int, kSeats>, kHistoryRounds> ArmyHistory{};
  std::array<std::array<int, kSeats>, kHistoryRounds> CountryHistory{};

  // Cards
  std::array<std::string, 4> CardTypeNames{};
  std::array<Card, kCards> Cards{};
  std::array<CardState, kCards> CardStates{};
  int DrawCount = 0;
  int TradeInCount = 0;
  std::array<std::array<int, kHandSlots>, kSeats> Hands{};
  std::array<int, kSeats> HandSize{};

  // Computer players
  std::array<CountryRating, kCountries> Ratings{};
  // The rated seat's countries, and one bit for each country it has
  // somewhere to attack from: the only ratings with Own set or an AttackFrom.
  std::uint64_t RatedOwn = 0;
  std::uint64_t Attackable = 0;
  std::array<int, kCountries> ClaimOrder{};
  std::string TurnLog;

  // Round loop
  RoundLoopState Loop{};
};

// Fills the seats' colours and symbols, StartArmies and PlayerTypeNames.
void InitTables(Game &game);

bool IsNeighbour(const Game &game, int a, int b);
inline int MinOf(int a, int b) { return a <= b ? a : b; }
inline int MaxOf(int a, int b) { return a >= b ? a : b; }

inline bool IsActive(PlayerType type) { return type != PlayerType::None; }
inline bool IsComputer(PlayerType type) {
  return type == PlayerType::Hard || type == PlayerType::Medium || type == PlayerType::Dummy;
}

} // namespace kordanth
