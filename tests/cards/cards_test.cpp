/*
 * Tests the card rules: building the card table, the armies a trade-in is worth, which set of
 * three is traded, drawing with reshuffling, and the hand text. Each test builds a Table, which
 * joins a small board, a recording front end and a generator seeded with 1 into one context. The
 * test deals cards with Deal, calls the card functions, and reads the results back from the game
 * and from the recorded messages. ExpectConsistent is the shared check that the hands, the card
 * states and DrawCount still agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cards/cards.h"
#include "support/recording_front_end.h"
#include "support/small_board.h"

namespace kordanth {
namespace {

using testing::Give;
using testing::RecordingFrontEnd;
using testing::SmallBoard;

// Cards by type: Infantry 0..13, Cavalry 14..27, Artillery 28..41, Wild 42 and 43.
constexpr int I0 = 0, I1 = 1, I2 = 2, I3 = 3, C0 = 14, C1 = 15, C2 = 16, A0 = 28, W0 = 42;

// Fixture for one test; ctx holds game, ui and gen, so it is declared after them.
struct Table {
  Game game = SmallBoard();
  RecordingFrontEnd ui;
  Generator gen{1};
  Context ctx{game, ui, gen};

  // Every test starts with the card table built and every hand empty.
  Table() { InitCards(game); }

  void Deal(int seat, std::vector<int> cards) {
    for (int card : cards) {
      GiveCard(game, seat, card);
      // Dealt cards count as drawn, so ExpectConsistent's DrawCount check holds after dealing.
      ++game.DrawCount;
    }
  }

  std::vector<int> Hand(int seat) const {
    const auto &hand = game.Hands[static_cast<std::size_t>(seat)];
    // Only the first HandSize slots are returned; unused slots hold a negative value.
    return {hand.begin(), hand.begin() + game.HandSize[static_cast<std::size_t>(seat)]};
  }

  // Every card is in exactly the state its place says, hands have no gaps,
  // and DrawCount counts the cards out of the pile.
  void ExpectConsistent() const {
    std::vector<int> holders(kCards, -1);
    for (int seat = 0; seat < kSeats; ++seat) {
      const auto &hand = game.Hands[static_cast<std::size_t>(seat)];
      int size = game.HandSize[static_cast<std::size_t>(seat)];
      for (int slot = 0; slot < kHandSlots; ++slot) {
        int card = hand[static_cast<std::size_t>(slot)];
        // A slot holds a card exactly when it lies below the hand size, so a gap or a card past
        // the size fails here.
        ASSERT_EQ(card >= 0, slot < size) << "seat " << seat << " slot " << slot;
        if (card >= 0)
          holders[static_cast<std::size_t>(card)] = seat;
      }
    }
    int outOfPile = 0;
    for (int card = 0; card < kCards; ++card) {
      CardState state = game.CardStates[static_cast<std::size_t>(card)];
      EXPECT_EQ(state == CardState::InHand, holders[static_cast<std::size_t>(card)] >= 0) << card;
      if (state != CardState::InPile)
        ++outOfPile;
    }
    // Cards that are held or traded are both out of the pile.
    EXPECT_EQ(game.DrawCount, outOfPile);
  }
};

TEST(Cards, InitCardsBuildsTheTableAndEmptiesEveryHand) {
  Table t;
  GiveCard(t.game, 3, 7);
  GiveCard(t.game, 3, 8);
  t.game.TradeInCount = 5;
  // The dealt cards and the raised TradeInCount show that InitCards resets an existing game, not
  // only a fresh one.
  InitCards(t.game);
  const std::pair<int, CardType> types[] = {{0, CardType::Infantry},   {13, CardType::Infantry},
                                            {14, CardType::Cavalry},   {27, CardType::Cavalry},
                                            {28, CardType::Artillery}, {41, CardType::Artillery},
                                            {42, CardType::Wild},      {43, CardType::Wild}};
  for (auto [card, type] : types) {
    EXPECT_EQ(t.game.Cards[static_cast<std::size_t>(card)].Type, type) << card;
    EXPECT_EQ(t.game.Cards[static_cast<std::size_t>(card)].Country, card);
  }
  EXPECT_EQ(t.game.TradeInCount, 0);
  EXPECT_EQ(t.game.HandSize[3], 0);
  t.ExpectConsistent();
  EXPECT_EQ(t.game.DrawCount, 0);
}

TEST(Cards, TradeInArmiesGrowWithTheGameAndOwningAShownCountryAddsTwo) {
  // Entry n-1 is the value of the n-th trade-in, e.g. the sixth is worth 15, or 17 when a shown
  // country is owned.
  const int armies[] = {4, 6, 8, 10, 12, 15, 20, 25, 30, 35, 40, 45};
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(TradeInArmies(n, false), armies[n - 1]) << n;
    EXPECT_EQ(TradeInArmies(n, true), armies[n - 1] + 2) << n;
  }
}

TEST(Cards, TheFirstSetInSlotOrderIsTradedAndTheRestClosesUp) {
  struct Case {
    std::vector<int> hand;
    std::vector<int> kept; // empty with traded false: nothing changes
    bool traded;
  };
  // The kept cards fit triples tried in ascending slot order: for I0, I1, C0, C1, W0, slots 0,1,2
  // and 0,1,3 fail and 0,1,4 (two infantry and a wild) is the first set.
  const Case cases[] = {
      {{I0, I1}, {}, false},
      {{I0, I1, C0, C1}, {}, false},
      {{I0, I1, C0, C1, A0}, {I1, C1}, true}, // slots 0, 2, 4
      {{I0, I1, C0, C1, W0}, {C0, C1}, true}, // slots 0, 1, 4
      {{C0, I0, I1, C1, I2}, {C0, C1}, true}, // slots 1, 2, 4
      {{I0, I1, I2, C0, C1}, {C0, C1}, true}, // slots 0, 1, 2
      {{C0, C1, C2}, {}, true},
      {{I0, W0, I1}, {}, true},
      {{W0, C0, C1, I0}, {I0}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "hand of " << c.hand.size() << " starting " << c.hand[0]);
    Table t;
    t.Deal(2, c.hand);
    int armies = TradeIn(t.ctx, 2);
    if (c.traded) {
      // A first trade-in with no owned country on the cards is worth 4.
      EXPECT_EQ(armies, 4);
      EXPECT_EQ(t.game.TradeInCount, 1);
      EXPECT_EQ(t.Hand(2), c.kept);
    } else {
      EXPECT_EQ(armies, 0);
      EXPECT_EQ(t.game.TradeInCount, 0);
      EXPECT_EQ(t.Hand(2), c.hand);
    }
    t.ExpectConsistent();
  }
}

TEST(Cards, OwningAShownCountryAddsTwoOnceAndWildCardsShowNoOwnedCountry) {
  struct Case {
    std::vector<int> hand;
    std::vector<int> owned;
    int armies;
  };
  const Case cases[] = {
      {{I0, C0, A0}, {}, 4}, {{I0, C0, A0}, {C0}, 6}, {{I0, C0, A0}, {I0, C0, A0}, 6},
      {{I0, C0, W0}, {}, 4}, {{I0, C0, W0}, {C1}, 4}, // a country not on the cards
  };
  for (const Case &c : cases) {
    Table t;
    for (int country : c.owned)
      Give(t.game, 1, {country}, 1);
    t.Deal(1, c.hand);
    EXPECT_EQ(TradeIn(t.ctx, 1), c.armies);
  }
}

TEST(Cards, TradeInsRaiseTheValueForEverySeat) {
  Table t;
  std::vector<int> values;
  for (int i = 0; i < 8; ++i) {
    // Seats take turns but share the count: the eighth trade-in is worth 25 although seat 1 traded
    // only twice.
    int seat = i % 3;
    t.Deal(seat, {i, 14 + i, 28 + i});
    values.push_back(TradeIn(t.ctx, seat));
  }
  EXPECT_EQ(values, (std::vector<int>{4, 6, 8, 10, 12, 15, 20, 25}));
}

TEST(Cards, TradeInMessageIsShownOnlyWhileAHumanIsAlive) {
  for (bool humanAlive : {true, false}) {
    Table t;
    t.game.HumanAlive = humanAlive;
    // Six earlier trade-ins make this #7, worth 20. Seat 2 is named Player 3, and the wild card
    // lists no country.
    t.game.TradeInCount = 6;
    t.Deal(2, {I3, C1, W0});
    EXPECT_EQ(TradeIn(t.ctx, 2), 20);
    if (!humanAlive) {
      EXPECT_TRUE(t.ui.messages.empty());
      continue;
    }
    ASSERT_EQ(t.ui.messages.size(), 1u);
    const auto &message = t.ui.messages[0];
    EXPECT_EQ(message.caption, "Kordanth - Player 3\u00A7");
    EXPECT_EQ(message.text, "Player 3\u00A7 doing the Trade-In #7:\r\r Infantry/Dogwood\r"
                            " Cavalry/Isle 15\r Wild\r\rFor 20 Armies!");
    EXPECT_EQ(message.buttons, Buttons::Ok);
    EXPECT_EQ(message.icon, Icon::None);
  }
}

TEST(Cards, TradeLaterWaitsForFiveCardsAndTradeSoonerTradesAnySet) {
  struct Case {
    bool tradeLate;
    std::vector<int> hand;
    int cardsLeft;
    int pool;
  };
  // Pool starts at 2, so a single trade adds the first trade-in's 4 armies.
  const Case cases[] = {
      {true, {I0, I1, I2, C0}, 4, 2},         // a set, but only four cards
      {true, {I0, I1, I2, C0, C1}, 2, 2 + 4}, // one set, then four or fewer
      {false, {I0, I1, I2}, 0, 2 + 4},        {false, {I0, I1, I2, C0}, 1, 2 + 4},
      {false, {I0, I1, C0, C1}, 4, 2}, // no set
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "late " << c.tradeLate << " with " << c.hand.size());
    Table t;
    t.game.Players[4].Pool = 2;
    t.Deal(4, c.hand);
    TradeCards(t.ctx, 4, c.tradeLate);
    EXPECT_EQ(t.game.HandSize[4], c.cardsLeft);
    EXPECT_EQ(t.game.Players[4].Pool, c.pool);
  }
}

TEST(Cards, TradeCardsGoesOnWhileFiveOrMoreCardsRemain) {
  // Hands stop at five in play; a bigger one shows that the trading goes on.
  Table t;
  // The late trade takes I0, I1, I2 for 4, which leaves five cards, so it goes on and takes C0,
  // C1, C2 for 6.
  t.Deal(0, {I0, I1, I2, C0, C1, C2, A0, W0});
  TradeCards(t.ctx, 0, true);
  EXPECT_EQ(t.Hand(0), (std::vector<int>{A0, W0}));
  EXPECT_EQ(t.game.Players[0].Pool, 4 + 6);
  t.ExpectConsistent();
}

TEST(Cards, DrawCardTakesTheFirstPileCardTheGeneratorNamesIntoTheFirstFreeSlot) {
  Table t;
  t.Deal(5, {I0, I1, I2, C0, C1});
  TradeCards(t.ctx, 5, false); // leaves C0, C1 in slots 0 and 1
  Generator expected = t.gen;
  int card = -1;
  // Repeats DrawCard's expected choice on a copy of the generator: draw below kCards until the
  // card is still in the pile, since I0 to I2 were traded and C0 and C1 are held.
  do {
    card = RandomBelow(expected, kCards);
  } while (card == I0 || card == I1 || card == I2 || card == C0 || card == C1);

  DrawCard(t.ctx, 5);

  EXPECT_EQ(t.Hand(5), (std::vector<int>{C0, C1, card}));
  // The copy drawing the same values shows that DrawCard used exactly those draws.
  EXPECT_TRUE(t.gen == expected);
  EXPECT_EQ(t.game.DrawCount, 6);
  t.ExpectConsistent();
}

TEST(Cards, TheLastPileCardReshufflesTheDiscardsBack) {
  for (bool humanAlive : {true, false}) {
    SCOPED_TRACE(humanAlive);
    Table t;
    t.game.HumanAlive = humanAlive;
    // 40 cards traded, 3 in a hand, one left to draw.
    for (int card = 0; card < 40; ++card)
      PutCardState(t.game, card, CardState::Traded);
    // With the 3 that Deal counts this makes 43, so card 43 is the only one left in the pile.
    t.game.DrawCount = 40;
    t.Deal(6, {40, 41, 42});

    DrawCard(t.ctx, 6);

    EXPECT_EQ(t.Hand(6), (std::vector<int>{40, 41, 42, 43}));
    // After the reshuffle only the 3 held cards and the one drawn count as out of the pile; the
    // traded cards are back in it.
    EXPECT_EQ(t.game.DrawCount, 4);
    EXPECT_EQ(t.game.CardStates[0], CardState::InPile);
    t.ExpectConsistent();
    if (humanAlive) {
      ASSERT_EQ(t.ui.messages.size(), 1u);
      EXPECT_EQ(t.ui.messages[0].text, "Reshuffling...");
      EXPECT_EQ(t.ui.messages[0].caption, "Kordanth");
      EXPECT_EQ(t.ui.messages[0].buttons, Buttons::Ok);
      EXPECT_EQ(t.ui.messages[0].icon, Icon::Exclamation);
    } else {
      EXPECT_TRUE(t.ui.messages.empty());
    }
  }
}

TEST(Cards, ALongGameKeepsHandsSmallAndTheCardsAccountedFor) {
  Table t;
  t.game.HumanAlive = true;
  for (int turn = 0; turn < 400; ++turn) {
    int seat = turn % kSeats;
    // Even seats wait for five cards and odd seats trade any set, so both modes run across the
    // reshuffles.
    TradeCards(t.ctx, seat, seat % 2 == 0);
    // Trading at five or more leaves at most four before the draw, so no hand reaches five after
    // it.
    ASSERT_LE(t.game.HandSize[static_cast<std::size_t>(seat)], 4);
    DrawCard(t.ctx, seat);
    t.ExpectConsistent();
    // Stops at the first failure so a broken state is not reported again on every later turn.
    if (::testing::Test::HasFailure())
      return;
  }
  EXPECT_GT(t.ui.Count("Message Reshuffling..."), 0);
}

TEST(Cards, HandTextListsTheCardsInSlotOrder) {
  Table t;
  EXPECT_EQ(HandText(t.game, 0), "");
  t.Deal(0, {C1, I0, W0});
  // Each line is the card number plus one in two digits, the type and, except for wilds, the
  // country name, ending in a carriage return.
  EXPECT_EQ(HandText(t.game, 0), "16 Cavalry/Isle 15\r01 Infantry/Alder\r43 Wild\r");
}

TEST(Cards, AFullHandLeavesTheDrawnCardInThePile) {
  Table t;
  std::vector<int> twelve;
  for (int card = 0; card < kHandSlots; ++card)
    twelve.push_back(card);
  t.Deal(0, twelve);
  // The hand has no free slot, so the draw leaves the hand size and DrawCount unchanged.
  DrawCard(t.ctx, 0);
  EXPECT_EQ(t.game.HandSize[0], kHandSlots);
  t.ExpectConsistent();
}

} // namespace
} // namespace kordanth
