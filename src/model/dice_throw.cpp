/*
 * Turns a thrown exchange into the fight results line: the attack dice read as one decimal number,
 * a colon, then the defence dice read as another.
 */
#include "model/dice_throw.h"

#include <charconv>

namespace kordanth {

std::string FightResultsText(const DiceThrow &dice) {
  if (!dice.Thrown)
    return {};
  const std::array<int, 3> &attack = dice.Attack;
  std::array<char, 16> text{};
  char *end =
      std::to_chars(text.begin(), text.end(), 100 * attack[0] + 10 * attack[1] + attack[2]).ptr;
  *end++ = ' ';
  *end++ = ':';
  const int defenceCode = 10 * dice.Defence[0] + dice.Defence[1];
  // Otherwise a minus sign takes this place, so defence dice {5,3} give " 53".
  if (defenceCode >= 0)
    *end++ = ' ';
  end = std::to_chars(end, text.end(), defenceCode).ptr;
  return std::string(text.begin(), end);
}

} // namespace kordanth
