/*
 * Turns a reported TurnStep into catalogue text. BattleOutcomeText builds the result part of an
 * exchange, and StepLogLine picks a template by the step's kind, reusing that result for
 * exchanges. Country names are read straight from the game's country table.
 */
#include "model/step_texts.h"

#include "model/number_text.h"
#include "model/text_catalogue.h"

namespace kordanth {

namespace {

const std::string &NameOf(const Game &game, int country) {
  return game.Countries[static_cast<std::size_t>(country)].Name;
}

// Joins the first count dice with spaces: {6, 5, 2} with count 2 gives "6 5".
std::string DiceText(const std::array<int, 3> &dice, int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += (i > 0 ? " " : "") + PlainText(dice[static_cast<std::size_t>(i)]);
  return text;
}

// Seats count from 0 and players from 1, so seat 0 is "Player 1".
std::string SeatName(int seat) { return Say(Text::PlayerNumber, PlainText(seat + 1)); }

} // namespace

std::string BattleOutcomeText(const Game &game, const TurnStep &step) {
  if (step.Kind != StepKind::Exchange)
    return {};
  // A seat below 0 counts as not human and never indexes Players.
  const bool human = step.Seat >= 0 && game.Players[step.Seat].PType == PlayerType::Human;
  std::string text;
  if (step.AttackerLost > 0)
    text = human ? Say(Text::YouLose, PlainText(step.AttackerLost))
                 : Say(Text::CountryLoses, NameOf(game, step.From), PlainText(step.AttackerLost));
  std::string defender;
  // A conquest shows up as the attacker owning To after the exchange, so ToAfter must be filled
  // after the dice are thrown, as ReportStep does.
  if (step.ToAfter.Owner == step.Seat)
    defender = Say(Text::CountryConquered, NameOf(game, step.To));
  else if (step.DefenderLost > 0)
    defender = Say(Text::CountryLoses, NameOf(game, step.To), PlainText(step.DefenderLost));
  // When one side is empty the other stands alone; when both are empty the result is empty.
  if (text.empty() || defender.empty())
    return text + defender;
  return Say(Text::BothSidesLose, text, defender);
}

std::string StepLogLine(const Game &game, const TurnStep &step) {
  const std::string who = SeatName(step.Seat);
  switch (step.Kind) {
  case StepKind::Placement:
    return Say(Text::StepPlaces, who, PlainText(step.Armies), NameOf(game, step.To));
  case StepKind::Exchange:
    return Say(Text::StepAttacks, who, NameOf(game, step.To), NameOf(game, step.From),
               DiceText(step.Dice.Attack, step.Dice.AttackDice),
               DiceText(step.Dice.Defence, step.Dice.DefenceDice), BattleOutcomeText(game, step));
  case StepKind::Conquest:
    return Say(step.Armies == 1 ? Text::StepTakesWithOneArmy : Text::StepTakesWithArmies, who,
               NameOf(game, step.To), PlainText(step.Armies));
  case StepKind::Move:
    return Say(Text::StepMoves, who, PlainText(step.Armies), NameOf(game, step.From),
               NameOf(game, step.To));
  case StepKind::Trade:
    return Say(Text::StepTrades, who, ArmiesText(step.Armies));
  }
  return {};
}

} // namespace kordanth
