// The round loop. It is resumable: PlayRounds runs computer turns until a human
// seat must play (or, while a scenario is built, any seat), the game ends or a
// limit is reached, and returns. Once the human turn has ended (CurrentPlayer
// negative again), calling PlayRounds again goes on from there.
#pragma once

#include <climits>

#include "model/front_end.h"
#include "rules/game_over.h"

namespace kordanth {

// GameOver: a seat holds the world. Stalled: the game has ended without a
// winner, as no seat will ever take a turn again.
enum class LoopStatus { HumanTurn, GameOver, Stalled, LimitReached, NotRunning };

struct LoopLimits {
  int maxRounds = INT_MAX; // stop at the top of a round once this many have been played
  int maxTurns = INT_MAX;  // stop after this many turns have been played in this call
  // Human seats play as computer seats of their own kind would (the Expert's
  // imagined games): the loop never waits for a hand.
  bool humansByComputer = false;
};

LoopStatus PlayRounds(Context &ctx, const LoopLimits &limits = {});

// Hands a game a command has just set up to the round loop: played at once,
// or, for a front end that paces the loop itself, only readied.
LoopStatus PlayStartedGame(Context &ctx);

// Puts the loop at the top of the first round of a freshly set-up game; the
// place of any game played before is forgotten, so it plays no further turn.
void StartRoundLoop(Game &game);

// The seat whose human turn waits has become a computer player (its player
// left and the computer took the seat over): the computer plays what is left
// of the turn, the armies still to place, its attacks and its free move, and
// the turn is over; the next PlayRounds finishes it as any other. Returns
// whether it played; with no such turn waiting it does nothing.
bool HandWaitingTurnToComputer(Context &ctx);

// A human turn is waiting for its End Turn. CurrentPlayer alone does not tell:
// it keeps naming the last human seat after that game was replaced or ended.
bool HumanTurnRunning(const Game &game);

// Where a command that started no game leaves the loop: still waiting for the
// human turn that was running, or with no game to play on.
LoopStatus Standing(const Game &game);

// In the main phase, every seat still holding a country is a Dummy or has no
// army: nobody will ever attack again, so the game can never end by itself.
bool NoSeatCanAttack(const Game &game);
// Ends such a game as a finished one ends: a message, then the statistics.
void EndStalledGame(Context &ctx);
// A game is being played that starting another would abandon: not over, and
// not a stalled game that has been ended.
bool GameUnderWay(const Game &game);

void CheckClaimsDone(Game &game);
void RecordHistory(Game &game, int seat, int round);
void AnnounceWinner(Context &ctx);

} // namespace kordanth
