#include "model/step_texts.h"

#include "model/number_text.h"

namespace kordanth {

namespace {

const std::string &NameOf(const Game &game, int country) {
  return game.Countries[static_cast<std::size_t>(country)].Name;
}

std::string Loses(const std::string &side, int lost, bool plural) {
  return side + (plural ? " lose " : " loses ") + PlainText(lost);
}

std::string DiceText(const std::array<int, 3> &dice, int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += (i > 0 ? " " : "") + PlainText(dice[static_cast<std::size_t>(i)]);
  return text;
}

std::string SeatName(int seat) { return "Player " + PlainText(seat + 1); }

} // namespace

std::string BattleOutcomeText(const Game &game, const TurnStep &step) {
  if (step.Kind != StepKind::Exchange)
    return {};
  const bool human = step.Seat >= 0 && game.Players[step.Seat].PType == PlayerType::Human;
  std::string text;
  if (step.AttackerLost > 0)
    text = Loses(human ? "You" : NameOf(game, step.From), step.AttackerLost, human);
  std::string defender;
  if (step.ToAfter.Owner == step.Seat)
    defender = NameOf(game, step.To) + " is conquered";
  else if (step.DefenderLost > 0)
    defender = Loses(NameOf(game, step.To), step.DefenderLost, false);
  if (!defender.empty())
    text += (text.empty() ? "" : ", ") + defender;
  return text;
}

std::string StepLogLine(const Game &game, const TurnStep &step) {
  const std::string who = SeatName(step.Seat);
  switch (step.Kind) {
  case StepKind::Placement:
    return who + " places " + PlainText(step.Armies) + " on " + NameOf(game, step.To);
  case StepKind::Exchange:
    return who + " attacks " + NameOf(game, step.To) + " from " + NameOf(game, step.From) + ": " +
           DiceText(step.Dice.Attack, step.Dice.AttackDice) + " against " +
           DiceText(step.Dice.Defence, step.Dice.DefenceDice) + " - " +
           BattleOutcomeText(game, step);
  case StepKind::Conquest:
    return who + " takes " + NameOf(game, step.To) + ", " + ArmiesText(step.Armies) +
           (step.Armies == 1 ? " moves in" : " move in");
  case StepKind::Move:
    return who + " moves " + PlainText(step.Armies) + " from " + NameOf(game, step.From) + " to " +
           NameOf(game, step.To);
  case StepKind::Trade:
    return who + " trades cards for " + ArmiesText(step.Armies);
  }
  return {};
}

} // namespace kordanth
