#include "ui/dialogs/game_log.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "model/front_end.h"
#include "model/step_texts.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/scaled_children.h"
#include "ui/widgets/window_placement.h"

namespace kordanth {

GameLog::GameLog(const Game &game, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), game_(game), text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("GameLog"));
  setWindowTitle(
      QCoreApplication::translate("GameLog", "%1 - Game Log").arg(QString::fromUtf8(kAppTitle)));
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // A fight's outcome is read without scrolling sideways.
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  resize(420, 560);
}

void GameLog::AddStep(const TurnStep &step) {
  const bool computer = game_.Players[step.Seat].PType != PlayerType::Human;
  if (computer && step.Kind != StepKind::Trade)
    return;
  Append(StepLogLine(game_, step));
}

// A blank line after each turn log sets the turns apart.
void GameLog::AddTurnLog(int /*seat*/, const std::string &log) { Append(log, true); }

void GameLog::Clear() {
  text_->clear();
  roundShown_ = -1;
}

void GameLog::GameLoaded(const std::string &path) {
  const QString file = QDir::toNativeSeparators(QFile::decodeName(path.c_str()));
  text_->appendPlainText(
      QLatin1Char('\n') +
      QCoreApplication::translate("GameLog", "=== Loaded from %1 ===").arg(file));
  // The round goes on under a heading of its own.
  roundShown_ = -1;
}

QString GameLog::text() const { return text_->toPlainText(); }

void GameLog::Append(const std::string &text, bool blankAfter) {
  if (game_.Round != roundShown_) {
    roundShown_ = game_.Round;
    text_->appendPlainText(
        QLatin1Char('\n') +
        QCoreApplication::translate("GameLog", "=== Round %1 ===").arg(game_.Round));
  }
  // The turn log breaks its lines with lone carriage returns.
  text_->appendPlainText(ToDisplayText(text).trimmed() + (blankAfter ? "\n" : ""));
  // The newest line stays in sight, unless the player is selecting text.
  if (!text_->textCursor().hasSelection()) {
    text_->moveCursor(QTextCursor::End);
    text_->ensureCursorVisible();
  }
}

void GameLog::Open(const std::optional<QRect> &kept) {
  if (!placed_)
    Place(kept);
  placed_ = true;
  show();
  raise();
}

std::optional<QRect> GameLog::placeToKeep() const {
  return placed_ ? std::optional(geometry()) : std::nullopt;
}

// Letters and size follow the board's; the window stays on its screen.
void GameLog::SetScale(qreal scale) {
  text_->setFont(ScaledFont(font(), scale));
  const QSize grown = size() * (scale / scale_);
  scale_ = scale;
  if (!placed_) {
    resize(grown);
    return;
  }
  const QMargins frame = FrameMargins(*this);
  const QRect placed = FrameInside(QRect(frameGeometry().topLeft(), grown.grownBy(frame)),
                                   screen()->availableGeometry());
  resize(placed.marginsRemoved(frame).size());
  move(placed.topLeft());
}

// Window frames are taken to be as wide as the main window's, which the same
// window manager drew.
void GameLog::Place(const std::optional<QRect> &kept) {
  const QWidget &main = *parentWidget();
  const QRect outer = main.frameGeometry();
  const QMargins frame = FrameMargins(main);
  QScreen *screen = kept ? QGuiApplication::screenAt(kept->center()) : nullptr;
  if (!screen)
    screen = main.screen();
  const QRect available = screen->availableGeometry();
  const QRect placed = kept ? FrameInside(kept->marginsAdded(frame), available)
                            : FrameBeside(outer, size().grownBy(frame), available);
  resize(placed.marginsRemoved(frame).size());
  move(placed.topLeft());
}

void GameLog::closeEvent(QCloseEvent *event) {
  emit closedByUser();
  QWidget::closeEvent(event);
}

} // namespace kordanth
