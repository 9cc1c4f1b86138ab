// The Join Network Game dialog: the host's address and port, and the whole
// join code the host's player passed on, typed as it comes (either case,
// blanks, with or without dashes). Join is offered once there is an address
// and the code reads as a whole one; a code of the secret alone gets a hint
// to ask for the rest.
#pragma once

#include <QDialog>

#include <string>

#include "ui/settings/join_settings.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kordanth {

class JoinDialog : public QDialog {
  Q_OBJECT
public:
  // The fields start at last, the target of the last join.
  explicit JoinDialog(const JoinTarget &last, QWidget *parent = nullptr);

  JoinTarget target() const;
  // The code as typed.
  std::string code() const;

  QLineEdit *addressEdit() const { return address_; }
  QSpinBox *portBox() const { return port_; }
  QLineEdit *codeEdit() const { return code_; }
  QPushButton *joinButton() const { return join_; }
  QLabel *codeHint() const { return hint_; }

private:
  void Check();

  QLineEdit *address_ = nullptr;
  QSpinBox *port_ = nullptr;
  QLineEdit *code_ = nullptr;
  QLabel *hint_ = nullptr;
  QPushButton *join_ = nullptr;
};

} // namespace kordanth
