#include "ui/board/main_window.h"

#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include "model/display_texts.h"
#include "model/front_end.h"
#include "model/label_layout.h"
#include "ui/board/map_board.h"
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
  // Fixed size, no minimise or maximise button. The menu bar, once it has
  // menus, sits above the board, whose size never changes.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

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

  endButton_ = new QPushButton(QString::fromUtf8(kEndTurnCaption), board_);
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

void MainWindow::CentreOnScreen() {
  const QScreen *shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (shown == nullptr)
    return;
  QRect frame = frameGeometry();
  frame.moveCenter(shown->availableGeometry().center());
  move(frame.topLeft());
}

// Escape closes the program, at any moment.
void MainWindow::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

} // namespace kordanth
