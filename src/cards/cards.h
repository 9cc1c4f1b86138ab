// The 44 cards: draw pile, hands, discards, and the trade-in of sets for armies.
#pragma once

#include <string>

#include "model/front_end.h"

namespace kordanth {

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

} // namespace kordanth
