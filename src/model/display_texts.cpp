/*
 * Builds each label text of the main window from the game alone, filling catalogue texts through
 * Say with counts formatted by the number helpers; the statistics table joins one fixed-width line
 * per active seat.
 */
#include "model/display_texts.h"

#include "model/number_text.h"
#include "model/text_catalogue.h"

namespace kordanth {

namespace {

// The first n characters of a UTF-8 text; a name shorter than that is kept whole.
std::string FirstCharacters(const std::string &text, int n) {
  std::size_t end = 0;
  // Each pass takes one lead byte and then skips the continuation bytes (10xxxxxx) after it, so no
  // character is ever cut: with n = 2 over three two-byte characters, end stops at 4.
  for (int taken = 0; taken < n && end < text.size(); ++taken) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
      ++end;
  }
  return text.substr(0, end);
}

std::string StatsLine(const Game &game, int seat) {
  const Player &player = game.Players[seat];
  std::string line = PlainText(seat + 1) + player.Symbol + " ";
  line += FirstCharacters(Say(kPlayerTypeNames[static_cast<std::size_t>(player.PType)]), 2) + " ";
  // Zero filling to widths 3 and 2 keeps the columns aligned from seat to seat, e.g. 7 armies and
  // a pool of 3 give "007/03".
  line += ZeroFilled(player.Armies, 3) + "/" + ZeroFilled(player.Pool, 2) + " ";
  line += ZeroFilled(player.CountryCount, 2);
  line += SignedText(game.HandSize[static_cast<std::size_t>(seat)]) + "  ";
  for (int k = 0; k < kContinents; ++k) {
    const auto index = static_cast<std::size_t>(k);
    // Two spaces stand in for a continent not held, so each continent keeps its column.
    line += player.OwnsContinent[index] ? FirstCharacters(game.Continents[index].Name, 2) : "  ";
  }
  return line + "\r";
}

} // namespace

std::string StatsTableText(const Game &game) {
  std::string table;
  for (int seat = 0; seat < kSeats; ++seat) {
    // Seats of type None get no line at all, so the k-th line is not always seat k.
    if (IsActive(game.Players[seat].PType))
      table += StatsLine(game, seat);
  }
  return table;
}

std::string RemarkText(const Game &game, int seat) {
  const Player &player = game.Players[seat];
  std::string ruled;
  for (int k = 0; k < kContinents; ++k) {
    const auto index = static_cast<std::size_t>(k);
    if (player.OwnsContinent[index])
      ruled += game.Continents[index].Name + "; ";
  }
  // With no continent held, the catalogue's NoContinent text takes the list's place; otherwise
  // each name ends in "; ".
  if (ruled.empty())
    ruled = Say(Text::NoContinent);
  return Say(Text::Remark, player.Symbol, SignedText(player.CountryCount),
             SignedText(player.Armies), ruled);
}

std::string AllocationText(const Game &game, int seat) {
  const Player &player = game.Players[seat];
  if (player.StartArmiesLeft > 0)
    return Say(Text::NotAllocatedWithStartArmies, SignedText(player.Pool),
               PlainText(player.StartArmiesLeft));
  return Say(Text::NotAllocated, SignedText(player.Pool));
}

std::string EndButtonText(const Game &game) {
  return game.ScenarioMode ? Say(Text::SwitchPlayer)
                           : Say(Text::EndTurnOfRound, SignedText(game.Loop.RoundShown));
}

std::string CountryLabelText(const Game &game, int country) {
  const Country &place = game.Countries[static_cast<std::size_t>(country)];
  return CountryLabelText(game, place.Owner, place.Armies);
}

std::string CountryLabelText(const Game &game, int owner, int armies) {
  return game.Players[owner].Symbol + SignedText(armies);
}

std::string FightStyleText(const Game &game, int seat) {
  const Player &player = game.Players[seat];
  return Say(Text::FightStyles, Say(kAttackCaptions[static_cast<std::size_t>(player.AttackStyle)]),
             Say(kDefenceCaptions[static_cast<std::size_t>(player.DefenceStyle)]));
}

} // namespace kordanth
