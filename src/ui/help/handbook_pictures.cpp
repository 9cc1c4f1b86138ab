#include "ui/help/handbook_pictures.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPushButton>

#include <functional>
#include <map>

#include "cards/cards.h"
#include "model/board.h"
#include "model/display_texts.h"
#include "model/front_end.h"
#include "play/game_commands.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "play/startup.h"
#include "ui/board/battle_panel.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/board/step_overlay.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/front_end/window_front_end.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

namespace {

// The same game every time, so that the pictures change only when the
// program's drawing does.
constexpr std::uint32_t kPictureSeed = 5;
constexpr int kPictureSeats = 4;

// A main window of its own, never on screen, showing a game freshly dealt
// among four seats.
struct PictureTable {
  explicit PictureTable(const QString &dataFolder)
      : gen(kPictureSeed), window(dataFolder), front(window, game) {
    window.setAttribute(Qt::WA_DontShowOnScreen);
  }

  bool Deal() {
    NoStoredSettings settings;
    const QString database = QDir(window.dataFolder()).filePath(QStringLiteral("database.txt"));
    if (StartUpWithoutWindow(game, gen, QFile::encodeName(database).toStdString(), settings))
      return false;
    for (int seat = 0; seat < kSeats; ++seat)
      game.Players[seat].PType = seat < kPictureSeats ? PlayerType::Medium : PlayerType::None;
    game.RandomSetup = true;
    SilentFrontEnd silent;
    Context ctx{game, silent, gen};
    if (!StartGame(ctx, false))
      return false;
    window.show();
    front.UpdateAllDisplay();
    const int first = game.TurnOrder[0];
    front.UpdateStats(first);
    front.UpdateAllocation(first);
    return true;
  }

  int CountryNamed(const std::string &name) const {
    for (int country = 0; country < kCountries; ++country) {
      if (CountryAt(game, country).Name == name)
        return country;
    }
    return 0;
  }

  Game game;
  Generator gen;
  MainWindow window;
  WindowFrontEnd front;
};

// The board as dealt, its western part up to the seat's remark: the Americas
// with every label in its owner's colour, the allocation box and the table of
// seats.
QImage DealPicture(PictureTable &table) {
  const QRect map = table.window.board()->MapRect();
  return table.window.board()
      ->grab(QRect(map.topLeft(), QSize(table.window.remark()->x() - map.left(), map.height())))
      .toImage();
}

// One exchange of an attack from Brazil on Sahara, which another seat holds:
// red 6 4 2 against white 5 3, and Sahara loses 2 of its 3 armies.
TurnStep BrazilOnSahara(PictureTable &table) {
  Game &game = table.game;
  TurnStep step;
  step.Kind = StepKind::Exchange;
  step.From = table.CountryNamed("Brazil");
  step.To = table.CountryNamed("Sahara");
  step.Seat = CountryAt(game, step.From).Owner;
  SetOwner(game, step.To, (step.Seat + 1) % kPictureSeats);
  // Enough to throw three dice; Sahara as the exchange leaves it.
  SetArmies(game, step.From, 5);
  SetArmies(game, step.To, 1);
  table.front.UpdateCountry(step.From);
  table.front.UpdateCountry(step.To);
  step.Dice = {{6, 4, 2}, {5, 3, 0}, 3, 2, true};
  step.DefenderLost = 2;
  step.ToAfter = {CountryAt(game, step.To).Owner, 1};
  return step;
}

// The exchange's code from the status line above the battle panel's dice and
// words.
QImage DicePicture(PictureTable &table) {
  const TurnStep step = BrazilOnSahara(table);
  MapBoard &board = *table.window.board();
  auto *panel = new BattlePanel(&board);
  table.front.ShowDiceThrow(step.Dice);
  table.front.TurnStepTaken(step);
  // Above the dice, the code's row of the status line, between the allocation
  // box and the table of seats.
  const QRect dice = panel->geometry().adjusted(-8, -8, 8, 0);
  const QRect code(
      QPoint(table.window.fightResults()->x(), table.window.allocation()->geometry().bottom() + 1),
      QPoint(table.window.fightResults()->x() + dice.width() - 1,
             table.window.labelStats()->y() - 1));
  QImage both(dice.width(), code.height() + dice.height(), QImage::Format_RGB32);
  QPainter painter(&both);
  painter.drawPixmap(0, 0, board.grab(code));
  painter.drawPixmap(0, code.height(), board.grab(dice));
  return both;
}

// The first seat's hand of an Infantry, a Cavalry and an Artillery card (a
// set), as the cards panel lists it under the count of trade-ins.
QImage CardsPicture(PictureTable &table) {
  Game &game = table.game;
  const int seat = game.TurnOrder[0];
  for (const CardType type : {CardType::Infantry, CardType::Cavalry, CardType::Artillery}) {
    for (int card = 0; card < kCards; ++card) {
      if (game.Cards[static_cast<std::size_t>(card)].Type == type) {
        GiveCard(game, seat, card);
        break;
      }
    }
  }
  table.front.UpdateCardsLabel(seat);
  const MainWindow &window = table.window;
  const QRect panel = window.tradesLabel()
                          ->geometry()
                          .united(window.cardsLabel()->geometry())
                          .adjusted(-8, -8, 8, 0);
  return window.board()->grab(panel).toImage();
}

// The statistics window at the end of the game the four computer seats play
// on from the deal: one line per seat of its armies, round by round.
QImage StatsPicture(PictureTable &table) {
  SilentFrontEnd silent;
  Context ctx{table.game, silent, table.gen};
  PlayRounds(ctx);
  StatisticsWindow stats(table.game, &table.window);
  stats.setAttribute(Qt::WA_DontShowOnScreen);
  stats.show();
  return stats.grab().toImage();
}

// The exchange as a computer turn's replay shows it over the map: the arrow
// in the seat's colour from Brazil to Sahara, the dice at its middle.
QImage ReplayPicture(PictureTable &table) {
  const TurnStep step = BrazilOnSahara(table);
  StepOverlay overlay(table.window, table.game);
  overlay.Show(step);
  const MapBoard &board = *table.window.board();
  const QRect both = board.CountryBounds(step.From)
                         .united(board.CountryBounds(step.To))
                         .adjusted(-16, -16, 16, 16);
  return table.window.board()->grab(both).toImage();
}

// A scenario being built on the empty map: three countries of Oceania
// claimed with armies, and the End Turn button reading "Switch Player".
QImage ScenarioPicture(PictureTable &table) {
  Game &game = table.game;
  SilentFrontEnd silent;
  Context ctx{game, silent, table.gen};
  CreateScenarioCommand(ctx);
  struct Claim {
    const char *country;
    int seat;
    int armies;
  };
  for (const Claim &claim :
       {Claim{"Indonesia", 0, 5}, Claim{"New Guinea", 1, 3}, Claim{"Western Australia", 0, 8}}) {
    const int country = table.CountryNamed(claim.country);
    SetOwner(game, country, claim.seat);
    SetArmies(game, country, claim.armies);
  }
  table.front.UpdateAllDisplay();
  table.front.SetEndButton(EndButtonText(game));
  // From the cards panel's right to the button, from above Indonesia down.
  const MainWindow &window = table.window;
  const QRect shown(
      QPoint(window.cardsTitle()->geometry().right() + 1,
             window.board()->CountryBounds(table.CountryNamed("Indonesia")).top() - 16),
      window.endButton()->geometry().bottomRight());
  return table.window.board()->grab(shown).toImage();
}

const std::map<QString, std::function<QImage(PictureTable &)>> &Pictures() {
  static const std::map<QString, std::function<QImage(PictureTable &)>> pictures{
      {QStringLiteral("cards.png"), CardsPicture},
      {QStringLiteral("deal.png"), DealPicture},
      {QStringLiteral("dice.png"), DicePicture},
      {QStringLiteral("replay.png"), ReplayPicture},
      {QStringLiteral("scenario.png"), ScenarioPicture},
      {QStringLiteral("stats.png"), StatsPicture},
  };
  return pictures;
}

} // namespace

QStringList HandbookPictureNames() {
  QStringList names;
  for (const auto &entry : Pictures())
    names << entry.first;
  return names;
}

QImage DrawHandbookPicture(const QString &name, const QString &dataFolder) {
  const auto picture = Pictures().find(name);
  if (picture == Pictures().end())
    return {};
  PictureTable table(dataFolder);
  if (!table.Deal())
    return {};
  return picture->second(table);
}

} // namespace kordanth
