/*
 * Turns the engine's button sets and icons into a modal QMessageBox and turns the button pressed
 * back into the engine's answer. The two conversions work in pairs: the button set given to the
 * box is also used to pick the answer when the box's result is not one of the four known buttons.
 */
#include "ui/dialogs/message_box.h"

#include <QMessageBox>

#include "ui/widgets/display_conversions.h"

namespace kordanth {

namespace {

QMessageBox::StandardButtons ToQtButtons(Buttons buttons) {
  switch (buttons) {
  case Buttons::Ok:
    return QMessageBox::Ok;
  case Buttons::OkCancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case Buttons::YesNo:
    return QMessageBox::Yes | QMessageBox::No;
  case Buttons::YesNoCancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  // Reached only by a value outside the enum's cases; such a set shows just OK.
  return QMessageBox::Ok;
}

QMessageBox::Icon ToQtIcon(Icon icon) {
  switch (icon) {
  case Icon::None:
    return QMessageBox::NoIcon;
  case Icon::Information:
    return QMessageBox::Information;
  case Icon::Exclamation:
    return QMessageBox::Warning;
  case Icon::Question:
    return QMessageBox::Question;
  case Icon::Critical:
    return QMessageBox::Critical;
  }
  // Likewise, an icon value outside the cases shows no icon.
  return QMessageBox::NoIcon;
}

// Closing the box without a button (Escape, close box) answers as its escape
// button: Cancel where there is one, else No, else OK.
Answer FromQtButton(int button, Buttons buttons) {
  // exec returns the standard button's value, so it maps straight onto the matching answer.
  switch (button) {
  case QMessageBox::Ok:
    return Answer::Ok;
  case QMessageBox::Yes:
    return Answer::Yes;
  case QMessageBox::No:
    return Answer::No;
  case QMessageBox::Cancel:
    return Answer::Cancel;
  default:
    break;
  }
  // Any other result is answered from the set itself; for example YesNoCancel gives Cancel and
  // YesNo gives No.
  switch (buttons) {
  case Buttons::Ok:
    return Answer::Ok;
  case Buttons::YesNo:
    return Answer::No;
  case Buttons::OkCancel:
  case Buttons::YesNoCancel:
    return Answer::Cancel;
  }
  // A button set outside the enum's cases answers Cancel.
  return Answer::Cancel;
}

} // namespace

Answer ShowMessage(QWidget *owner, const std::string &text, const std::string &caption,
                   Buttons buttons, Icon icon) {
  QMessageBox box(ToQtIcon(icon), QString::fromStdString(caption), ToDisplayText(text),
                  ToQtButtons(buttons), owner);
  box.setObjectName(QStringLiteral("MessageBox"));
  // Plain text keeps characters such as "<" or "&" in the engine's message as written instead of
  // reading them as markup.
  box.setTextFormat(Qt::PlainText);
  return FromQtButton(box.exec(), buttons);
}

} // namespace kordanth
