/*
 * Redraws the window for a game put in place by a load: first the whole board, then, if a human
 * turn is waiting, that seat's panels and selection.
 */
#include "play/game_display.h"

#include "model/display_texts.h"
#include "model/text_catalogue.h"
#include "play/human_turn.h"
#include "play/options.h"
#include "play/round_loop.h"

namespace kordanth {

void ShowWholeBoard(Context &ctx) {
  for (int c = 0; c < kCountries; ++c)
    ctx.ui.SetCountryFrame(c, false);
  SelectStep(ctx, ctx.game.TransportStep);
  ctx.ui.SyncMenus();
  ctx.ui.UpdateAllDisplay();
}

void ShowGameAsItStands(Context &ctx) {
  const Game &game = ctx.game;
  ShowWholeBoard(ctx);
  if (game.Loop.RoundsPlayed > 0)
    ctx.ui.SetEndButton(EndButtonText(game));
  if (!HumanTurnRunning(game))
    return;
  const int seat = game.Loop.WaitingSeat;
  const Player &player = game.Players[seat];
  ctx.ui.UpdateFightStyle(seat);
  ctx.ui.UpdateStats(seat);
  ctx.ui.UpdateCardsLabel(seat);
  // An empty throw clears any dice left over from before the load.
  ctx.ui.ShowDiceThrow({});
  // Placing keeps the armies left in view; after that the selection, as
  // selecting and unselecting show it.
  if (player.Selected >= 0)
    SelectCountry(ctx, player.Selected);
  if (player.Pool > 0) {
    ctx.ui.UpdateAllocation(seat);
  } else if (player.Selected < 0) {
    ctx.ui.SetAllocationText(Say(Text::Waiting));
  }
}

} // namespace kordanth
