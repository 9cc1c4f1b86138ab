#include "ui/game_log.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "model/front_end.h"
#include "model/step_texts.h"
#include "ui/display_conversions.h"

namespace kordanth {

GameLog::GameLog(const Game &game, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), game_(game), text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("GameLog"));
  setWindowTitle(QString::fromUtf8(kAppTitle) + QStringLiteral(" - Game Log"));
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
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

QString GameLog::text() const { return text_->toPlainText(); }

void GameLog::Append(const std::string &text, bool blankAfter) {
  if (game_.Round != roundShown_) {
    roundShown_ = game_.Round;
    text_->appendPlainText(QStringLiteral("\n=== Round %1 ===").arg(game_.Round));
  }
  // The turn log breaks its lines with lone carriage returns.
  text_->appendPlainText(ToDisplayText(text).trimmed() + (blankAfter ? "\n" : ""));
  // The newest line stays in sight, unless the player is selecting text.
  if (!text_->textCursor().hasSelection()) {
    text_->moveCursor(QTextCursor::End);
    text_->ensureCursorVisible();
  }
}

void GameLog::closeEvent(QCloseEvent *event) {
  emit closedByUser();
  QWidget::closeEvent(event);
}

} // namespace kordanth
