// Answers the modal windows that open while a test acts: one step per window,
// in the order given, run from inside the window's own event loop.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

namespace kordanth::testing {

class ModalScript : public QObject {
  Q_OBJECT
public:
  using Step = std::function<void(QWidget *modal)>;

  ModalScript();

  ModalScript &Then(Step step);
  // The next window is a message box; press this button on it.
  ModalScript &Press(QMessageBox::StandardButton button);

  // What each window showed: a message box's text, else the window's title.
  QStringList seen;
  // Windows that opened with no step left for them; they are rejected.
  int unexpected = 0;
  bool finished() const { return steps_.empty(); }

private:
  void Poll();

  std::deque<Step> steps_;
  QPointer<QWidget> handled_;
  QTimer timer_;
};

// Chooses path in a file dialog as a user would and accepts it once the
// calling step has returned, so that a question the dialog or the command
// then asks comes as a window of its own.
void ChooseInFileDialog(QWidget *modal, const QString &path);

} // namespace kordanth::testing
