/*
 * Builds the key of what a seat sees and deals the cards it cannot see afresh. KeyBuilder folds
 * each visible value into a running key in order, and the dealing gathers the hidden cards in card
 * order, shuffles them from the given generator and hands them out again.
 */
#include "expert/table_view.h"

#include <algorithm>
#include <vector>

#include "cards/cards.h"

namespace kordanth {

std::uint64_t MixKeys(std::uint64_t a, std::uint64_t b) {
  std::uint64_t z = a + 0x9E3779B97F4A7C15ULL * (b + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

namespace {

class KeyBuilder {
public:
  // Each value is mixed into the running key, so the order of Add calls is part of the key.
  void Add(std::int64_t value) { key_ = MixKeys(key_, static_cast<std::uint64_t>(value)); }
  std::uint64_t Key() const { return key_; }

private:
  std::uint64_t key_ = 0x4B6F7264616E7468ULL;
};

bool IsHiddenFrom(const Game &game, int seat, int card) {
  const CardState state = game.CardStates[At(card)];
  // Traded cards are seen by all and the seat's own hand is seen; everything else, other hands and
  // the pile, is hidden.
  if (state == CardState::Traded)
    return false;
  const auto &own = game.Hands[At(seat)];
  return std::ranges::find(own, card) == own.end();
}

} // namespace

std::uint64_t SeenPositionKey(const Game &game, int seat) {
  KeyBuilder key;
  key.Add(seat);
  for (int c = 0; c < kCountries; ++c) {
    key.Add(game.Countries[At(c)].Owner);
    key.Add(game.Countries[At(c)].Armies);
  }
  for (int s = 0; s < kSeats; ++s) {
    const Player &player = game.Players[s];
    key.Add(static_cast<int>(player.PType));
    key.Add(player.Pool);
    key.Add(player.StartArmiesLeft);
    key.Add(player.Conquered ? 1 : 0);
    key.Add(game.HandSize[At(s)]);
    key.Add(game.TurnOrder[At(s)]);
  }
  // The seat's own cards in their slots: the slot order decides which set a
  // trade-in takes.
  for (int card : game.Hands[At(seat)])
    key.Add(card);
  // Only whether a card is traded enters the key, not where an untraded one lies.
  for (int card = 0; card < kCards; ++card)
    key.Add(game.CardStates[At(card)] == CardState::Traded ? 1 : 0);
  key.Add(static_cast<int>(game.Phase));
  key.Add(game.Round);
  key.Add(game.TradeInCount);
  key.Add(game.DrawCount);
  key.Add(game.FortifyAtStart ? 1 : 0);
  key.Add(game.Loop.Position);
  return key.Key();
}

void ImagineHiddenCards(Game &game, int seat, Generator &gen) {
  // The hidden cards in card order, so that where they were before leaves
  // no trace.
  std::vector<int> hidden;
  for (int card = 0; card < kCards; ++card) {
    if (IsHiddenFrom(game, seat, card))
      hidden.push_back(card);
  }
  // Fisher–Yates shuffle: each position i takes a card from positions 0..i.
  for (int i = static_cast<int>(hidden.size()) - 1; i > 0; --i)
    std::swap(hidden[At(i)], hidden[At(RandomBelow(gen, i + 1))]);
  DealHandsAgain(game, seat, hidden);
}

} // namespace kordanth
