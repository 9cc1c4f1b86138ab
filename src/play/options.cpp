#include "play/options.h"

#include "model/number_text.h"
#include "model/text_catalogue.h"

namespace kordanth {

void SelectStep(Context &ctx, int step) {
  ctx.game.TransportStep = step;
  ctx.ui.SetStepLabel(PlainText(step));
  ctx.ui.SyncMenus();
}

namespace {

// The style and card commands write the seat whose human turn runs; with no
// turn running that is the nobody entry, which changes no seat. While the
// window plays computer turns CurrentPlayer still names the last human seat
// (or none at all), and a key typed then must not change a computer's play.
int SeatChoosingOptions(const Game &game) {
  const bool computersPlaying = game.Loop.Running && game.Loop.WaitingSeat == kNobody;
  return computersPlaying ? kNobody : game.CurrentPlayer;
}

} // namespace

void SelectAttackStyle(Context &ctx, AttackStyle style) {
  const int seat = SeatChoosingOptions(ctx.game);
  ctx.game.Players[seat].AttackStyle = style;
  ctx.game.CheckedAttack = style;
  ctx.ui.SyncMenus();
  ctx.ui.UpdateFightStyle(seat);
}

void SelectDefenceStyle(Context &ctx, DefenceStyle style) {
  const int seat = SeatChoosingOptions(ctx.game);
  ctx.game.Players[seat].DefenceStyle = style;
  ctx.game.CheckedDefence = style;
  ctx.ui.SyncMenus();
  ctx.ui.UpdateFightStyle(seat);
}

void SelectTradeLate(Context &ctx, bool tradeLate) {
  ctx.game.Players[SeatChoosingOptions(ctx.game)].TradeLate = tradeLate;
  ctx.game.CheckedTradeLate = tradeLate;
  ctx.ui.SyncMenus();
}

std::string FightTypeText(bool fightTillDeath) {
  return fightTillDeath ? Say(Text::UntilDeath) : std::string();
}

void ToggleFightTillDeath(Context &ctx) {
  ctx.game.FightTillDeath = !ctx.game.FightTillDeath;
  ctx.ui.SetFightType(FightTypeText(ctx.game.FightTillDeath));
  ctx.ui.SyncMenus();
}

namespace {

void TogglePreference(Context &ctx, bool Game::*preference) {
  ctx.game.*preference = !(ctx.game.*preference);
  ctx.ui.SyncMenus();
}

} // namespace

void ToggleQuickEnding(Context &ctx) { TogglePreference(ctx, &Game::QuickEnding); }
void ToggleDisplayLog(Context &ctx) { TogglePreference(ctx, &Game::DisplayLog); }
void ToggleColourCountries(Context &ctx) {
  TogglePreference(ctx, &Game::ColourCountries);
  ctx.ui.UpdateAllDisplay();
}
void ToggleColourBlindPalette(Context &ctx) {
  TogglePreference(ctx, &Game::ColourBlindPalette);
  ctx.ui.UpdateAllDisplay();
}
void ToggleFortifyAtStart(Context &ctx) { TogglePreference(ctx, &Game::FortifyAtStart); }
void ToggleRandomSetup(Context &ctx) { TogglePreference(ctx, &Game::RandomSetup); }

} // namespace kordanth
