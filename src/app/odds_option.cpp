/*
 * Turns the odds mode's command line into an OddsRequest and prints the exact fight-till-death
 * odds as one line. ParseOddsArguments walks every argument after the program name once and
 * accepts only the three odds options. It fills in the armies and styles and refuses the run
 * unless --odds appeared. OddsLine then hands the request to FightTillDeathOdds and formats its
 * three numbers. Styles left unnamed keep the request's defaults, and a later --odds or style
 * option overwrites an earlier one.
 */
#include "app/odds_option.h"

#include <array>
#include <cstdio>
#include <utility>

#include "model/whole_number.h"
#include "rules/battle_odds.h"

namespace kordanth {

namespace {

// The largest army ParseArmies accepts on either side; it also appears in the error text.
constexpr int kMostArmies = 9999;

// The command-line names of the attack styles. FindStyle matches them exactly and case by case, so
// "Safe" is unknown.
constexpr std::array<std::pair<std::string_view, AttackStyle>, 3> kAttackStyles{{
    {"safe", AttackStyle::Safe},
    {"medium", AttackStyle::Medium},
    {"aggressive", AttackStyle::Agressive},
}};
constexpr std::array<std::pair<std::string_view, DefenceStyle>, 2> kDefenceStyles{{
    {"safe", DefenceStyle::Safe},
    {"risky", DefenceStyle::Risky},
}};

// A linear search of a name table: it returns the style of the first exact match, or nothing.
template <typename Style, std::size_t Count>
std::optional<Style> FindStyle(const std::array<std::pair<std::string_view, Style>, Count> &names,
                               std::string_view name) {
  for (const auto &[text, style] : names) {
    if (name == text)
      return style;
  }
  return std::nullopt;
}

// An army count from 1 to kMostArmies. Text that ParseWholeNumber refuses gives nothing, and so do
// 0, negatives and anything larger.
std::optional<int> ParseArmies(std::string_view text) {
  const auto armies = ParseWholeNumber<int>(text);
  if (!armies || *armies < 1 || *armies > kMostArmies)
    return std::nullopt;
  return armies;
}

} // namespace

bool IsOddsOption(std::string_view option) {
  return option == "--odds" || option == "--attack-style" || option == "--defence-style";
}

std::optional<std::string> ParseOddsArguments(int argc, char **argv, OddsRequest &request) {
  bool armiesGiven = false;
  // Starts at 1 so that argv[0], the program's name, is never read as an option.
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (!IsOddsOption(option)) {
      return "--odds takes only --attack-style and --defence-style, not '" + std::string(option) +
             "'";
    }
    if (option == "--odds") {
      // Two more arguments must follow. With argc 4 and --odds at i 1, i + 2 is 3 and passes; with
      // --odds at i 2 it is 4 and fails.
      if (i + 2 >= argc)
        return "--odds needs ATTACKERS and DEFENDERS";
      const std::string_view attackers = argv[++i];
      const std::string_view defenders = argv[++i];
      const auto attacking = ParseArmies(attackers);
      const auto defending = ParseArmies(defenders);
      if (!attacking || !defending) {
        // The attacker text is named whenever it failed, even if both did; otherwise the defender
        // text is named.
        return "--odds needs armies from 1 to " + std::to_string(kMostArmies) + ", not '" +
               std::string(attacking ? defenders : attackers) + "'";
      }
      request.attackers = *attacking;
      request.defenders = *defending;
      armiesGiven = true;
      continue;
    }
    // A style option in last place has no value to read.
    if (i + 1 == argc)
      return std::string(option) + " needs a value";
    const std::string_view name = argv[++i];
    if (option == "--attack-style") {
      const auto style = FindStyle(kAttackStyles, name);
      if (!style) {
        return "--attack-style: unknown style '" + std::string(name) +
               "' (use safe, medium or aggressive)";
      }
      request.attack = *style;
    } else {
      const auto style = FindStyle(kDefenceStyles, name);
      if (!style)
        return "--defence-style: unknown style '" + std::string(name) + "' (use safe or risky)";
      request.defence = *style;
    }
  }
  // Style options alone are refused, because there is no fight to price.
  if (!armiesGiven)
    return "the dice styles go with --odds ATTACKERS DEFENDERS";
  return std::nullopt;
}

std::string OddsLine(const OddsRequest &request) {
  const BattleOdds odds =
      FightTillDeathOdds(request.attackers, request.defenders, request.attack, request.defence);
  // 128 bytes hold the three labels and three six-decimal numbers.
  std::array<char, 128> line{};
  const int length =
      std::snprintf(line.data(), line.size(), "win %.6f lost-attacker %.6f lost-defender %.6f\n",
                    odds.conquest, odds.attackerLosses, odds.defenderLosses);
  // The string is built from the count snprintf returned, so the terminating null is left out.
  return std::string(line.data(), static_cast<std::size_t>(length));
}

} // namespace kordanth
