// The board and the cards keep their invariants (the tally matches the map,
// a card is in one hand or in the pile) only because their operations are
// the only writers. This file does not build if a write from anywhere else
// compiles: each concept spells one way of writing, and must not hold. The
// reads beside them must hold, so that a write is refused by the guard and
// not because the member is gone.
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "cards/cards.h"
#include "model/board.h"
#include "model/game_state.h"

namespace kordanth {
namespace {

template <class G>
concept SetsOwner = requires(G g) {
  g.Countries[0].Owner = 1;
};
template <class G>
concept AddsToOwner = requires(G g) {
  g.Countries[0].Owner += 1;
};
template <class G>
concept CopiesOwner = requires(G g) {
  g.Countries[0].Owner = g.Countries[1].Owner;
};
template <class G>
concept SetsArmies = requires(G g) {
  g.Countries[0].Armies = 1;
};
template <class G>
concept AddsToArmies = requires(G g) {
  g.Countries[0].Armies += 1;
};
template <class G>
concept CountsUpArmies = requires(G g) {
  ++g.Countries[0].Armies;
};
template <class G>
concept ForgesBoardKey = requires(G g) {
  g.Countries[0].Armies.Write({});
};
template <class G>
concept SetsTally = requires(G g) {
  g.Tally = BoardTally{};
};
template <class G>
concept SetsTallyPart = requires(G g) {
  g.Tally.ChangedOwners = 0;
};
template <class G>
concept SetsCard = requires(G g) {
  g.Cards[0] = Card{};
};
template <class G>
concept SetsCardState = requires(G g) {
  g.CardStates[0] = CardState::InHand;
};
template <class G>
concept SetsHandSlot = requires(G g) {
  g.Hands[0][0] = 1;
};
template <class G>
concept SetsHands = requires(G g) {
  g.Hands = EmptyHands();
};
template <class G>
concept SetsHandSize = requires(G g) {
  g.HandSize[0] = 1;
};
template <class G>
concept CountsUpHandSize = requires(G g) {
  g.HandSize[0]++;
};
template <class G>
concept ForgesCardsKey = requires(G g) {
  g.HandSize.Write({});
};

static_assert(!SetsOwner<Game> && !AddsToOwner<Game> && !CopiesOwner<Game>);
static_assert(!SetsArmies<Game> && !AddsToArmies<Game> && !CountsUpArmies<Game>);
static_assert(!ForgesBoardKey<Game> && !std::is_default_constructible_v<BoardKey>);
static_assert(!SetsTally<Game> && !SetsTallyPart<Game>);
static_assert(!SetsCard<Game> && !SetsCardState<Game>);
static_assert(!SetsHandSlot<Game> && !SetsHands<Game>);
static_assert(!SetsHandSize<Game> && !CountsUpHandSize<Game>);
static_assert(!ForgesCardsKey<Game> && !std::is_default_constructible_v<CardsKey>);
// A country with an owner cannot be made outside the board operations either.
static_assert(
    !std::is_constructible_v<Country, std::string, int, std::array<int, kBorderSlots>, int, int>);

template <class G>
concept ReadsBoard = requires(const G g) {
  { g.Countries[0].Owner + g.Countries[0].Armies } -> std::same_as<int>;
  { g.Tally->ChangedOwners } -> std::convertible_to<std::uint64_t>;
};
template <class G>
concept ReadsCards = requires(const G g) {
  { g.Cards[0].Type } -> std::convertible_to<CardType>;
  { g.CardStates[0] == CardState::InHand } -> std::same_as<bool>;
  { g.Hands[0][0] + g.HandSize[0] } -> std::same_as<int>;
  g.Hands.begin();
};
static_assert(ReadsBoard<Game> && ReadsCards<Game>);
// Whole values still copy: a game is saved, replayed and imagined as a copy.
static_assert(std::is_copy_assignable_v<Game> && std::is_copy_assignable_v<Country>);

} // namespace
} // namespace kordanth
