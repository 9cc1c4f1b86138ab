#include "computer/evaluation.h"

#include "model/rounding.h"

namespace kordanth {

const std::array<int, kCountries> PlaceOrder{
    31, 37, 19, 2,  3,  41, 12, 11, 36, 9,  25, 15, 30, 27, 38, 40, 39, 1,  0,  20, 21,
    22, 4,  5,  23, 24, 17, 18, 14, 13, 16, 29, 10, 6,  7,  8,  28, 32, 34, 33, 35, 26};

const std::array<int, kCountries> TargetOrder{
    39, 38, 40, 37, 0,  1,  2,  41, 19, 23, 22, 21, 24, 20, 3,  4,  5,  9,  11, 10, 6,
    7,  8,  12, 15, 17, 18, 13, 14, 16, 25, 36, 31, 27, 26, 30, 28, 35, 29, 32, 34, 33};

namespace {

inline std::size_t At(int index) { return static_cast<std::size_t>(index); }

void MoveArmies(Game &game, int from, int to, int count) {
  game.Countries[At(from)].Armies -= count;
  game.Countries[At(to)].Armies += count;
}

} // namespace

void InitComputerTables(Game &game) {
  for (int i = 0; i < kCountries; ++i) {
    game.Ratings[At(TargetOrder[At(i)])].TargetRank = kCountries - i;
    game.Ratings[At(PlaceOrder[At(i)])].PlaceRank = kCountries - i;
  }
  for (CountryRating &rating : game.Ratings) {
    rating.ClaimValue = 2 * rating.PlaceRank + rating.TargetRank;
  }
  // A bubble sort that swaps only on a strictly smaller first value, so that
  // equal values keep ascending country order.
  std::array<int, kCountries> &order = game.ClaimOrder;
  for (int c = 0; c < kCountries; ++c)
    order[At(c)] = c;
  for (int pass = 0; pass < kCountries; ++pass) {
    for (int j = 0; j + 1 < kCountries; ++j) {
      if (game.Ratings[At(order[At(j)])].ClaimValue <
          game.Ratings[At(order[At(j + 1)])].ClaimValue) {
        std::swap(order[At(j)], order[At(j + 1)]);
      }
    }
  }
}

void EvaluateMap(Game &game, int seat) {
  for (CountryRating &rating : game.Ratings) {
    rating.AttackFrom = -1;
    rating.AttackArmies = 0;
  }
  for (int c = 0; c < kCountries; ++c)
    EvaluateCountry(game, seat, c);
}

void EvaluateCountry(Game &game, int seat, int country) {
  const Country &here = game.Countries[At(country)];
  CountryRating &rating = game.Ratings[At(country)];
  if (here.Owner != seat) {
    rating.Own = false;
    return;
  }
  rating.Own = true;
  rating.Frontier = false;
  rating.Threat = 0;
  for (int n : here.Borders) {
    if (n < 0 || game.Countries[At(n)].Owner == seat)
      continue;
    rating.Frontier = true;
    rating.Threat += game.Countries[At(n)].Armies;
    // Only a strictly larger force replaces the holder, so among equals the
    // lowest-numbered country attacks.
    CountryRating &enemy = game.Ratings[At(n)];
    if (enemy.AttackArmies < here.Armies) {
      enemy.AttackArmies = here.Armies;
      enemy.AttackFrom = country;
    }
  }
}

ContinentCounts CountContinents(const Game &game, int seat) {
  ContinentCounts counts;
  for (int c = 0; c < kCountries; ++c) {
    const Country &country = game.Countries[At(c)];
    counts.own[At(country.Continent)] += country.Owner == seat;
    ++counts.all[At(country.Continent)];
  }
  return counts;
}

ContinentTable ContinentScores(const Game &game, const ContinentCounts &counts) {
  ContinentTable scores{};
  for (int k = 0; k < kContinents; ++k) {
    const int own = counts.own[At(k)];
    const int other = counts.all[At(k)] - own;
    if (own + other == 0)
      continue; // a continent without countries is never scored
    double v = static_cast<double>(own) / (own + other) * 20 * game.Continents[At(k)].Bonus;
    if (other < 3)
      v = v + (3 - other) * 20;
    scores[At(k)] = v;
  }
  return scores;
}

ContinentTable ContinentScores(const Game &game, int seat) {
  return ContinentScores(game, CountContinents(game, seat));
}

double ContinentScore(const Game &game, int a, int b) {
  return ContinentScores(game, game.Countries[At(a)].Owner)[At(game.Countries[At(b)].Continent)];
}

int PlacementScore(const Game &game, int position, const ContinentTable &continents) {
  const int c = PlaceOrder[At(position)];
  const int armies = game.Countries[At(c)].Armies;
  const int threat = game.Ratings[At(c)].Threat;
  return CInt(Int((kCountries - position) / 2.0 - (armies - threat) + 0.5) +
              continents[At(game.Countries[At(c)].Continent)]);
}

int PlacementScore(const Game &game, int position) {
  const int c = PlaceOrder[At(position)];
  return PlacementScore(game, position, ContinentScores(game, game.Countries[At(c)].Owner));
}

int AttackScore(const Game &game, int from, int position, const ContinentTable &continents) {
  const int t = TargetOrder[At(position)];
  const Country &source = game.Countries[At(from)];
  const Country &target = game.Countries[At(t)];
  int score = CInt(Int(source.Armies - target.Armies + (kCountries - position) / 2.0 + 0.5) +
                   continents[At(target.Continent)]);
  if (game.Players[source.Owner].PType == PlayerType::Hard) {
    const PlayerType defender = game.Players[target.Owner].PType;
    if (defender == PlayerType::Human)
      score += 10;
    if (defender == PlayerType::Dummy)
      score -= 20;
  }
  return score;
}

int AttackScore(const Game &game, int from, int position) {
  return AttackScore(game, from, position, ContinentScores(game, game.Countries[At(from)].Owner));
}

int MoveScore(const Game &game, int to) {
  const CountryRating &rating = game.Ratings[At(to)];
  const int frontier = rating.Frontier ? 40 : 0;
  return CInt(Int(frontier + rating.TargetRank / 3.0 + 0.5));
}

int DefenceScore(const Game &game, int country) {
  const CountryRating &rating = game.Ratings[At(country)];
  return Int(game.Countries[At(country)].Armies - rating.Threat + rating.PlaceRank / 3.0 + 0.5);
}

namespace {

// The seat the ratings were made for: the owner of the countries marked Own.
int EvaluatedSeat(const Game &game) {
  for (int c = 0; c < kCountries; ++c) {
    if (game.Ratings[At(c)].Own)
      return game.Countries[At(c)].Owner;
  }
  return kNobody;
}

} // namespace

PlacementChoice::PlacementChoice(const Game &game)
    : PlacementChoice(game, ContinentScores(game, EvaluatedSeat(game))) {}

PlacementChoice::PlacementChoice(const Game &game, const ContinentTable &continents)
    : continents_(continents) {
  for (int i = 0; i < kCountries; ++i) {
    const CountryRating &rating = game.Ratings[At(PlaceOrder[At(i)])];
    if (!rating.Own || !rating.Frontier)
      continue;
    positions_[At(count_)] = i;
    scores_[At(count_)] = PlacementScore(game, i, continents_);
    ++count_;
  }
  Choose();
}

int PlacementChoice::Next() const {
  return choice_ < 0 ? -1 : PlaceOrder[At(positions_[At(choice_)])];
}

void PlacementChoice::Placed(const Game &game) {
  scores_[At(choice_)] = PlacementScore(game, positions_[At(choice_)], continents_);
  Choose();
}

// The first candidate in PlaceOrder with the highest score.
void PlacementChoice::Choose() {
  int best = -30000;
  choice_ = -1;
  for (int k = 0; k < count_; ++k) {
    if (scores_[At(k)] > best) {
      best = scores_[At(k)];
      choice_ = k;
    }
  }
}

int ChoosePlacement(const Game &game) { return PlacementChoice(game).Next(); }

void SplitArmies(Context &ctx, int from, int to) {
  Game &game = ctx.game;
  const bool fromFrontier = game.Ratings[At(from)].Frontier;
  const bool toFrontier = game.Ratings[At(to)].Frontier;
  const int spare = game.Countries[At(from)].Armies - 1;
  if (toFrontier && fromFrontier) {
    while (DefenceScore(game, from) >= DefenceScore(game, to) &&
           game.Countries[At(from)].Armies > 1) {
      MoveArmies(game, from, to, 1);
    }
  } else if (!fromFrontier) {
    // Armies behind the lines serve better in the conquered country, whether
    // or not it faces an enemy.
    MoveArmies(game, from, to, spare);
  }
  ctx.ui.UpdateCountry(from);
  ctx.ui.UpdateCountry(to);
}

} // namespace kordanth
