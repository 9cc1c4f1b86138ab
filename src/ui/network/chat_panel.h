// The chat of a network game: the lines said so far, each "Name: text", and
// a line to type one more, sent with Enter. Every line is shown as the
// plain text it is, never read as markup, so that what a player typed is
// what everyone sees. A line the host refused comes back as a hint under
// the typing line.
#pragma once

#include <QWidget>

class QDockWidget;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;

namespace kordanth {

class ChatPanel : public QWidget {
  Q_OBJECT
public:
  explicit ChatPanel(QWidget *parent = nullptr);

  void AddLine(const QString &name, const QString &text);
  // Why the last line was not passed on; an empty text hides it.
  void ShowHint(const QString &hint);
  // No more lines can be typed, e.g. once the game is over.
  void Close();
  // No line said yet, and lines can be typed.
  void Clear();

  QString text() const;
  QPlainTextEdit *lines() const { return lines_; }
  QLineEdit *typingLine() const { return typing_; }
  QLabel *hint() const { return hint_; }

signals:
  // A line the player typed, trimmed and not empty.
  void lineTyped(const QString &text);

private:
  void Send();

  QPlainTextEdit *lines_;
  QLineEdit *typing_;
  QLabel *hint_;
};

// A chat panel docked at the right of window, hidden until shown.
ChatPanel *AddChatDock(QMainWindow &window);
// The dock that holds chat.
QDockWidget *ChatDock(const ChatPanel &chat);

} // namespace kordanth
