/*
 * Keeps the deck: the card table, each seat's hand slots and hand size, and every card's state (in
 * the pile, in a hand, or traded). Only the functions CardsKey names as friends can make the key
 * that writes these. DrawCard takes a random card from the pile into the first empty slot, and
 * DrawCount triggers Reshuffle, which puts traded cards back in the pile. TradeCards trades the
 * first set it finds for armies until the hand is small enough, then moves the remaining cards
 * down to close the gaps. GiveCard, PutHand, PutCardState and DealHandsAgain put in place
 * positions set up by hand or read from saved games.
 */
#include "cards/cards.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/checks.h"
#include "model/growth_bounds.h"
#include "model/number_text.h"
#include "model/step_report.h"
#include "model/text_catalogue.h"

namespace kordanth {

namespace {

// The slot must hold a card, since its value indexes the card table.
const Card &CardInSlot(const Game &game, int seat, int slot) {
  return game.Cards[At(game.Hands[At(seat)][At(slot)])];
}

// A set is three of one type, three all different, or any three that include a wild; two of one
// type and a wild make a set.
bool IsSet(CardType a, CardType b, CardType c) {
  bool allSame = a == b && b == c;
  bool allDifferent = a != b && b != c && a != c;
  bool anyWild = a == CardType::Wild || b == CardType::Wild || c == CardType::Wild;
  return allSame || allDifferent || anyWild;
}

// The hand slots of a set's three cards, with a < b < c.
struct Slots {
  int a, b, c;
};

// The first set in slot order, or nothing.
std::optional<Slots> FindSet(const Game &game, int seat) {
  // Tries slot triples in order, lowest a first, then b, then c, and returns the first that is a
  // set. This relies on held cards filling slots from 0, which CloseUp and GiveCard keep. A size
  // under 3 leaves the loops empty.
  int size = game.HandSize[At(seat)];
  for (int a = 0; a <= size - 3; ++a) {
    for (int b = a + 1; b <= size - 2; ++b) {
      for (int c = b + 1; c <= size - 1; ++c) {
        if (IsSet(CardInSlot(game, seat, a).Type, CardInSlot(game, seat, b).Type,
                  CardInSlot(game, seat, c).Type)) {
          return Slots{a, b, c};
        }
      }
    }
  }
  return std::nullopt;
}

// Wild cards show the entries 42 and 43, which nobody owns.
bool OwnsAShownCountry(const Game &game, int seat, const Slots &set) {
  // True when at least one of the three cards shows a country the seat owns, which adds 2 armies
  // to the trade-in.
  return std::ranges::any_of(std::array{set.a, set.b, set.c}, [&](int slot) {
    return game.Countries[At(CardInSlot(game, seat, slot).Country)].Owner == seat;
  });
}

void ShowTradeIn(Context &ctx, int seat, const Slots &set, int armies) {
  const Game &game = ctx.game;
  // Players see seats numbered from 1.
  const std::string seatName = SignedText(seat + 1) + game.Players[seat].Symbol;
  const std::string text = Say(Text::TradeIn, seatName, PlainText(game.TradeInCount),
                               CardText(game, CardInSlot(game, seat, set.a)),
                               CardText(game, CardInSlot(game, seat, set.b)),
                               CardText(game, CardInSlot(game, seat, set.c)), SignedText(armies));
  ctx.ui.Tell(text, Say(Text::TradeInCaption, kAppTitle, seatName), Buttons::Ok, Icon::None, {});
}

// The cards left after a trade-in move down, in order, to fill the hand from slot 0.
void CloseUp(std::array<int, kHandSlots> &hand) {
  // stable_partition keeps the held cards in order ahead of the gaps. Slots holding 5, a gap, 9, a
  // gap and 2 become 5, 9, 2, followed by empty slots.
  auto end = std::stable_partition(hand.begin(), hand.end(), [](int card) { return card >= 0; });
  std::fill(end, hand.end(), kNoCard);
}

} // namespace

void InitCardTable(Game &game) {
  auto &cards = game.Cards.Write(CardsKey{});
  for (int k = 0; k < kCards; ++k) {
    // Card k's type is k / 14, so each run of 14 cards shares a type, and its country entry is k
    // itself; card 30 has type 2 and country 30.
    cards[At(k)] = {static_cast<CardType>(k / 14), k};
  }
}

void InitCards(Game &game) {
  const CardsKey key;
  InitCardTable(game);
  game.CardStates.Write(key).fill(CardState::InPile);
  game.DrawCount = 0;
  game.TradeInCount = 0;
  game.Hands.Write(key) = EmptyHands();
  game.HandSize.Write(key).fill(0);
}

void DrawCard(Context &ctx, int seat) {
  Game &game = ctx.game;
  int card = 0;
  do {
    // Draws again until a card still in the pile comes up, so at least one card must be InPile or
    // the loop never ends.
    card = RandomBelow(ctx.gen, kCards);
  } while (game.CardStates[At(card)] != CardState::InPile);

  const CardsKey key;
  auto &hand = game.Hands.Write(key)[At(seat)];
  auto slot = std::ranges::find(hand, kNoCard);
  // Hands hold at most five cards; only a damaged saved game could fill all
  // twelve slots, and then the card stays in the pile.
  if (slot == hand.end())
    return;
  *slot = card;
  game.HandSize.Write(key)[At(seat)] += 1;
  game.CardStates.Write(key)[At(card)] = CardState::InHand;

  // A draw counts only once the card is placed. When the count reaches kCards, Reshuffle runs.
  game.DrawCount += 1;
  if (game.DrawCount == kCards)
    Reshuffle(ctx);
}

void Reshuffle(Context &ctx) {
  Game &game = ctx.game;
  if (game.HumanAlive) {
    ctx.ui.Tell(Say(Text::Reshuffling), kAppTitle, Buttons::Ok, Icon::Exclamation, {});
  }
  // Only traded cards go back to the pile; cards held in hands stay out of it.
  for (CardState &state : game.CardStates.Write(CardsKey{})) {
    if (state == CardState::Traded)
      state = CardState::InPile;
  }
  // The count restarts at the number of cards held. With 9 cards in hands, the next reshuffle
  // comes after kCards - 9 more draws, the draws that empty the pile.
  game.DrawCount = static_cast<int>(std::ranges::count(game.CardStates, CardState::InHand));
}

std::string CardText(const Game &game, const Card &card) {
  const NamedText type = kCardTypeNames[At(static_cast<int>(card.Type))];
  // A wild card shows only its type name; every other card also names its country.
  if (card.Type == CardType::Wild)
    return Say(type);
  return Say(Text::CardOfCountry, Say(type), game.Countries[At(card.Country)].Name);
}

std::string HandText(const Game &game, int seat) {
  std::string text;
  for (int card : game.Hands[At(seat)]) {
    if (card < 0)
      continue;
    // Each line is the card number counted from 1, filled to two digits (card 6 gives "07"), a
    // space and the card text, ending in a carriage return.
    text += ZeroFilled(card + 1, 2) + " " + CardText(game, game.Cards[At(card)]) + "\r";
  }
  return text;
}

void DiscardCard(Game &game, int seat, int slot) {
  const CardsKey key;
  int &card = game.Hands.Write(key)[At(seat)][At(slot)];
  // The slot must hold a card; the gap it leaves stays until CloseUp.
  game.HandSize.Write(key)[At(seat)] -= 1;
  game.CardStates.Write(key)[At(card)] = CardState::Traded;
  card = kNoCard;
}

int TradeInArmies(int tradeInCount, bool owns) {
  int n = tradeInCount;
  // Counts 1 to 5 give 4, 6, 8, 10 and 12 armies, count 6 gives 15, and from count 7 the value
  // rises by 5 each time (20, 25, ...). Owning a shown country adds 2.
  int armies = n <= 5 ? 2 * n + 2 : n == 6 ? 15 : 5 * (n - 3);
  return owns ? armies + 2 : armies;
}

bool HoldsSet(const Game &game, int seat) {
  // Three cards are needed for any set, so smaller hands skip the search.
  return game.HandSize[At(seat)] >= 3 && FindSet(game, seat).has_value();
}

int TradeIn(Context &ctx, int seat) {
  Game &game = ctx.game;
  if (game.HandSize[At(seat)] < 3)
    return 0;
  std::optional<Slots> set = FindSet(game, seat);
  if (!set)
    return 0;

  bool owns = OwnsAShownCountry(game, seat, *set);
  // The trade is priced with the count after CountedUp, so the first trade-in uses count 1.
  game.TradeInCount = CountedUp(game.TradeInCount, kMostTradeIns);
  int armies = TradeInArmies(game.TradeInCount, owns);
  ReportStep(ctx, StepKind::Trade, seat, -1, -1, armies);
  if (game.HumanAlive)
    ShowTradeIn(ctx, seat, *set, armies);
  // All three slots are discarded before CloseUp moves any card, so a, b and c still point at the
  // set's cards.
  DiscardCard(game, seat, set->a);
  DiscardCard(game, seat, set->b);
  DiscardCard(game, seat, set->c);
  CloseUp(game.Hands.Write(CardsKey{})[At(seat)]);
  return armies;
}

void TradeCards(Context &ctx, int seat, bool tradeLate) {
  // A reference, so the loop test sees the hand shrink after each trade.
  const int &handSize = ctx.game.HandSize[At(seat)];
  // With tradeLate, a hand of at most 4 cards is left alone; otherwise at least one trade is
  // tried.
  if (tradeLate && handSize <= 4)
    return;
  int armies = 0;
  do {
    armies = TradeIn(ctx, seat);
    Player &player = ctx.game.Players[seat];
    if (armies > 0)
      player.Pool = BoundedPool(player, player.Pool + armies);
    // Five cards always hold a set; stopping on a trade that found none keeps
    // a damaged hand from looping for ever.
  } while (armies > 0 && handSize >= 5);
}

void GiveCard(Game &game, int seat, int card) {
  const CardsKey key;
  int &size = game.HandSize.Write(key)[At(seat)];
  // The card goes into slot HandSize, so the hand must have no gaps below it.
  KORDANTH_EXPECT(size < kHandSlots);
  game.Hands.Write(key)[At(seat)][At(size)] = card;
  size += 1;
  game.CardStates.Write(key)[At(card)] = CardState::InHand;
}

void PutHand(Game &game, int seat, int size, const std::array<int, kHandSlots> &slots) {
  const CardsKey key;
  // No check here; a size that does not match the slots is left for the saved game's checks.
  game.HandSize.Write(key)[At(seat)] = size;
  game.Hands.Write(key)[At(seat)] = slots;
}

void PutCardState(Game &game, int card, CardState state) {
  game.CardStates.Write(CardsKey{})[At(card)] = state;
}

void DealHandsAgain(Game &game, int kept, std::span<const int> cards) {
  const CardsKey key;
  auto &states = game.CardStates.Write(key);
  for (int card : cards)
    states[At(card)] = CardState::InPile;
  // next runs through cards over all seats in seat order; once the cards run out, the remaining
  // slots are emptied, and any cards not dealt stay InPile.
  std::size_t next = 0;
  for (int s = 0; s < kSeats; ++s) {
    if (s == kept)
      continue;
    auto &hand = game.Hands.Write(key)[At(s)];
    for (int slot = 0; slot < kHandSlots; ++slot) {
      if (slot < game.HandSize[At(s)] && next < cards.size()) {
        hand[At(slot)] = cards[next++];
        states[At(hand[At(slot)])] = CardState::InHand;
      } else {
        hand[At(slot)] = kNoCard;
      }
    }
  }
}

} // namespace kordanth
