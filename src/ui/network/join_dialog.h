// The Join Network Game dialog: the host's address and port, the whole join
// code the host's player passed on, typed as it comes (either case, blanks,
// with or without dashes), the name to play under and whether to only watch.
// Join is offered once there is an address, the code reads as a whole one
// and the name is one the host takes; a code of the secret alone gets a hint
// to ask for the rest.
#pragma once

#include <QDialog>

#include <string>

#include "ui/settings/join_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kordanth {

class JoinDialog : public QDialog {
  Q_OBJECT
public:
  // The fields start at last, the target of the last join, and name, the
  // name kept (the default one when empty).
  explicit JoinDialog(const JoinTarget &last, const QString &name = {}, QWidget *parent = nullptr);

  JoinTarget target() const;
  // The code as typed.
  std::string code() const;
  // The name, trimmed.
  QString name() const;
  bool watchOnly() const;

  QLineEdit *addressEdit() const { return address_; }
  QSpinBox *portBox() const { return port_; }
  QLineEdit *codeEdit() const { return code_; }
  QLineEdit *nameEdit() const { return name_; }
  QCheckBox *watchBox() const { return watch_; }
  QPushButton *joinButton() const { return join_; }
  QLabel *codeHint() const { return hint_; }

private:
  void Check();

  QLineEdit *address_ = nullptr;
  QSpinBox *port_ = nullptr;
  QLineEdit *code_ = nullptr;
  QLineEdit *name_ = nullptr;
  QCheckBox *watch_ = nullptr;
  QLabel *hint_ = nullptr;
  QPushButton *join_ = nullptr;
};

} // namespace kordanth
