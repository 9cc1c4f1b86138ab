// The 44 cards: draw pile, hands, discards, and the trade-in of sets for armies.
#pragma once

#include <array>
#include <span>
#include <string>

#include "model/front_end.h"

namespace kordanth {

// The operations below, and no other code, write the deck, the hands and the
// cards' states (model/owned.h).
class CardsKey {
  CardsKey() = default;
  friend void InitCardTable(Game &game);
  friend void InitCards(Game &game);
  friend void DrawCard(Context &ctx, int seat);
  friend void Reshuffle(Context &ctx);
  friend void DiscardCard(Game &game, int seat, int slot);
  friend int TradeIn(Context &ctx, int seat);
  friend void GiveCard(Game &game, int seat, int card);
  friend void PutHand(Game &game, int seat, int size, const std::array<int, kHandSlots> &slots);
  friend void PutCardState(Game &game, int card, CardState state);
  friend void DealHandsAgain(Game &game, int kept, std::span<const int> cards);
};

// The constant card table and type names; InitCards builds them too, then
// puts every card back in the pile and empties the hands.
void InitCardTable(Game &game);
void InitCards(Game &game);
void DrawCard(Context &ctx, int seat);
void Reshuffle(Context &ctx);
std::string CardText(const Game &game, const Card &card);
std::string HandText(const Game &game, int seat);
void DiscardCard(Game &game, int seat, int slot);
int TradeInArmies(int tradeInCount, bool owns);
int TradeIn(Context &ctx, int seat);
// Whether three of the seat's cards make a set it could trade in.
bool HoldsSet(const Game &game, int seat);
void TradeCards(Context &ctx, int seat, bool tradeLate);

// Sets a position up: puts the card in the seat's hand after the cards it
// holds.
void GiveCard(Game &game, int seat, int card);
// A hand and a card's state as a saved game holds them, put unchecked: the
// saved game's checks follow.
void PutHand(Game &game, int seat, int size, const std::array<int, kHandSlots> &slots);
void PutCardState(Game &game, int card, CardState state);
// Puts the cards in the pile, then deals them in order into the hands of
// every seat but kept, each filled to the size it has; a slot left over is
// emptied.
void DealHandsAgain(Game &game, int kept, std::span<const int> cards);

} // namespace kordanth
