/*
 * Plays an Expert seat's turn as a chain of decisions: a claim outside the main phase, otherwise
 * the placement or start army, attacks one at a time, the move-in after each conquest and the free
 * move; ExpertTradesLate decides when cards are traded. Each *Choices function lists candidates,
 * the Hard player's first where there is one, then a few alternatives picked by BestFew.
 * Considered wraps each candidate as a move an imagined game can replay, returning the TurnStage
 * it reaches, and the chosen index is then carried out on the real game with its log and display.
 */
#include "expert/expert_turn.h"

#include <algorithm>
#include <array>

#include "cards/cards.h"
#include "computer/computer_turn.h"
#include "computer/evaluation.h"
#include "model/board.h"
#include "rules/battle.h"
#include "rules/battle_odds.h"
#include "rules/reinforcements.h"

namespace kordanth {

namespace {

// Moves besides the Hard player's that a decision weighs, at most.
constexpr int kAlternatives = 3;

using Allocation = std::array<int, kCountries>;

// The best few of scored choices, highest score first, the earlier among
// equals; choices equal to one already taken are left out.
template <class Choice>
std::vector<Choice> BestFew(std::vector<std::pair<int, Choice>> scored, int count,
                            const std::vector<Choice> &taken) {
  // The sort compares scores alone and is stable, so among equals insertion order stays:
  // (5,a),(7,b),(5,c) gives b, a, c.
  std::ranges::stable_sort(scored, [](const auto &a, const auto &b) { return a.first > b.first; });
  std::vector<Choice> best;
  for (const auto &[score, choice] : scored) {
    // count limits the choices returned; a choice skipped as taken or already picked does not use
    // up a place.
    if (static_cast<int>(best.size()) == count)
      break;
    if (std::ranges::find(taken, choice) == taken.end() &&
        std::ranges::find(best, choice) == best.end())
      best.push_back(choice);
  }
  return best;
}

bool IsOwn(const Game &game, int seat, int country) {
  return game.Countries[At(country)].Owner == seat;
}

int OwnNeighbours(const Game &game, int seat, int country) {
  int count = 0;
  for (int n : game.Countries[At(country)].Borders)
    count += n >= 0 && IsOwn(game, seat, n) ? 1 : 0;
  return count;
}

// Armies next to one of the seat's countries that are not the seat's, as the
// seat's ratings (EvaluateMap, made before every choice of a turn) hold them.
int Threat(const Game &game, int country) { return game.Ratings[At(country)].Threat; }

// ---- the claim ----

std::vector<int> ClaimChoices(const Game &game, int seat) {
  std::vector<int> choices;
  // The first unowned country in ClaimOrder, which InitComputerTables sorts by falling ClaimValue,
  // heads the list.
  for (int c : game.ClaimOrder) {
    if (game.Countries[At(c)].Owner == kNobody) {
      choices.push_back(c);
      break;
    }
  }
  std::vector<std::pair<int, int>> scored;
  for (int c = 0; c < kCountries; ++c) {
    const Country &country = game.Countries[At(c)];
    if (country.Owner != kNobody)
      continue;
    const int own = TallyCountries(game, seat, country.Continent);
    const int taken = TallyCountries(game, kNobody, country.Continent);
    const int others = game.Tally->ContinentSize[At(country.Continent)] - own - taken;
    // taken counts the continent's unowned countries, so others are those held by other seats.
    // Example: ClaimValue 50, two own, one other, three own neighbours gives 50 + 24 - 6 + 24 =
    // 92.
    scored.emplace_back(game.Ratings[At(c)].ClaimValue + 12 * own - 6 * others +
                            8 * OwnNeighbours(game, seat, c),
                        c);
  }
  // The alternatives leave out the ClaimOrder pick; with no country unowned both lists stay empty.
  for (int c : BestFew(scored, kAlternatives, choices))
    choices.push_back(c);
  return choices;
}

// ---- placing armies ----

void Place(Context &ctx, int seat, const Allocation &placed) {
  Player &player = ctx.game.Players[seat];
  for (int c = 0; c < kCountries; ++c) {
    if (placed[At(c)] == 0)
      continue;
    PlaceArmies(ctx.game, c, placed[At(c)]);
    player.Pool -= placed[At(c)];
    player.Armies += placed[At(c)];
  }
}

Allocation HardAllocation(const Game &game, int seat) {
  // PlacePool runs on a copy with a silent front end, so only the returned allocation leaves this
  // function.
  Game scratch = game;
  SilentFrontEnd silent;
  Generator unused;
  Context ctx{scratch, silent, unused};
  Allocation placed{};
  PlacePool(ctx, seat, ContinentScores(scratch, seat), placed);
  return placed;
}

// Where the whole pool would do most for an attack: the own country with the
// best single attack after it, as the Hard player scores an attack.
std::vector<int> AttackBases(const Game &game, int seat, int pool, const std::vector<int> &taken) {
  const ContinentTable continents = ContinentScores(game, seat);
  std::vector<std::pair<int, int>> scored;
  for (int c = 0; c < kCountries; ++c) {
    if (!IsOwn(game, seat, c))
      continue;
    // The whole pool is counted as if placed here.
    const int armies = game.Countries[At(c)].Armies + pool;
    int best = -30000;
    for (int n : game.Countries[At(c)].Borders) {
      if (n < 0 || IsOwn(game, seat, n))
        continue;
      const Country &target = game.Countries[At(n)];
      // The continent score counts a quarter, truncated: 3 armies, pool 5, a target of 4 on a
      // continent scoring 40 gives 3 + 5 - 4 + 10 = 14.
      best = std::max(
          best, static_cast<int>(armies - target.Armies + continents[At(target.Continent)] / 4));
    }
    if (best > -30000)
      scored.emplace_back(best, c);
  }
  return BestFew(scored, kAlternatives, taken);
}

// The own country most in danger: the most foreign armies next to it for
// its own.
std::vector<int> MostThreatened(const Game &game, int seat, const std::vector<int> &taken) {
  std::vector<std::pair<int, int>> scored;
  for (int c = 0; c < kCountries; ++c) {
    if (IsOwn(game, seat, c) && Threat(game, c) > 0)
      scored.emplace_back(Threat(game, c) - game.Countries[At(c)].Armies, c);
  }
  return BestFew(scored, 1, taken);
}

std::vector<Allocation> PlacementChoices(const Game &game, int seat) {
  const int pool = game.Players[seat].Pool;
  // The Hard allocation is index 0, the move a stopped search falls back on.
  std::vector<Allocation> choices{HardAllocation(game, seat)};
  int placedByHard = 0;
  for (int armies : choices.front())
    placedByHard += armies;
  // With nowhere the Hard player would place, the pool is kept, as it keeps it.
  if (placedByHard == 0 || pool <= 0)
    return choices;
  std::vector<int> whole = AttackBases(game, seat, pool, {});
  for (int c : MostThreatened(game, seat, whole))
    whole.push_back(c);
  for (int c : whole) {
    Allocation all{};
    all[At(c)] = pool;
    // Each alternative puts the whole pool on one country; one equal to the Hard allocation is not
    // repeated.
    if (std::ranges::find(choices, all) == choices.end())
      choices.push_back(all);
  }
  return choices;
}

// ---- attacks ----

struct AttackChoice {
  int from = -1; // -1: stop attacking
  int target = -1;
  bool byHard = false; // breaks off as the Hard player does

  bool operator==(const AttackChoice &) const = default;
};

// An attack the Expert makes itself goes on while taking the country is at
// least as likely as not.
bool ExpertGoesOn(const Game &game, int from, int target) {
  const Country &source = game.Countries[At(from)];
  const Country &victim = game.Countries[At(target)];
  // A shortcut without odds: the armies that can attack, all but one, are at least twice the
  // defence; 9 against 4 gives 8 >= 8.
  if (source.Armies - 1 >= 2 * victim.Armies)
    return true;
  const BattleOdds odds =
      FightTillDeathOdds(source.Armies, victim.Armies, game.Players[source.Owner].AttackStyle,
                         game.Players[victim.Owner].DefenceStyle);
  // Otherwise the odds of taking the country when fighting to the end decide, an even chance going
  // on.
  return odds.conquest >= 0.5;
}

std::vector<AttackChoice> AttackChoices(const Game &game, int seat) {
  std::vector<AttackChoice> choices;
  const ContinentTable continents = ContinentScores(game, seat);
  if (const std::optional<HardAttack> hard = ChooseHardAttack(game, continents))
    choices.push_back({hard->from, hard->target, true});
  choices.push_back({});
  std::vector<std::pair<int, AttackChoice>> scored;
  for (int from = 0; from < kCountries; ++from) {
    const Country &source = game.Countries[At(from)];
    if (!IsOwn(game, seat, from) || source.Armies < 2)
      continue;
    for (int n : source.Borders) {
      if (n < 0 || IsOwn(game, seat, n) || !ExpertGoesOn(game, from, n))
        continue;
      const Country &target = game.Countries[At(n)];
      // Taking a seat's last countries takes its cards too.
      const int lastStand = TallyCountries(game, target.Owner) <= 2 ? 15 : 0;
      // Example: 8 against 3 on a continent scoring 20, the defender holding two countries, gives
      // 8 - 3 + 5 + 15 = 25.
      scored.emplace_back(source.Armies - target.Armies + continents[At(target.Continent)] / 4 +
                              lastStand,
                          AttackChoice{from, n, false});
    }
  }
  std::vector<AttackChoice> taken = choices;
  // The Hard source and target are also barred as an attack under the Expert's rule, so one fight
  // is not offered twice.
  if (!taken.empty() && taken.front().byHard)
    taken.push_back({taken.front().from, taken.front().target, false});
  for (const AttackChoice &choice : BestFew(scored, kAlternatives, taken))
    choices.push_back(choice);
  return choices;
}

// Exchanges of dice until the target falls (true), the source has one army
// left or the attack's rule breaks it off.
template <class Log> bool FightItOut(Context &ctx, int seat, const AttackChoice &attack, Log log) {
  Game &game = ctx.game;
  const ContinentTable continents = ContinentScores(game, seat);
  // The Hard choice is remade on the present board for the HardAttack that HardRetreats compares
  // against; when it finds none, ExpertGoesOn decides instead.
  const std::optional<HardAttack> hard =
      attack.byHard ? ChooseHardAttack(game, continents) : std::nullopt;
  for (;;) {
    Fight(ctx, attack.from, attack.target, false);
    // A win returns without calling log; the caller reports the conquest.
    if (IsOwn(game, seat, attack.target))
      return true;
    // With one army left the source cannot attack again.
    if (game.Countries[At(attack.from)].Armies == 1) {
      log(AttackEnd::Lost);
      return false;
    }
    const bool breaksOff = hard ? HardRetreats(game, *hard, continents)
                                : !ExpertGoesOn(game, attack.from, attack.target);
    if (breaksOff) {
      log(AttackEnd::Retreated);
      return false;
    }
  }
}

// ---- moving in after a conquest ----

std::vector<int> MoveInChoices(const Game &game, int seat, int from, int to) {
  Game scratch = game;
  // The conquest changed owners, so the copy's ratings are brought up to date before SplitArmies
  // reads Frontier and Threat.
  RefreshRatings(scratch, seat);
  SilentFrontEnd silent;
  Generator unused;
  Context ctx{scratch, silent, unused};
  SplitArmies(ctx, from, to);
  const int spare = game.Countries[At(from)].Armies - 1;
  // The armies SplitArmies moved: a source of 7 gives spare 6, and left with 3 it moved 6 - 2 = 4.
  const int byHard = spare - (scratch.Countries[At(from)].Armies - 1);
  std::vector<int> choices{byHard};
  // Then all, none and half, duplicates dropped: spare 6 and byHard 4 give 4, 6, 0, 3.
  for (int extra : {spare, 0, spare / 2}) {
    if (std::ranges::find(choices, extra) == choices.end())
      choices.push_back(extra);
  }
  return choices;
}

// ---- the free move ----

struct MoveChoice {
  int from = -1; // -1: no free move
  int to = -1;
  int armies = 0;

  bool operator==(const MoveChoice &) const = default;
};

std::vector<MoveChoice> FreeMoveChoices(const Game &game, int seat) {
  std::vector<MoveChoice> choices;
  if (const std::optional<FreeMove> hard = ChooseHardFreeMove(game))
    choices.push_back({hard->from, hard->to, game.Countries[At(hard->from)].Armies - 1});
  choices.push_back({});
  std::vector<std::pair<int, MoveChoice>> scored;
  for (int from = 0; from < kCountries; ++from) {
    const Country &source = game.Countries[At(from)];
    if (!IsOwn(game, seat, from) || source.Armies < 2)
      continue;
    // need is the source's own shortfall, negative when it has armies to spare.
    const int need = Threat(game, from) - source.Armies;
    for (int to : source.Borders) {
      if (to < 0 || !IsOwn(game, seat, to))
        continue;
      // Threat 2 with 6 armies at the source gives need -4; threat 8 with 3 armies at to gives 5 +
      // 4 = 9. Only positive gains are offered.
      const int gain = Threat(game, to) - game.Countries[At(to)].Armies - need;
      if (gain > 0)
        scored.emplace_back(gain, MoveChoice{from, to, source.Armies - 1});
    }
  }
  // The Hard move and the no-move option are excluded.
  for (const MoveChoice &choice : BestFew(scored, kAlternatives, choices))
    choices.push_back(choice);
  return choices;
}

// ---- the moves as the imagined games make them ----

template <class Choice, class Make>
std::vector<ConsideredMove> Considered(const std::vector<Choice> &choices, Make make) {
  std::vector<ConsideredMove> moves;
  moves.reserve(choices.size());
  for (const Choice &choice : choices)
    moves.emplace_back([choice, make](Context &ctx) { return make(ctx, choice); });
  return moves;
}

// The rest of a conquest in an imagined game: the armies move in as the
// Hard player moves them.
void MoveInAsHard(Context &ctx, int seat, const AttackChoice &attack) {
  // SplitArmies reads Frontier and Threat, which the conquest made stale.
  RefreshRatings(ctx.game, seat);
  SplitArmies(ctx, attack.from, attack.target);
}

} // namespace

bool ExpertTradesLate(Context &ctx, int seat, const Decider &decide) {
  Game &game = ctx.game;
  const bool own = game.Players[seat].TradeLate;
  // With more than four cards or no set, the seat's own setting stands without a search.
  if (game.HandSize[At(seat)] > 4 || !HoldsSet(game, seat))
    return own;
  const std::vector<bool> choices{own, !own};
  const auto moves = Considered(choices, [seat](Context &imagined, bool late) {
    Player &player = imagined.game.Players[seat];
    TradeCards(imagined, seat, late);
    // The imagined turn begins with the pool the trade leaves and no conquest yet.
    player.Pool = ArmiesForTurn(imagined.game, seat);
    player.Conquered = false;
    return TurnStage::Prepared;
  });
  return choices[At(decide(game, seat, Question::Trade, moves))];
}

void PlayExpertTurn(Context &ctx, int seat, bool show, const Decider &decide) {
  Game &game = ctx.game;
  Player &player = game.Players[seat];
  if (game.Phase != GamePhase::Main) {
    const std::vector<int> choices = ClaimChoices(game, seat);
    // Empty when no country is unowned; the turn then does nothing.
    if (choices.empty())
      return;
    const auto moves = Considered(choices, [seat](Context &imagined, int country) {
      Claim(imagined, seat, country);
      return TurnStage::Claimed;
    });
    Claim(ctx, seat, choices[At(decide(game, seat, Question::Claim, moves))]);
    return;
  }
  BeginTurnLog(game, seat);
  // PlacementChoices reads the ratings, which must be this seat's.
  EvaluateMap(game, seat);

  const std::vector<Allocation> placements = PlacementChoices(game, seat);
  // A start-army turn replays as a placement that reports Claimed and uses up one start army.
  const bool startArmy = player.StartArmiesLeft > 0;
  const auto placeMoves =
      Considered(placements, [seat, startArmy](Context &imagined, const Allocation &placed) {
        Place(imagined, seat, placed);
        if (!startArmy)
          return TurnStage::Placed;
        imagined.game.Players[seat].StartArmiesLeft -= 1;
        return TurnStage::Claimed;
      });
  const Allocation &placed = placements[At(
      decide(game, seat, startArmy ? Question::StartArmy : Question::Placement, placeMoves))];
  Place(ctx, seat, placed);
  int last = -1;
  // last is the highest-numbered country that received armies, -1 for none.
  for (int c = 0; c < kCountries; ++c)
    last = placed[At(c)] > 0 ? c : last;
  if (EndsStartArmyTurn(ctx, seat, last))
    return;
  ShowAllocation(ctx, seat, placed);

  for (;;) {
    // The last attack changed the board, so ratings are made again before choosing.
    EvaluateMap(game, seat);
    const std::vector<AttackChoice> attacks = AttackChoices(game, seat);
    const auto attackMoves =
        Considered(attacks, [seat](Context &imagined, const AttackChoice &attack) {
          if (attack.from < 0)
            return TurnStage::Attacked;
          // An imagined attack rates its own copy of the board before fighting.
          EvaluateMap(imagined.game, seat);
          if (FightItOut(imagined, seat, attack, [](AttackEnd) {}))
            MoveInAsHard(imagined, seat, attack);
          return TurnStage::Placed;
        });
    const AttackChoice attack = attacks[At(decide(game, seat, Question::Attack, attackMoves))];
    if (attack.from < 0)
      break;
    LogAttackBegins(game, attack.from, attack.target);
    const bool won = FightItOut(ctx, seat, attack, [&game, &attack](AttackEnd end) {
      LogAttackEnds(game, end, attack.from, attack.target);
    });
    // A lost or broken-off attack leads straight to the next choice.
    if (!won)
      continue;
    // MoveInChoices offers counts of further armies to send from the source into the conquered
    // country.
    const std::vector<int> extras = MoveInChoices(game, seat, attack.from, attack.target);
    const auto moveInMoves = Considered(extras, [attack](Context &imagined, int extra) {
      MoveArmies(imagined.game, attack.from, attack.target, extra);
      return TurnStage::Placed;
    });
    const int extra = extras[At(decide(game, seat, Question::MoveIn, moveInMoves))];
    MoveArmies(game, attack.from, attack.target, extra);
    ctx.ui.UpdateCountry(attack.from);
    ctx.ui.UpdateCountry(attack.target);
    ReportConquest(ctx, seat, attack.from, attack.target);
  }
  EndAttacks(ctx, seat);

  // The attacks changed the board, so ratings are remade for the free move's scores.
  EvaluateMap(game, seat);
  const std::vector<MoveChoice> freeMoves = FreeMoveChoices(game, seat);
  const auto freeMoveMoves = Considered(freeMoves, [](Context &imagined, const MoveChoice &move) {
    if (move.from >= 0)
      MakeFreeMove(imagined, move.from, move.to, move.armies);
    return TurnStage::Done;
  });
  const MoveChoice move = freeMoves[At(decide(game, seat, Question::FreeMove, freeMoveMoves))];
  if (move.from >= 0)
    MakeFreeMove(ctx, move.from, move.to, move.armies);
  ShowTurnLog(ctx, seat, show);
}

} // namespace kordanth
