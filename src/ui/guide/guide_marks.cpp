#include "ui/guide/guide_marks.h"

#include <QPushButton>

#include <tuple>
#include <utility>

#include "ui/board/battle_panel.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

namespace {

// Where the hint and the odds stand on the line under the board; the left
// one clears the statistics table.
constexpr int kHintArrowAt = 250;
constexpr int kOddsArrowAt = 700;

const Country &CountryOf(const Game &game, int country) {
  return game.Countries[static_cast<std::size_t>(country)];
}

// The seat's country with most armies that has an enemy neighbour, and that
// neighbour: the attack a new player would most likely try.
std::pair<int, int> LikelyAttack(const Game &game, int seat) {
  std::pair<int, int> attack{-1, -1};
  for (int c = 0; c < kCountries; ++c) {
    if (CountryOf(game, c).Owner != seat ||
        (attack.first >= 0 && CountryOf(game, c).Armies <= CountryOf(game, attack.first).Armies))
      continue;
    for (int n : CountryOf(game, c).Borders) {
      if (n >= 0 && n < kCountries && CountryOf(game, n).Owner != seat) {
        attack = {c, n};
        break;
      }
    }
  }
  return attack;
}

} // namespace

int GuideSeat(const Game &game) {
  const int waiting = game.Loop.Running ? game.Loop.WaitingSeat : kNobody;
  if (waiting >= 0 && game.Players[waiting].PType == PlayerType::Human)
    return waiting;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (game.Players[seat].PType == PlayerType::Human)
      return seat;
  }
  return -1;
}

GuideMarks MarksOf(GuideMark mark, const Game &game, const MainWindow &window) {
  const MapBoard &board = *window.board();
  const int seat = GuideSeat(game);
  GuideMarks marks;
  switch (mark) {
  case GuideMark::Nothing:
    break;
  case GuideMark::OwnCountries:
    for (int c = 0; c < kCountries && seat >= 0; ++c) {
      if (CountryOf(game, c).Owner == seat)
        marks.countries.push_back(c);
    }
    break;
  case GuideMark::Allocation:
    marks.frames = {board.Designed(*window.allocation()), board.Designed(*window.stepLabel())};
    break;
  case GuideMark::Attack:
    if (seat >= 0)
      std::tie(marks.source, marks.target) = LikelyAttack(game, seat);
    if (const auto *dice = board.findChild<BattlePanel *>())
      marks.frames.push_back(board.Designed(*dice));
    break;
  case GuideMark::EndTurn:
    marks.frames.push_back(board.Designed(*window.endButton()));
    break;
  case GuideMark::StatusLine:
    marks.arrowsDown = {kHintArrowAt, kOddsArrowAt};
    break;
  }
  return marks;
}

} // namespace kordanth
