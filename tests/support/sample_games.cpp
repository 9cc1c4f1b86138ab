/*
 * Builds two game states for saved-game tests, each starting from InitTables and ending with
 * TallyBoard. FreshGame deals country c to seat c % 3 with one army and sets up three seats.
 * BusyGame starts from FreshGame and then overwrites owners, every seat's fields, cards and
 * history with values that differ from seat to seat.
 */
#include "support/sample_games.h"

#include "cards/cards.h"
#include "model/board.h"

namespace kordanth::testing {

Game FreshGame() {
  Game game;
  InitTables(game);
  // Country c goes to seat c % 3, so country 7 goes to seat 1.
  for (int c = 0; c < kCountries; ++c)
    PutCountry(game, c, c % 3, 1);
  game.Players[0].PType = PlayerType::Human;
  game.Players[1].PType = PlayerType::Hard;
  game.Players[2].PType = PlayerType::Medium;
  for (int s = 0; s < 3; ++s) {
    game.Players[s].Armies = 14;
    game.Players[s].CountryCount = 14;
  }
  game.ActiveCount = 3;
  game.Round = 1;
  game.TurnOrder = {1, 2, 3, 4, 5, 6, 0};
  TallyBoard(game);
  return game;
}

Game BusyGame() {
  // In the loop below, c % 8 == 5 gives kNobody, where seat 4 would fall. Any other c gives owner
  // c % 8 - 1 with c * 780 armies. For example, country 9 goes to seat 0 with 7020 armies, and
  // country 8 gets owner -1.
  Game game = FreshGame();
  // Every owner but the empty seat 4, which owns nothing.
  for (int c = 0; c < kCountries; ++c)
    PutCountry(game, c, c % 8 == 5 ? kNobody : c % 8 - 1, c * 780);
  const PlayerType types[kSeats] = {PlayerType::Human, PlayerType::Hard, PlayerType::Medium,
                                    PlayerType::Dummy, PlayerType::None, PlayerType::Human,
                                    PlayerType::Hard};
  for (int s = 0; s < kSeats; ++s) {
    Player &p = game.Players[s];
    p.PType = types[s];
    // Even seats get a pool of 999 and odd seats get -1.
    p.Pool = 999 - 1000 * (s % 2);
    // Seat s owns continent k when (k + s) % 3 == 0, so seat 1 owns continents 2 and 5.
    for (int k = 0; k < kContinents; ++k)
      p.OwnsContinent[static_cast<std::size_t>(k)] = (k + s) % 3 == 0;
    // Seat 0 gets -1 and seat 6 gets 35.
    p.Selected = s * 6 - 1;
    p.Target = 41 - s;
    p.FreeMove = s == 3 ? 17 : -1;
    p.Armies = 100 + s;
    p.CountryCount = 6 - s;
    p.StartArmiesLeft = 20 - s;
    p.AttackStyle = static_cast<AttackStyle>(s % 3);
    p.DefenceStyle = static_cast<DefenceStyle>(s % 2);
    p.Conquered = s % 2 == 1;
  }
  game.CurrentPlayer = 5;
  game.Round = 123;
  game.TurnOrder[0] = 4;
  game.TransportStep = 10;
  game.DisplayLog = false;
  game.FortifyAtStart = true;
  game.RandomSetup = false;
  game.Phase = GamePhase::Claim;
  game.ActiveCount = 6;
  game.ScenarioMode = true;
  game.DrawCount = 37;
  game.TradeInCount = 9;
  // Seat s holds s cards; card numbers run on from seat to seat.
  int card = 0;
  // Seats 0 to 6 get 0, 1, 2, 3, 4, 5 and 0 cards (s % 6), numbered 0 to 14 in seat order.
  for (int s = 0; s < kSeats; ++s) {
    for (int k = 0; k < s % 6; ++k)
      GiveCard(game, s, card++);
  }
  PutCardState(game, 40, CardState::Traded);
  PutCardState(game, 43, CardState::Traded);
  for (int r = 0; r < kHistoryRounds; ++r) {
    for (int s = 0; s < kSeats; ++s) {
      // For round 2, seat 3 gets 603 armies and -5 countries.
      game.ArmyHistory[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)] = r * 300 + s;
      game.CountryHistory[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)] = -(r + s);
    }
  }
  TallyBoard(game);
  return game;
}

} // namespace kordanth::testing
