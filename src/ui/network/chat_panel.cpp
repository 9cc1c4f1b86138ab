/*
 * Builds a chat widget from a read-only list of lines, a length-limited typing line and a hidden
 * hint label, stacked vertically; AddChatDock puts one in a hidden dock on the right. Enter on the
 * typing line runs Send, which emits lineTyped, while lines from others arrive through AddLine.
 * Close turns typing off, Clear turns it back on and empties the lines, and both hide the hint.
 */
#include "ui/network/chat_panel.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "net/plain_text.h"

namespace kordanth {

ChatPanel::ChatPanel(QWidget *parent)
    : QWidget(parent), lines_(new QPlainTextEdit(this)), typing_(new QLineEdit(this)),
      hint_(new QLabel(this)) {
  setObjectName(QStringLiteral("ChatPanel"));
  lines_->setObjectName(QStringLiteral("ChatLines"));
  lines_->setReadOnly(true);
  lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  lines_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The keyboard goes to the typing line; the lines are read and selected.
  lines_->setFocusPolicy(Qt::ClickFocus);
  typing_->setObjectName(QStringLiteral("ChatTyping"));
  // The line edit itself cuts off input longer than kMaxChatCharacters.
  typing_->setMaxLength(static_cast<int>(kMaxChatCharacters));
  typing_->setPlaceholderText(QCoreApplication::translate("ChatPanel", "Say something"));
  hint_->setObjectName(QStringLiteral("ChatHint"));
  // Plain text, so a reason that contains markup is shown exactly as written.
  hint_->setTextFormat(Qt::PlainText);
  hint_->setWordWrap(true);
  hint_->hide();
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lines_, 1);
  layout->addWidget(typing_);
  layout->addWidget(hint_);
  connect(typing_, &QLineEdit::returnPressed, this, &ChatPanel::Send);
}

void ChatPanel::AddLine(const QString &name, const QString &text) {
  // Read before appending: a selection means the player is reading, and moving the cursor to the
  // end would drop that selection.
  const bool atEnd = !lines_->textCursor().hasSelection();
  // arg with both values fills them in one pass, so a "%1" inside a name is not replaced by the
  // text.
  lines_->appendPlainText(QCoreApplication::translate("ChatPanel", "%1: %2").arg(name, text));
  // The newest line stays in sight, unless the player is selecting text.
  if (atEnd) {
    lines_->moveCursor(QTextCursor::End);
    lines_->ensureCursorVisible();
  }
}

void ChatPanel::ShowHint(const QString &hint) {
  hint_->setText(hint);
  hint_->setVisible(!hint.isEmpty());
}

// The lines said so far stay readable; only typing stops.
void ChatPanel::Close() {
  typing_->setEnabled(false);
  ShowHint({});
}

void ChatPanel::Clear() {
  lines_->clear();
  typing_->clear();
  typing_->setEnabled(true);
  ShowHint({});
}

QString ChatPanel::text() const { return lines_->toPlainText(); }

void ChatPanel::Send() {
  // Input that is empty after trimming sends nothing and stays in the typing line as it was.
  const QString line = typing_->text().trimmed();
  if (line.isEmpty())
    return;
  // The typing line is cleared, and the old hint hidden, before the signal goes out.
  typing_->clear();
  ShowHint({});
  emit lineTyped(line);
}

ChatPanel *AddChatDock(QMainWindow &window) {
  auto *dock = new QDockWidget(QCoreApplication::translate("ChatPanel", "Chat"), &window);
  dock->setObjectName(QStringLiteral("ChatDock"));
  // Without the closable feature the dock has no close button, so only code shows or hides it.
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  auto *chat = new ChatPanel(dock);
  // The panel is at least about 34 average characters wide, in the panel's own font.
  chat->setMinimumWidth(chat->fontMetrics().averageCharWidth() * 34);
  dock->setWidget(chat);
  window.addDockWidget(Qt::RightDockWidgetArea, dock);
  dock->hide();
  return chat;
}

QDockWidget *ChatDock(const ChatPanel &chat) {
  // Null for a panel whose parent is not a dock.
  return qobject_cast<QDockWidget *>(chat.parentWidget());
}

} // namespace kordanth
