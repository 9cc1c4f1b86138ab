// The texts of the main window's status labels and country labels, built from
// the game alone so that they can be checked without a window. Lines are
// separated by lone carriage returns, as everywhere else in the engine.
#pragma once

#include <array>
#include <string>

#include "model/game_state.h"
#include "model/text_catalogue.h"

namespace kordanth {

// The captions of the attack and defence style menu items, indexed by style;
// the fight-style label names the styles with them.
inline constexpr std::array<NamedText, 3> kAttackCaptions{
    {{Text::AttackSafe}, {Text::AttackMedium}, {Text::AttackAgressive}}};
inline constexpr std::array<NamedText, 2> kDefenceCaptions{
    {{Text::DefenceSafe}, {Text::DefenceRisky}}};

// One line per seat that is not NONE: number, symbol, type, armies/pool,
// countries, cards and the first two letters of each continent held.
std::string StatsTableText(const Game &game);

// "Now Playing <symbol>", "Owner of 12 with 30 armies", "Ruler of None".
std::string RemarkText(const Game &game, int seat);

// "Not Allocated: 3", with "(17)" appended while start armies are left.
std::string AllocationText(const Game &game, int seat);

// The owner's symbol and the signed army count, e.g. "§ 12".
std::string CountryLabelText(const Game &game, int country);
// The same for a country held by owner with armies, as a step left it.
std::string CountryLabelText(const Game &game, int owner, int armies);

// The End Turn button's caption, which a fresh window shows as it stands.
inline constexpr NamedText kEndTurnCaption{Text::EndTurn};

// "End Turn 3" for the round under way, "Switch Player" while a scenario is built.
std::string EndButtonText(const Game &game);

// "Agressive Attack" and "Risky Defense" on two lines.
std::string FightStyleText(const Game &game, int seat);

} // namespace kordanth
