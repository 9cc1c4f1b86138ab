// The whole state of one game: the map, the seven seats, the turn counters,
// the options, the history, the cards, the computer players' working tables
// and the round loop's place. One value; the engine functions take it by
// reference, and a new game or a load overwrites it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/board_tally.h"
#include "model/game_sizes.h"
#include "model/owned.h"
#include "model/text_catalogue.h"

namespace kordanth {

// The keys to the board's and the cards' tables: only the board operations
// (model/board.h) and the card operations (cards/cards.h) can make one.
class BoardKey;
class CardsKey;

// The start armies every seat gets when FortifyAtStart is on, by the number of
// seats in play (index 1..7).
inline constexpr std::array<int, kSeats + 1> kStartArmiesBySeats{0, 0, 25, 22, 20, 17, 13, 10};

// Values match the numbers stored in saved games and settings.
// Expert is ours: files of the common formats hold it as Hard (2), and a
// record of our own says which Hard seats are Expert.
enum class PlayerType : std::int8_t {
  None = 0,
  Human = 1,
  Hard = 2,
  Medium = 3,
  Dummy = 4,
  Expert = 5
};
enum class AttackStyle : std::int8_t { Safe = 0, Medium = 1, Agressive = 2 };
enum class DefenceStyle : std::int8_t { Safe = 0, Risky = 1 };
enum class CardType : std::int8_t { Infantry = 0, Cavalry = 1, Artillery = 2, Wild = 3 };
// The claim phase deals the countries out one by one; the main phase is the
// rest of the game. Values match the truth values saved games hold.
enum class GamePhase : std::int8_t { Claim = -1, Main = 0 };

// Indexed by PlayerType and CardType.
inline constexpr std::array<NamedText, 6> kPlayerTypeNames{{{Text::SeatNone},
                                                            {Text::SeatHuman},
                                                            {Text::SeatHard},
                                                            {Text::SeatMedium},
                                                            {Text::SeatDummy},
                                                            {Text::SeatExpert}}};
inline constexpr std::array<NamedText, 4> kCardTypeNames{
    {{Text::Infantry}, {Text::Cavalry}, {Text::Artillery}, {Text::Wild}}};

struct Continent {
  std::string Name;
  int Bonus = 0;
};

struct Country {
  std::string Name;
  int Continent = 0;
  std::array<int, kBorderSlots> Borders{-1, -1, -1, -1, -1, -1}; // negative = empty slot
  Owned<int, BoardKey, Country> Owner{kNobody};
  Owned<int, BoardKey, Country> Armies{0};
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

// The parts of a game, each with its own lifetime. A new game or a load
// writes them all; the preferences and window check marks outlive games.

// The map as loaded and the board on it: who holds each country and with how
// many armies, and the totals the board keeps of them.
struct BoardPart {
  std::array<Continent, kContinents> Continents{};
  std::array<Country, kCountryEntries> Countries{};
  // Written with the owners and armies by the board operations.
  Owned<BoardTally, BoardKey, BoardPart> Tally{};
};

struct SeatsPart {
  SeatTable Players{};
};

struct TurnPart {
  int CurrentPlayer = 0;
  int Round = 0;
  int TransportStep = 1;
  std::array<int, kSeats> TurnOrder{};
  GamePhase Phase = GamePhase::Main;
  int ActiveCount = 0;
  bool ScenarioMode = false;
  bool HumanAlive = false;
};

struct PreferencesPart {
  bool DisplayLog = true;
  bool FortifyAtStart = false;
  bool RandomSetup = true;
  bool QuickEnding = true;
};

// Window settings, not saved with games: the "Fight till Death" check mark,
// and the check marks of the style and card menus, which follow the user's
// last choice rather than the seat that plays.
struct WindowMarksPart {
  bool FightTillDeath = false;
  kordanth::AttackStyle CheckedAttack = kordanth::AttackStyle::Agressive;
  kordanth::DefenceStyle CheckedDefence = kordanth::DefenceStyle::Risky;
  bool CheckedTradeLate = false;
  // Whether each country's land on the map takes its owner's colour.
  bool ColourCountries = true;
  // Whether the window shows the seats in colours that colour-blind players
  // can tell apart instead of the classic ones; Players[].Color stays classic.
  bool ColourBlindPalette = false;
};

// Indexed [round mod 100][seat].
struct HistoryPart {
  std::array<std::array<int, kSeats>, kHistoryRounds> ArmyHistory{};
  std::array<std::array<int, kSeats>, kHistoryRounds> CountryHistory{};
};

using HandTable = std::array<std::array<int, kHandSlots>, kSeats>;

constexpr HandTable EmptyHands() {
  HandTable hands{};
  for (auto &hand : hands)
    hand.fill(kNoCard);
  return hands;
}

// The deck, the hands and the cards' states are written by the card
// operations alone, which keep them in step.
struct CardsPart {
  Owned<std::array<Card, kCards>, CardsKey, CardsPart> Cards{};
  Owned<std::array<CardState, kCards>, CardsKey, CardsPart> CardStates{};
  int DrawCount = 0;
  int TradeInCount = 0;
  // Empty until a game deals, so that the state before any game holds no
  // card, as every state after it.
  Owned<HandTable, CardsKey, CardsPart> Hands{EmptyHands()};
  Owned<std::array<int, kSeats>, CardsKey, CardsPart> HandSize{};
};

// The computer players' working tables, made again as they play.
struct ComputerPart {
  std::array<CountryRating, kCountries> Ratings{};
  // The rated seat's countries, and one bit for each country it has
  // somewhere to attack from: the only ratings with Own set or an AttackFrom.
  std::uint64_t RatedOwn = 0;
  std::uint64_t Attackable = 0;
  std::array<int, kCountries> ClaimOrder{};
  std::string TurnLog;
};

// One value built of the parts; engine functions take it by reference.
struct Game : BoardPart,
              SeatsPart,
              TurnPart,
              PreferencesPart,
              WindowMarksPart,
              HistoryPart,
              CardsPart,
              ComputerPart {
  RoundLoopState Loop{};
};

// Fills the seats' colours and symbols.
void InitTables(Game &game);

inline const Country &CountryAt(const Game &game, int country) {
  return game.Countries[At(country)];
}

bool IsNeighbour(const Game &game, int a, int b);
inline int MinOf(int a, int b) { return a <= b ? a : b; }
inline int MaxOf(int a, int b) { return a >= b ? a : b; }

inline bool IsActive(PlayerType type) { return type != PlayerType::None; }
inline bool IsComputer(PlayerType type) {
  return type == PlayerType::Hard || type == PlayerType::Medium || type == PlayerType::Dummy ||
         type == PlayerType::Expert;
}
// Hard, or Expert, which plays as Hard wherever it does not plan.
inline bool PlaysAsHard(PlayerType type) {
  return type == PlayerType::Hard || type == PlayerType::Expert;
}
// The type a seat has in the formats every reader knows (the saved game's
// lines, the "PType" settings, the game sent to network players): an Expert
// is Hard there.
inline PlayerType CommonSeatType(PlayerType type) {
  return type == PlayerType::Expert ? PlayerType::Hard : type;
}

} // namespace kordanth
