/*
 * Plays a computer seat's turn. Outside the main phase the seat claims the first free country in
 * ClaimOrder. Otherwise the turn starts the log, evaluates the map and places the whole pool;
 * unless the seat is Dummy, it then keeps attacking the best-scoring target until no score is
 * positive, makes one free move and shows the log. TurnLog is the game's log text: BeginTurnLog
 * clears it, and each step appends to it with carriage-return line breaks. A turn that only places
 * start armies ends right after placing.
 */
#include "computer/computer_turn.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>

#include "computer/evaluation.h"
#include "model/board.h"
#include "model/number_text.h"
#include "model/step_report.h"
#include "model/text_catalogue.h"
#include "rules/battle.h"

namespace kordanth {

namespace {

// Log lines end in carriage returns, as HandText's lines do.
constexpr char kLineBreak = '\r';

// A number the log shows as plain digits, with no text made for it: the log
// grows by many short pieces in every turn.
class Digits {
public:
  // to_chars writes into the 12-character buffer, which holds any 32-bit int with its sign (at
  // most 11 characters); size_ is the length written.
  explicit Digits(int value)
      : size_(static_cast<std::size_t>(
            std::to_chars(text_.data(), text_.data() + text_.size(), value).ptr - text_.data())) {}
  // The view points into this object, so a Digits must outlive it; each one here lasts only for
  // one SayTo call.
  operator std::string_view() const { return {text_.data(), size_}; }

private:
  std::array<char, 12> text_{};
  std::size_t size_;
};

void AppendAllocation(Context &ctx, int seat, const std::array<int, kCountries> &placed) {
  Game &game = ctx.game;
  // One line for each country that received armies, in country order, each also reported as a
  // placement step; a blank line ends the block.
  for (int c = 0; c < kCountries; ++c) {
    if (placed[At(c)] > 0) {
      SayTo(game.TurnLog, Text::LogPlacement,
            {SignedText(placed[At(c)]), game.Countries[At(c)].Name});
      game.TurnLog += kLineBreak;
      ReportStep(ctx, StepKind::Placement, seat, -1, c, placed[At(c)]);
    }
  }
  game.TurnLog += kLineBreak;
}

} // namespace

void ShowTurnLog(Context &ctx, int seat, bool show) {
  Game &game = ctx.game;
  const Player &player = game.Players[seat];
  // The front end gets the log whether or not it is shown.
  ctx.ui.TurnLogWritten(seat, game.TurnLog);
  // The log is shown only when asked for, while logs are on and the seat still owns a country.
  if (!show || !game.DisplayLog || player.CountryCount <= 0)
    return;
  const std::string caption =
      Say(Text::LogCaption, kAppTitle, PlainText(seat + 1), player.Symbol, SignedText(game.Round));
  ctx.ui.Tell(game.TurnLog, caption, Buttons::OkCancel, Icon::None,
              [&game, &ui = ctx.ui](Answer answer) {
                // Cancel turns the log off for the rest of the game, as the menu would.
                if (answer == Answer::Cancel) {
                  game.DisplayLog = false;
                  ui.SyncMenus();
                }
              });
}

std::optional<HardAttack> ChooseHardAttack(const Game &game, const ContinentTable &continents) {
  HardAttack choice;
  // When no candidate scores above 0, best stays at 0 or below and no attack is chosen.
  int best = -30000;
  // The candidates by their place in TargetOrder: the countries the seat has
  // somewhere to attack from, where that country has an army to spare.
  std::uint64_t candidates = 0;
  // Walks the set bits of Attackable from low to high (left &= left - 1 clears the lowest). Each
  // country is re-marked at its TargetPosition, so the second loop visits candidates in
  // TargetOrder.
  for (std::uint64_t left = game.Attackable; left != 0; left &= left - 1) {
    const int country = std::countr_zero(left);
    const int source = game.Ratings[At(country)].AttackFrom;
    // The source must keep one army behind, so it needs more than one.
    if (game.Countries[At(source)].Armies > 1)
      candidates |= std::uint64_t{1} << TargetPosition(country);
  }
  for (; candidates != 0; candidates &= candidates - 1) {
    const int i = std::countr_zero(candidates);
    const int t = TargetOrder[At(i)];
    const int source = game.Ratings[At(t)].AttackFrom;
    const int score = AttackScore(game, source, i, continents);
    // Strict >, so on equal scores the candidate earlier in TargetOrder stays.
    if (score > best) {
      // runnerUp is the best score held just before the winner took over, not the second-highest
      // score overall. With scores 5, 9 and 7 in order, the result is best 9 with runnerUp 5.
      choice.runnerUp = best;
      best = score;
      choice.position = i;
      choice.from = source;
      choice.target = t;
    }
  }
  if (best <= 0)
    return std::nullopt;
  return choice;
}

bool HardRetreats(const Game &game, const HardAttack &attack, const ContinentTable &continents) {
  // Rescored after each fight. The attack stops once the target scores below the runnerUp it beat,
  // or 0 or less.
  const int next = AttackScore(game, attack.from, attack.position, continents);
  return next < attack.runnerUp || next <= 0;
}

namespace {

// AttackStep with the seat's continent scores kept by the caller; a
// conquest, which ends the attack, makes them again.
bool Attack(Context &ctx, int seat, ContinentTable &continents) {
  Game &game = ctx.game;
  const std::optional<HardAttack> attack = ChooseHardAttack(game, continents);
  if (!attack)
    return false;
  const int from = attack->from;
  const int target = attack->target;
  const Country &source = game.Countries[At(from)];
  const Country &victim = game.Countries[At(target)];
  LogAttackBegins(game, from, target);
  // Fights until the target is taken, the source is down to one army, or HardRetreats says stop.
  for (;;) {
    Fight(ctx, from, target, false);
    if (victim.Owner == seat) {
      // A conquest changes the seat's holdings, so the continent scores and ratings are remade
      // before armies are split. The caller's table is updated by reference for the next Attack.
      continents = ContinentScores(game, seat);
      RefreshRatings(game, seat);
      SplitArmies(ctx, from, target);
      ReportConquest(ctx, seat, from, target);
      break;
    }
    if (source.Armies == 1) {
      LogAttackEnds(game, AttackEnd::Lost, from, target);
      break;
    }
    if (HardRetreats(game, *attack, continents)) {
      LogAttackEnds(game, AttackEnd::Retreated, from, target);
      break;
    }
  }
  // True after any attack, so the caller looks for another.
  return true;
}

} // namespace

// The whole pool goes one army at a time without evaluating again, so the
// armies spread over the best frontier countries.
int PlacePool(Context &ctx, int seat, const ContinentTable &continents,
              std::array<int, kCountries> &placed) {
  Game &game = ctx.game;
  Player &player = game.Players[seat];
  int last = -1;
  PlacementChoice choice(game, continents);
  // Places one army at a time, taking the next choice after each, until the pool is empty or no
  // country is offered.
  while (player.Pool > 0) {
    const int c = choice.Next();
    // With no owned frontier country there is nowhere worth placing; the pool
    // is kept rather than written into a country that does not exist.
    if (c < 0)
      break;
    PlaceArmies(game, c, 1);
    player.Pool -= 1;
    player.Armies += 1;
    placed[At(c)] += 1;
    last = c;
    choice.Placed(game);
  }
  // The country that got the last army, or -1 if none was placed.
  return last;
}

void ComputerTurn(Context &ctx, int seat, bool show) {
  Game &game = ctx.game;
  Player &player = game.Players[seat];
  // In the claim phase a turn is a single claim.
  if (game.Phase != GamePhase::Main) {
    ClaimCountry(ctx, seat);
    return;
  }
  BeginTurnLog(game, seat);
  EvaluateMap(game, seat);
  ContinentTable continents = ContinentScores(game, seat);
  std::array<int, kCountries> placed{};
  const int last = PlacePool(ctx, seat, continents, placed);
  // While start armies remain, placing the pool is the whole turn: no attacks, free move or shown
  // log.
  if (EndsStartArmyTurn(ctx, seat, last))
    return;
  ShowAllocation(ctx, seat, placed);
  if (player.PType != PlayerType::Dummy) {
    // Repeats until Attack finds no target worth it; continents stays current through each
    // conquest.
    while (Attack(ctx, seat, continents)) {
    }
    EndAttacks(ctx, seat);
  }
  FreeMoveStep(ctx, seat);
  ShowTurnLog(ctx, seat, show);
}

void BeginTurnLog(Game &game, int seat) {
  const Player &player = game.Players[seat];
  game.TurnLog.clear();
  SayTo(game.TurnLog, Text::LogHeading,
        {PlainText(seat + 1), player.Symbol, SignedText(game.Round)});
  // A blank line follows the heading.
  game.TurnLog.append(2, kLineBreak);
  SayTo(game.TurnLog, Text::LogAllocation, {PlainText(player.Pool)});
  game.TurnLog += kLineBreak;
}

bool EndsStartArmyTurn(Context &ctx, int seat, int last) {
  Player &player = ctx.game.Players[seat];
  if (player.StartArmiesLeft <= 0)
    return false;
  if (last >= 0)
    ctx.ui.UpdateCountry(last);
  // One start-army turn is used up.
  player.StartArmiesLeft -= 1;
  return true;
}

void ShowAllocation(Context &ctx, int seat, const std::array<int, kCountries> &placed) {
  AppendAllocation(ctx, seat, placed);
  ctx.ui.UpdateAllDisplay();
  ctx.ui.UpdateStats(seat);
  ctx.ui.UpdateAllocation(seat);
}

void EndAttacks(Context &ctx, int seat) {
  ctx.game.TurnLog += kLineBreak;
  ctx.ui.UpdateStats(seat);
}

int ClaimChoice(const Game &game) {
  // The first unowned country in ClaimOrder, or -1 once every country there is owned.
  for (int c : game.ClaimOrder) {
    if (game.Countries[At(c)].Owner == kNobody)
      return c;
  }
  return -1;
}

void ClaimCountry(Context &ctx, int seat) {
  if (const int c = ClaimChoice(ctx.game); c >= 0)
    Claim(ctx, seat, c);
}

void Claim(Context &ctx, int seat, int country) {
  Game &game = ctx.game;
  SetOwner(game, country, seat);
  SetArmies(game, country, 1);
  game.Players[seat].CountryCount += 1;
  ctx.ui.UpdateStats(seat);
  ctx.ui.UpdateCountry(country);
}

bool AttackStep(Context &ctx, int seat) {
  ContinentTable continents = ContinentScores(ctx.game, seat);
  return Attack(ctx, seat, continents);
}

// The ratings already say which countries are the seat's.
void FreeMoveStep(Context &ctx, int /*seat*/) {
  // Moves all but one army of the source.
  if (const std::optional<FreeMove> move = ChooseHardFreeMove(ctx.game))
    MakeFreeMove(ctx, move->from, move->to, ctx.game.Countries[At(move->from)].Armies - 1);
}

std::optional<FreeMove> ChooseHardFreeMove(const Game &game) {
  int best = -30000;
  int from = -1;
  int to = -1;
  for (int c = 0; c < kCountries; ++c) {
    // Only owned countries with an army to spare are sources, and only owned neighbours are
    // destinations; a negative border entry is skipped.
    if (!game.Ratings[At(c)].Own || game.Countries[At(c)].Armies <= 1)
      continue;
    for (int n : game.Countries[At(c)].Borders) {
      if (n < 0 || !game.Ratings[At(n)].Own)
        continue;
      // Scored by destination alone; with strict >, the first pair in country order wins a tie.
      const int score = MoveScore(game, n);
      if (score > best) {
        best = score;
        from = c;
        to = n;
      }
    }
  }
  if (from < 0)
    return std::nullopt;
  return FreeMove{from, to};
}

void MakeFreeMove(Context &ctx, int from, int to, int moved) {
  Game &game = ctx.game;
  SayTo(game.TurnLog, Text::LogFreeMove,
        {SignedText(moved), game.Countries[At(from)].Name, game.Countries[At(to)].Name});
  MoveArmies(game, from, to, moved);
  // Reported under the destination's owner, the moving seat.
  ReportStep(ctx, StepKind::Move, game.Countries[At(to)].Owner, from, to, moved);
  ctx.ui.UpdateCountry(to);
  ctx.ui.UpdateCountry(from);
}

void LogAttackBegins(Game &game, int from, int target) {
  const Country &source = game.Countries[At(from)];
  const Country &victim = game.Countries[At(target)];
  SayTo(game.TurnLog, Text::LogAttack,
        {source.Name, Digits(source.Armies), victim.Name, Digits(victim.Armies)});
}

void LogAttackEnds(Game &game, AttackEnd end, int from, int target) {
  const int attackers = game.Countries[At(from)].Armies;
  const int defenders = game.Countries[At(target)].Armies;
  if (end == AttackEnd::Won) {
    // After a conquest both countries are the seat's, so the sum is the armies left across the two
    // countries.
    SayTo(game.TurnLog, Text::LogWon, {Digits(attackers + defenders)});
  } else {
    SayTo(game.TurnLog, end == AttackEnd::Lost ? Text::LogLost : Text::LogRetreated,
          {Digits(attackers), Digits(defenders)});
  }
  game.TurnLog += kLineBreak;
}

void ReportConquest(Context &ctx, int seat, int from, int target) {
  ReportStep(ctx, StepKind::Conquest, seat, from, target, ctx.game.Countries[At(target)].Armies);
  LogAttackEnds(ctx.game, AttackEnd::Won, from, target);
}

} // namespace kordanth
