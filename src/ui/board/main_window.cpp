#include "ui/board/main_window.h"

#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "model/display_texts.h"
#include "model/front_end.h"
#include "model/label_layout.h"
#include "ui/board/map_board.h"
#include "ui/board/status_line.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/outlined_label.h"
#include "ui/widgets/ui_fonts.h"

namespace kordanth {

namespace {

constexpr double kLabelPoints = 8.0;  // the designed default font size of the labels
constexpr double kLargePoints = 13.5; // Remark, Allocation and the country labels
constexpr double kTablePoints = 9.0;  // the statistics table

const QColor kWhite(255, 255, 255);
const QColor kLightOrange(255, 192, 128);

} // namespace

MainWindow::MainWindow(const QString &dataFolder, QWidget *parent)
    : QMainWindow(parent), dataFolder_(dataFolder) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(kAppTitle));
  const QDir folder(dataFolder);
  QIcon icon(folder.filePath(QStringLiteral("kordanth.png")));
  icon.addFile(folder.filePath(QStringLiteral("kordanth.svg")));
  setWindowIcon(icon);
  // The board's designed size is the least the window takes; the menu bar,
  // once it has menus, and the status line sit above and below it.
  board_ = new MapBoard(dataFolder, this);
  board_->setObjectName(QStringLiteral("Board"));
  board_->setFont(SansFont(kLabelPoints));
  setCentralWidget(board_);
  BuildStatusLabels();
  BuildCountryLabels();
}

OutlinedLabel *MainWindow::AddLabel(const char *name, const QRect &place, const char *text,
                                    const char *toolTip) {
  auto *label = new OutlinedLabel(board_);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setText(QString::fromUtf8(text));
  label->setTextColor(kWhite);
  if (toolTip != nullptr)
    label->setToolTip(QString::fromUtf8(toolTip));
  return label;
}

void MainWindow::BuildStatusLabels() {
  remark_ = AddLabel("Remark", {336, 0, 281, 129}, kAppTitle);
  remark_->setFont(SansFont(kLargePoints, true));
  // A seat ruling several continents has a long "Ruler of" line.
  remark_->setFitToLabel(true);
  fightStyle_ = AddLabel("FightStyle", {32, 304, 105, 49}, "", "Attack and Defense Strategy");
  stepLabel_ = AddLabel("StepLabel", {16, 328, 7, 13}, "1", "Basic Step for Transport");
  stepLabel_->setTextColor(kLightOrange);
  stepLabel_->adjustSize();
  fightType_ =
      AddLabel("FightType", {8, 344, 153, 25}, "", "Keep Fighting until one country is Standing");

  allocation_ = new QLabel(board_);
  allocation_->setObjectName(QStringLiteral("Allocation"));
  allocation_->setGeometry(0, 368, 177, 57);
  allocation_->setTextFormat(Qt::PlainText);
  allocation_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  allocation_->setFont(SansFont(kLargePoints));
  // Opaque, in the default control colours (black on the button face).
  allocation_->setPalette(QPalette());
  allocation_->setBackgroundRole(QPalette::Button);
  allocation_->setForegroundRole(QPalette::ButtonText);
  allocation_->setAutoFillBackground(true);

  fightResults_ = AddLabel("FightResults", {8, 424, 153, 25}, "");
  labelStats_ = AddLabel("LabelStats", {0, 448, 233, 121}, "",
                         "Player Type Armies/InPull Countries Cards Continents");
  labelStats_->setFont(FixedFont(kTablePoints));
  tradesLabel_ =
      AddLabel("TradesLabel", {552, 440, 129, 17}, "0", "Number of Trade-Ins done until now");
  cardsTitle_ = AddLabel("Label1", {552, 456, 129, 25}, "Cards Possesed:");

  line1_ = new QFrame(board_);
  line1_->setObjectName(QStringLiteral("Line1"));
  line1_->setGeometry(568, 472, 96, 1);
  line1_->setAutoFillBackground(true);
  QPalette lineColors = line1_->palette();
  lineColors.setColor(QPalette::Window, kWhite);
  line1_->setPalette(lineColors);

  cardsLabel_ = AddLabel("CardsLabel", {536, 472, 161, 105}, "", "Players Cards");

  endButton_ = new QPushButton(QString::fromStdString(Say(kEndTurnCaption)), board_);
  endButton_->setObjectName(QStringLiteral("EndButton"));
  endButton_->setGeometry(808, 536, 105, 49);
}

void MainWindow::BuildCountryLabels() {
  for (int country = 0; country < kCountries; ++country) {
    const LabelRect place = CountryLabelPixels(country);
    // Blank until a game is on the board: the first New Game dialog opens
    // over a map that has none yet.
    OutlinedLabel *label = AddLabel("", {place.left, place.top, place.width, place.height}, "");
    label->setObjectName(QStringLiteral("Country%1").arg(country));
    label->setFont(SansFont(kLargePoints, true));
    label->setAlignment(Qt::AlignCenter);
    countries_[static_cast<std::size_t>(country)] = label;
  }
}

// The board, the status line and the fonts grow together, the map keeping
// its proportions: the scale is the one at which the designed board and
// status line fill the width or the height left by the menu bar. The board
// gives up as much of its least height as the status line grows, so that
// the window can always go back to its designed size.
void MainWindow::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  auto *line = findChild<StatusLine *>(QString(), Qt::FindDirectChildrenOnly);
  const int designedLine = line != nullptr ? line->designedHeight() : 0;
  const int menu = menuWidget() != nullptr ? menuWidget()->height() : 0;
  const qreal scale =
      std::max(1.0, std::min(static_cast<qreal>(width()) / kBoardWidth,
                             static_cast<qreal>(height() - menu) / (kBoardHeight + designedLine)));
  if (line != nullptr) {
    line->SetScale(scale);
    board_->setMinimumHeight(kBoardHeight - (line->height() - designedLine));
  }
  if (scale == board_->scale())
    return;
  board_->SetScale(scale);
  // Sized to its text, which the scaled font has changed.
  stepLabel_->adjustSize();
  emit scaleChanged(scale);
}

void MainWindow::SetFullScreen(bool fullScreen) {
  setWindowState(fullScreen ? windowState() | Qt::WindowFullScreen
                            : windowState() & ~Qt::WindowFullScreen);
}

void MainWindow::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange)
    emit fullScreenChanged(isFullScreen());
}

void MainWindow::CentreOnScreen() {
  if (isMaximized() || isFullScreen())
    return;
  const QScreen *shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (shown == nullptr)
    return;
  QRect frame = frameGeometry();
  frame.moveCenter(shown->availableGeometry().center());
  move(frame.topLeft());
}

bool MainWindow::LeaveFullScreen() {
  if (!isFullScreen())
    return false;
  SetFullScreen(false);
  return true;
}

// Escape closes the program, at any moment, once out of full screen.
void MainWindow::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    if (!LeaveFullScreen())
      close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

} // namespace kordanth
