/*
 * Builds a game window for tests and drives it. The constructor loads the shipped database into
 * the game, then builds the window and the session over that game, generator and in-memory
 * settings. It then waits for the window to become active. PlayFrom deals the board and starts the
 * round loop; each input helper sends one click or key, then waits until the loop reaches a human
 * turn or stops.
 */
#include "support/playing_table.h"

#include <QMenuBar>
#include <QPushButton>

#include "model/board.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "play/startup.h"

namespace kordanth::testing {

PlayingTable::PlayingTable(std::uint32_t seed, std::map<std::string, std::string> stored,
                           SoundOutput *sound)
    : gen(seed) {
  settings.values = std::move(stored);
  StartUpWithoutWindow(game, gen, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings);
  window = std::make_unique<MainWindow>(QStringLiteral(KORDANTH_SOURCE_DATA_DIR));
  session = std::make_unique<GameSession>(*window, game, gen, settings,
                                          data.filePath(QStringLiteral("autosave.sav")), sound);
  // Turns shown at once, as the window's tests of play expect, with the
  // settings left as they are; the tests of the replay choose their speed.
  session->replay().SetSpeed(ComputerSpeed::Instant);
  window->show();
  window->activateWindow();
  // A window that never becomes active only warns; the test goes on.
  if (!QTest::qWaitForWindowActive(window.get()))
    qWarning("the main window did not become active");
}

void PlayingTable::PlayFrom(const std::function<int(int)> &owner, int armies, PlayerType second) {
  // Every seat is cleared first, so only seats 0 and 1 play.
  for (int seat = 0; seat < kSeats; ++seat)
    game.Players[seat].PType = PlayerType::None;
  game.Players[0].PType = PlayerType::Human;
  game.Players[1].PType = second;
  for (int c = 0; c < kCountries; ++c) {
    SetOwner(game, c, owner(c));
    SetArmies(game, c, armies);
  }
  game.RandomSetup = true;
  game.FortifyAtStart = false;
  game.DisplayLog = false;
  StartGame(ctx(), true);
  // Set after StartGame, so seat 0 plays first whatever order was there before.
  game.TurnOrder = {0, 1, 2, 3, 4, 5, 6};
  PlayRounds(ctx());
}

void PlayingTable::WaitForTheLoop() {
  const bool settled =
      QTest::qWaitFor([this] { return !game.Loop.Running || HumanTurnRunning(game); }, 20000);
  if (!settled)
    QFAIL("the round loop did not come to a human turn or an end");
}

void PlayingTable::EndTurn() {
  QTest::mouseClick(window->endButton(), Qt::LeftButton);
  WaitForTheLoop();
}

void PlayingTable::Click(int country, Qt::MouseButton button) {
  QTest::mouseClick(window->country(country), button);
  WaitForTheLoop();
}

void PlayingTable::Key(char typed) {
  QTest::keyClick(window.get(), typed);
  WaitForTheLoop();
}

QMenu *PlayingTable::OpenMenu(const QString &caption) {
  QMenuBar *bar = window->menuBar();
  for (QAction *top : bar->actions()) {
    if (top->text() != caption)
      continue;
    // Clicks the centre of the title's place on the bar; the title's menu is returned by caption
    // match alone.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(top).center());
    return top->menu();
  }
  return nullptr;
}

// Keeps the own country with strictly most armies among those with an enemy neighbour, so ties go
// to the lower index. It pairs that country with its first enemy neighbour, since a later
// neighbour of the same country never has strictly more. Negative border entries are skipped; the
// result is (-1, -1) when no pair exists.
std::pair<int, int> AttackFromTo(const Game &game, int seat) {
  std::pair<int, int> best{-1, -1};
  for (int c = 0; c < kCountries; ++c) {
    const Country &country = game.Countries[static_cast<std::size_t>(c)];
    if (country.Owner != seat)
      continue;
    for (int n : country.Borders) {
      if (n >= 0 && game.Countries[static_cast<std::size_t>(n)].Owner != seat &&
          (best.first < 0 ||
           country.Armies > game.Countries[static_cast<std::size_t>(best.first)].Armies))
        best = {c, n};
    }
  }
  return best;
}

} // namespace kordanth::testing
