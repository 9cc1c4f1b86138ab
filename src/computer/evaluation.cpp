#include "computer/evaluation.h"

#include <bit>

#include "model/board.h"
#include "model/checks.h"
#include "model/rounding.h"

namespace kordanth {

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

namespace {

constexpr std::array<int, kCountries> InverseOf(const std::array<int, kCountries> &order) {
  std::array<int, kCountries> position{};
  for (int i = 0; i < kCountries; ++i)
    position[At(order[At(i)])] = i;
  return position;
}

std::uint64_t Bit(int country) { return std::uint64_t{1} << country; }

// Int((42 - position) / 2 + 0.5) for a place 0..41 in a priority list, in
// whole numbers: the half is exact, and adding it rounds an odd count up.
constexpr int OrderBonus(int position) { return (kCountries + 1 - position) / 2; }

} // namespace

int TargetPosition(int country) {
  static constexpr std::array<int, kCountries> kPositions = InverseOf(TargetOrder);
  return kPositions[At(country)];
}

namespace {

constexpr std::uint64_t kMapCountries = (std::uint64_t{1} << kCountries) - 1;

// Frontier and Threat of one of the seat's countries; onEnemy sees each
// foreign neighbour on the way.
template <class OnEnemy>
void RateOwnCountry(Game &game, std::uint64_t own, int country, OnEnemy onEnemy) {
  const Country &here = game.Countries[At(country)];
  CountryRating &rating = game.Ratings[At(country)];
  bool frontier = false;
  int threat = 0;
  for (int n : here.Borders) {
    if (n < 0)
      continue;
    // Worked out without a branch: which neighbours are enemies is anybody's
    // guess.
    const bool enemy = ((own >> n) & 1) == 0;
    frontier |= enemy;
    threat += enemy ? game.Countries[At(n)].Armies : 0;
    if (enemy)
      onEnemy(n);
  }
  rating.Own = true;
  rating.Frontier = frontier;
  rating.Threat = threat;
  rating.AttackFrom = -1;
  rating.AttackArmies = 0;
  game.Attackable &= ~Bit(country);
}

// Where the seat would attack the country from: its strongest country that
// borders it, the lowest-numbered among equals, none without armies.
void RateForeignCountry(Game &game, std::uint64_t own, int country) {
  CountryRating &rating = game.Ratings[At(country)];
  rating.Own = false;
  rating.AttackFrom = -1;
  rating.AttackArmies = 0;
  for (std::uint64_t from = game.Tally->BorderedBy[At(country)] & own; from != 0;
       from &= from - 1) {
    const int source = std::countr_zero(from);
    const int armies = game.Countries[At(source)].Armies;
    if (rating.AttackArmies < armies) {
      rating.AttackArmies = armies;
      rating.AttackFrom = source;
    }
  }
  if (rating.AttackFrom >= 0)
    game.Attackable |= Bit(country);
  else
    game.Attackable &= ~Bit(country);
}

} // namespace

void EvaluateMap(Game &game, int seat) {
  // Every rating back to no seat's: only those the last rating set.
  for (std::uint64_t left = game.RatedOwn; left != 0; left &= left - 1)
    game.Ratings[At(std::countr_zero(left))].Own = false;
  for (std::uint64_t left = game.Attackable; left != 0; left &= left - 1) {
    CountryRating &rating = game.Ratings[At(std::countr_zero(left))];
    rating.AttackFrom = -1;
    rating.AttackArmies = 0;
  }
  game.Attackable = 0;
  const std::uint64_t own = OwnedCountries(game, seat);
  game.RatedOwn = own;
  // Each foreign neighbour is attacked from the seat's strongest country
  // next to it; the seat's countries go in ascending order, and only a
  // strictly larger force replaces the holder, so among equals the
  // lowest-numbered one attacks.
  for (std::uint64_t left = own; left != 0; left &= left - 1) {
    const int country = std::countr_zero(left);
    const int armies = game.Countries[At(country)].Armies;
    RateOwnCountry(game, own, country, [&game, country, armies](int n) {
      CountryRating &target = game.Ratings[At(n)];
      if (target.AttackArmies < armies) {
        target.AttackArmies = armies;
        target.AttackFrom = country;
        game.Attackable |= Bit(n);
      }
    });
  }
  ClearChangedCountries(game);
}

void RefreshRatings(Game &game, int seat) {
  // An own country's rating depends on its owner and on the owners of the
  // countries it borders and the armies of the foreign ones; a foreign
  // country's on its owner and on the owners of the countries that border it
  // and the armies of the seat's ones.
  const std::uint64_t own = OwnedCountries(game, seat);
  const std::uint64_t owners = game.Tally->ChangedOwners & kMapCountries;
  const std::uint64_t armies = game.Tally->ChangedArmies & kMapCountries;
  std::uint64_t ownStale = owners;
  for (std::uint64_t left = owners | (armies & ~own); left != 0; left &= left - 1)
    ownStale |= game.Tally->BorderedBy[At(std::countr_zero(left))];
  std::uint64_t foreignStale = owners;
  for (std::uint64_t left = (owners & (own | game.RatedOwn)) | (armies & own); left != 0;
       left &= left - 1) {
    for (int n : game.Countries[At(std::countr_zero(left))].Borders) {
      if (n >= 0)
        foreignStale |= Bit(n);
    }
  }
  for (std::uint64_t left = ownStale & own; left != 0; left &= left - 1)
    RateOwnCountry(game, own, std::countr_zero(left), [](int) {});
  for (std::uint64_t left = foreignStale & ~own & kMapCountries; left != 0; left &= left - 1)
    RateForeignCountry(game, own, std::countr_zero(left));
  game.RatedOwn = own;
  ClearChangedCountries(game);
#ifdef KORDANTH_CHECKS
  const auto refreshed = game.Ratings;
  const std::uint64_t attackable = game.Attackable;
  EvaluateMap(game, seat);
  KORDANTH_EXPECT(refreshed == game.Ratings && attackable == game.Attackable);
#endif
}

ContinentTable ContinentScores(const Game &game, int seat) {
  ContinentTable scores{};
  for (int k = 0; k < kContinents; ++k) {
    const int own = TallyCountries(game, seat, k);
    const int other = game.Tally->ContinentSize[At(k)] - own;
    if (own + other == 0)
      continue; // a continent without countries is never scored
    double v = static_cast<double>(own) / (own + other) * 20 * game.Continents[At(k)].Bonus;
    if (other < 3)
      v = v + (3 - other) * 20;
    scores[At(k)] = v;
  }
  return scores;
}

double ContinentScore(const Game &game, int a, int b) {
  return ContinentScores(game, game.Countries[At(a)].Owner)[At(game.Countries[At(b)].Continent)];
}

int PlacementScore(const Game &game, int position, const ContinentTable &continents) {
  const int c = PlaceOrder[At(position)];
  const int armies = game.Countries[At(c)].Armies;
  const int threat = game.Ratings[At(c)].Threat;
  return CInt(OrderBonus(position) - (armies - threat) +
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
  int score =
      CInt(source.Armies - target.Armies + OrderBonus(position) + continents[At(target.Continent)]);
  if (PlaysAsHard(game.Players[source.Owner].PType)) {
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

namespace {

// Int(rank / 3 + 0.5) for a rank >= 0, in whole numbers: a third is never
// within rounding of a half, so the sum lands on the same side of every
// whole number.
constexpr int ThirdRounded(int rank) { return (rank + 1) / 3; }

} // namespace

int MoveScore(const Game &game, int to) {
  const CountryRating &rating = game.Ratings[At(to)];
  const int frontier = rating.Frontier ? 40 : 0;
  return frontier + ThirdRounded(rating.TargetRank);
}

int DefenceScore(const Game &game, int country) {
  const CountryRating &rating = game.Ratings[At(country)];
  return game.Countries[At(country)].Armies - rating.Threat + ThirdRounded(rating.PlaceRank);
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
