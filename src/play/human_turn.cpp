/*
 * Turns the mouse clicks of a human turn into game changes. CountryMouseUp sends claims, start
 * armies and scenario edits to Place, and main-phase clicks to the handlers for own or other
 * countries, which place reinforcements, select, move or attack. The selection lives in the
 * current seat's Selected, Target and FreeMove fields. A turn ends when CurrentPlayer becomes -1,
 * set by EndTurnAction and by UnSelect once a free move has begun, and HumanTurnEnded reports that
 * to the front end.
 */
#include "play/human_turn.h"

#include "model/board.h"
#include "model/current_seat.h"
#include "model/number_text.h"
#include "model/step_report.h"
#include "model/text_catalogue.h"
#include "play/round_loop.h"
#include "play/turn_hints.h"
#include "rules/battle.h"

namespace kordanth {

namespace {

void SelectOwn(Context &ctx, int country) {
  UnSelect(ctx);
  SelectCountry(ctx, country);
}

// Right or middle button while a scenario is built: armies go back to the
// owner's pool, and a country left empty belongs to nobody again.
void RemoveArmies(Context &ctx, int c) {
  Game &game = ctx.game;
  const Country &country = CountryAt(game, c);
  // Removes at most the transport step and never more than the country holds: a step of 5 on 3
  // armies takes 3.
  const int n = MinOf(game.TransportStep, country.Armies);
  Player &owner = game.Players[country.Owner];
  TakeArmies(game, c, n);
  owner.Pool += n;
  owner.Armies -= n;
  if (country.Armies <= 0) {
    owner.CountryCount -= 1;
    SetOwner(game, c, kNobody);
  }
  ctx.ui.UpdateCountry(c);
  ctx.ui.UpdateStats(game.CurrentPlayer);
}

// Claiming, start armies and scenario editing: every click places.
void Place(Context &ctx, int c) {
  Game &game = ctx.game;
  if (game.CurrentPlayer < 0)
    return;
  Player &p = game.Players[game.CurrentPlayer];
  const Country &country = CountryAt(game, c);
  int n = 1;
  if (game.ScenarioMode) {
    if (country.Owner == kNobody) {
      SetOwner(game, c, game.CurrentPlayer);
      p.CountryCount += 1;
    }
    // country is a reference read after any claim above, so a newly claimed country draws from the
    // current seat's pool and one held by another seat from that seat's pool.
    n = MinOf(game.TransportStep, game.Players[country.Owner].Pool);
  } else if (game.Phase != GamePhase::Main) {
    if (country.Owner != kNobody) {
      ctx.ui.ShowHint(Say(kHintClaimAFreeCountry));
      return;
    }
    SetOwner(game, c, game.CurrentPlayer);
    p.CountryCount += 1;
  } else if (country.Owner != game.CurrentPlayer) {
    ctx.ui.ShowHint(Say(kHintStartArmiesOnOwnLand));
    return;
  }
  Player &owner = game.Players[country.Owner];
  PlaceArmies(game, c, n);
  owner.Pool -= n;
  owner.Armies += n;
  if (p.StartArmiesLeft > 0)
    p.StartArmiesLeft -= 1;
  ReportStep(ctx, StepKind::Placement, country.Owner, -1, c, n);
  ctx.ui.UpdateCountry(c);
  ctx.ui.UpdateStats(game.CurrentPlayer);
  // Outside scenario building each placement ends the turn, so claims and start armies go one per
  // turn.
  if (!game.ScenarioMode)
    EndTurnAction(ctx);
}

// Moves up to TransportStep armies from the selected country into c, always
// leaving one behind.
void Move(Context &ctx, int source, int c) {
  Game &game = ctx.game;
  const Country &from = CountryAt(game, source);
  // from.Armies - 1 keeps one army behind: with a step of 10 and 4 armies, 3 move.
  const int n = MinOf(game.TransportStep, from.Armies - 1);
  MoveArmies(game, source, c, n);
  ReportStep(ctx, StepKind::Move, from.Owner, source, c, n);
  // from is a reference, so this sees the count after the move; a source left with one army cannot
  // act, and the destination becomes the selection.
  if (from.Armies == 1)
    SelectOwn(ctx, c);
  ctx.ui.UpdateCountry(c);
  // SelectOwn above can end the turn through UnSelect while a free move is under way, leaving
  // CurrentPlayer at -1.
  if (game.CurrentPlayer >= 0)
    ctx.ui.UpdateCountry(game.Players[game.CurrentPlayer].Selected);
  ctx.ui.ShowHint(MoveHint(game, source, c, n));
}

void SelectIfItCanAct(Context &ctx, int c) {
  if (CountryAt(ctx.game, c).Armies > 1)
    SelectOwn(ctx, c);
  else
    ctx.ui.ShowHint(Say(kHintOneArmyCannotAct));
}

// A click on one of the playing seat's own countries after set-up.
void OwnCountryClick(Context &ctx, int c) {
  Game &game = ctx.game;
  Player &p = game.Players[game.CurrentPlayer];
  const int s = p.Selected;
  // While the pool holds armies, each click on an own country places up to the step and selects
  // that country.
  if (p.Pool > 0) {
    const int n = MinOf(game.TransportStep, p.Pool);
    PlaceArmies(game, c, n);
    p.Pool -= n;
    p.Armies += n;
    ReportStep(ctx, StepKind::Placement, game.CurrentPlayer, -1, c, n);
    SelectOwn(ctx, c);
    ctx.ui.UpdateCountry(c);
    ctx.ui.UpdateStats(game.CurrentPlayer);
    ctx.ui.UpdateAllocation(game.CurrentPlayer);
  } else if (s < 0) {
    SelectIfItCanAct(ctx, c);
  } else if (s == c) {
    UnSelect(ctx);
    ctx.ui.ShowHint(DeselectHint(game, c));
  } else if (!IsNeighbour(game, c, s)) {
    SelectIfItCanAct(ctx, c);
  } else if (CountryAt(game, s).Armies <= 1) {
    SelectOwn(ctx, c);
    ctx.ui.ShowHint(Say(kHintOneArmyCannotMove));
  } else if (p.Target == c || p.FreeMove == c) {
    Move(ctx, s, c);
  } else if (p.FreeMove == -1) {
    const Answer answer =
        ctx.ui.Message(Say(Text::FreeMoveQuestion), kAppTitle, Buttons::YesNo, Icon::Question);
    if (answer == Answer::Yes) {
      p.FreeMove = c;
      Move(ctx, s, c);
    } else {
      SelectOwn(ctx, c);
    }
  } else {
    ctx.ui.ShowHint(Say(kHintOneFreeMove));
  }
}

// A click on an enemy's or an unowned country after set-up: an attack.
void OtherCountryClick(Context &ctx, int c) {
  Game &game = ctx.game;
  Player &p = game.Players[game.CurrentPlayer];
  const int s = p.Selected;
  // An attack needs an empty pool, a selection and no free move begun; the hint names the first of
  // these that fails.
  if (p.Pool != 0 || s < 0 || p.FreeMove != -1) {
    ctx.ui.ShowHint(Say(p.Pool != 0 ? kHintPlaceBeforeAttacking
                        : s < 0     ? kHintSelectFirst
                                    : kHintNoAttackAfterFreeMove));
    return;
  }
  // Cleared so that only this fight can set it, since it is checked after Fight to decide on the
  // conquest hint.
  p.Target = -1;
  if (!IsNeighbour(game, s, c) || CountryAt(game, s).Armies <= 1) {
    UnSelect(ctx);
    ctx.ui.ShowHint(Say(IsNeighbour(game, s, c) ? kHintOneArmyCannotAttack : kHintNotANeighbour));
    return;
  }
  Fight(ctx, s, c, game.FightTillDeath);
  ctx.ui.UpdateStats(game.CurrentPlayer);
  if (IsGameOver(game))
    EndTurnAction(ctx);
  else if (p.Target == c && CountryAt(game, s).Armies > 1)
    ctx.ui.ShowHint(ConquestHint(game, s, c));
}

} // namespace

void SelectCountry(Context &ctx, int country) {
  Game &game = ctx.game;
  if (game.CurrentPlayer < 0)
    return;
  game.Players[game.CurrentPlayer].Selected = country;
  ctx.ui.SetCountryFrame(country, true);
  ctx.ui.SetAllocationText(Say(Text::Selected, CountryAt(game, country).Name));
}

void UnSelect(Context &ctx) {
  Game &game = ctx.game;
  Player &p = CurrentSeat(game);
  if (p.Selected >= 0) {
    ctx.ui.SetCountryFrame(p.Selected, false);
    ctx.ui.UpdateCountry(p.Selected);
  }
  p.Selected = -1;
  p.Target = -1;
  ctx.ui.SetAllocationText(Say(Text::Waiting));
  // Once a free move has begun the turn is over, so unselecting ends it.
  if (p.FreeMove >= 0)
    game.CurrentPlayer = -1;
}

bool PopupOnPress(const Game &game, MouseButton button) {
  return button != MouseButton::Left && !game.ScenarioMode;
}

std::string PopupText(const Game &game, int c) {
  const Country &country = game.Countries[static_cast<std::size_t>(c)];
  std::string borders;
  for (int n : country.Borders) {
    if (n >= 0)
      borders += game.Countries[static_cast<std::size_t>(n)].Name + "; ";
  }
  const Player &owner = game.Players[country.Owner];
  return Say(Text::CountryPopup, country.Name,
             game.Continents[static_cast<std::size_t>(country.Continent)].Name, borders,
             SignedText(country.Owner + 1), owner.Symbol, SignedText(country.Armies));
}

void CountryMouseUp(Context &ctx, int c, MouseButton button) {
  Game &game = ctx.game;
  ctx.ui.ShowHint("");
  if (button != MouseButton::Left) {
    if (game.ScenarioMode) {
      RemoveArmies(ctx, c);
    } else {
      UnSelect(ctx);
    }
    return;
  }
  ctx.ui.ShowDiceThrow({});
  // Claims, unplaced start armies and scenario edits all go to Place before ownership is looked
  // at.
  if (game.Phase != GamePhase::Main || CurrentSeat(game).StartArmiesLeft > 0 || game.ScenarioMode) {
    Place(ctx, c);
    return;
  }
  if (game.CurrentPlayer < 0)
    return;
  if (CountryAt(game, c).Owner == game.CurrentPlayer) {
    OwnCountryClick(ctx, c);
  } else {
    OtherCountryClick(ctx, c);
  }
}

void EndTurnAction(Context &ctx) {
  Game &game = ctx.game;
  if (CurrentSeat(game).Pool != 0 && !game.ScenarioMode) {
    ctx.ui.ShowHint(Say(kHintPlaceBeforeEnding));
    return;
  }
  ctx.ui.ShowHint("");
  if (game.CurrentPlayer >= 0)
    UnSelect(ctx);
  // Set to -1 even when no seat was playing; HumanTurnEnded then tells the front end to resume the
  // round loop.
  game.CurrentPlayer = -1;
}

void BackgroundClick(Context &ctx) {
  ctx.ui.ShowHint("");
  UnSelect(ctx);
}

bool HumanTurnEnded(const Game &game) {
  return game.Loop.Running && game.Loop.WaitingSeat != kNobody && game.CurrentPlayer < 0;
}

} // namespace kordanth
