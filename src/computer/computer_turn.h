#pragma once

#include <optional>

#include "computer/evaluation.h"
#include "model/front_end.h"

namespace kordanth {

// One turn of a Hard, Medium or Dummy seat; show permits the turn-log box.
void ComputerTurn(Context &ctx, int seat, bool show);
void ClaimCountry(Context &ctx, int seat);
// The country the Hard player claims next; -1 when every country is owned.
int ClaimChoice(const Game &game);
// The pool placed as the Hard player places it; placed receives the armies
// by country. Returns the last country that received an army, -1 for none.
int PlacePool(Context &ctx, int seat, const ContinentTable &continents,
              std::array<int, kCountries> &placed);
bool AttackStep(Context &ctx, int seat);
void FreeMoveStep(Context &ctx, int seat);

// The attack the Hard player makes next, from the ratings of the seat (made
// by EvaluateMap) and its continent scores; nothing when it would stop.
struct HardAttack {
  int from = -1;
  int target = -1;
  int position = -1; // the target's place in TargetOrder
  int runnerUp = 0;  // the second best score, which the attack must stay above
};
std::optional<HardAttack> ChooseHardAttack(const Game &game, const ContinentTable &continents);
// The Hard player's free move, which takes every spare army along; nothing
// when it makes none.
struct FreeMove {
  int from = -1;
  int to = -1;
};
std::optional<FreeMove> ChooseHardFreeMove(const Game &game);
// After an exchange that took nothing: whether the Hard player breaks off.
bool HardRetreats(const Game &game, const HardAttack &attack, const ContinentTable &continents);

// The pieces of a computer turn's log and display, which every computer
// level's turn is made of, so that their logs share one layout.
// The log's heading and its "Allocation" line, for the seat's pool.
void BeginTurnLog(Game &game, int seat);
// A start-army turn ends after its one army (last: where it went, -1 for
// nowhere): true when it did.
bool EndsStartArmyTurn(Context &ctx, int seat, int last);
// The placed armies by country, logged and shown.
void ShowAllocation(Context &ctx, int seat, const std::array<int, kCountries> &placed);
enum class AttackEnd { Won, Lost, Retreated };
void LogAttackBegins(Game &game, int from, int target);
void LogAttackEnds(Game &game, AttackEnd end, int from, int target);
// The target has just fallen and the armies have moved in.
void ReportConquest(Context &ctx, int seat, int from, int target);
// After the last attack of a turn.
void EndAttacks(Context &ctx, int seat);
void MakeFreeMove(Context &ctx, int from, int to, int moved);
void Claim(Context &ctx, int seat, int country);
void ShowTurnLog(Context &ctx, int seat, bool show);

} // namespace kordanth
