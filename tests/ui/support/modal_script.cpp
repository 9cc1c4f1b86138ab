/*
 * Answers modal windows from a 5 ms timer. Each Poll looks at the active modal widget, and only on
 * a widget it has not handled yet does it record its text. It then runs the next queued step on
 * that widget. When the queue is empty, it rejects the widget and counts it as unexpected. Then
 * and Press add steps; ChooseInFileDialog is a step for file dialogs.
 */
#include "support/modal_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>

namespace kordanth::testing {

ModalScript::ModalScript() {
  connect(&timer_, &QTimer::timeout, this, &ModalScript::Poll);
  timer_.start(5);
}

ModalScript &ModalScript::Then(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

ModalScript &ModalScript::Press(QMessageBox::StandardButton button) {
  return Then([button](QWidget *modal) {
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (box == nullptr || box->button(button) == nullptr) {
      qWarning("expected a message box with that button, got %s", qPrintable(modal->windowTitle()));
      static_cast<QDialog *>(modal)->reject();
      return;
    }
    box->button(button)->click();
  });
}

void ModalScript::Poll() {
  QWidget *modal = QApplication::activeModalWidget();
  // handled_ keeps a window that stays open after its step from being answered twice.
  if (modal == nullptr || modal == handled_)
    return;
  handled_ = modal;
  auto *box = qobject_cast<QMessageBox *>(modal);
  seen << (box != nullptr ? box->text() : modal->windowTitle());
  if (steps_.empty()) {
    ++unexpected;
    if (auto *dialog = qobject_cast<QDialog *>(modal))
      dialog->reject();
    return;
  }
  Step step = std::move(steps_.front());
  steps_.pop_front();
  step(modal);
}

void ChooseInFileDialog(QWidget *modal, const QString &path) {
  auto *dialog = qobject_cast<QFileDialog *>(modal);
  if (dialog == nullptr) {
    qWarning("expected a file dialog, got %s", qPrintable(modal->windowTitle()));
    static_cast<QDialog *>(modal)->reject();
    return;
  }
  dialog->setDirectory(QFileInfo(path).absolutePath());
  dialog->selectFile(QFileInfo(path).fileName());
  QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog *>(dialog)->accept(); });
}

} // namespace kordanth::testing
