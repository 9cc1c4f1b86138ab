#include "model/display_texts.h"

#include "model/number_text.h"

namespace kordanth {

namespace {

// The first n characters of a UTF-8 text; a name shorter than that is kept whole.
std::string FirstCharacters(const std::string &text, int n) {
  std::size_t end = 0;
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
  line +=
      FirstCharacters(std::string(kPlayerTypeNames[static_cast<std::size_t>(player.PType)]), 2) +
      " ";
  line += ZeroFilled(player.Armies, 3) + "/" + ZeroFilled(player.Pool, 2) + " ";
  line += ZeroFilled(player.CountryCount, 2);
  line += SignedText(game.HandSize[static_cast<std::size_t>(seat)]) + "  ";
  for (int k = 0; k < kContinents; ++k) {
    const auto index = static_cast<std::size_t>(k);
    line += player.OwnsContinent[index] ? FirstCharacters(game.Continents[index].Name, 2) : "  ";
  }
  return line + "\r";
}

} // namespace

std::string StatsTableText(const Game &game) {
  std::string table;
  for (int seat = 0; seat < kSeats; ++seat) {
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
  if (ruled.empty())
    ruled = "None";
  return "Now Playing " + player.Symbol + "\rOwner of" + SignedText(player.CountryCount) + " with" +
         SignedText(player.Armies) + " armies\rRuler of " + ruled;
}

std::string AllocationText(const Game &game, int seat) {
  const Player &player = game.Players[seat];
  std::string text = "Not Allocated:" + SignedText(player.Pool);
  if (player.StartArmiesLeft > 0)
    text += "(" + PlainText(player.StartArmiesLeft) + ")";
  return text;
}

std::string EndButtonText(const Game &game) {
  return game.ScenarioMode ? "Switch Player" : kEndTurnCaption + SignedText(game.Loop.RoundShown);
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
  return std::string(kAttackCaptions[static_cast<std::size_t>(player.AttackStyle)]) + " Attack\r" +
         kDefenceCaptions[static_cast<std::size_t>(player.DefenceStyle)] + " Defense";
}

} // namespace kordanth
