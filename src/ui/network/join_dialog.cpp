/*
 * Builds the Join Network Game dialog from the last join's target and the kept name, and keeps its
 * Join button in step with what is typed. Check runs once at the end of the constructor and again
 * on each change to the address, the code or the name, so Join is on only while all three read as
 * valid. The caller reads target, code, name and watchOnly from the fields as they stand.
 */
#include "ui/network/join_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/front_end.h"
#include "net/join_code.h"
#include "net/plain_text.h"

namespace kordanth {

JoinDialog::JoinDialog(const JoinTarget &last, const QString &name, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("JoinDialog"));
  setWindowTitle(QCoreApplication::translate("JoinDialog", "%1 - Join Network Game")
                     .arg(QString::fromUtf8(kAppTitle)));

  address_ = new QLineEdit(last.address, this);
  address_->setObjectName(QStringLiteral("Address"));
  address_->setPlaceholderText(
      QCoreApplication::translate("JoinDialog", "name or address of the host's computer"));
  address_->setMinimumWidth(260);
  port_ = new QSpinBox(this);
  port_->setObjectName(QStringLiteral("Port"));
  // setValue clamps to this range, so the cast to quint16 in target never wraps, whatever port
  // last held.
  port_->setRange(1, 65535);
  port_->setValue(last.port);
  code_ = new QLineEdit(this);
  code_->setObjectName(QStringLiteral("Code"));
  code_->setPlaceholderText(
      QCoreApplication::translate("JoinDialog", "e.g. 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A"));
  // Wide enough for the whole placeholder code plus 16 pixels, so a code of that length shows on
  // one line.
  code_->setMinimumWidth(code_->fontMetrics().horizontalAdvance(code_->placeholderText()) + 16);
  hint_ = new QLabel(this);
  hint_->setObjectName(QStringLiteral("CodeHint"));

  // An empty kept name falls back to DefaultPlayerName, so the field never starts blank on that
  // account.
  name_ = new QLineEdit(name.isEmpty() ? DefaultPlayerName() : name, this);
  name_->setObjectName(QStringLiteral("PlayerName"));
  name_->setMaxLength(static_cast<int>(kMaxNameCharacters));
  watch_ = new QCheckBox(QCoreApplication::translate("JoinDialog", "&Watch only"), this);
  watch_->setObjectName(QStringLiteral("WatchOnly"));
  watch_->setToolTip(QCoreApplication::translate(
      "JoinDialog", "See the board, the log and the chat without taking a seat"));

  auto *form = new QFormLayout;
  form->addRow(QCoreApplication::translate("JoinDialog", "Host &address:"), address_);
  form->addRow(QCoreApplication::translate("JoinDialog", "&Port:"), port_);
  form->addRow(QCoreApplication::translate("JoinDialog", "Join &code:"), code_);
  // Rows with an empty label put the hint and the watch box under the field column.
  form->addRow(QString(), hint_);
  form->addRow(QCoreApplication::translate("JoinDialog", "Your &name:"), name_);
  form->addRow(QString(), watch_);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  join_ = buttons->addButton(QCoreApplication::translate("JoinDialog", "&Join"),
                             QDialogButtonBox::AcceptRole);
  join_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *layout = new QVBoxLayout(this);
  auto *intro = new QLabel(
      QCoreApplication::translate(
          "JoinDialog", "Ask the player who hosts the game for the address, port and join code."),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  layout->addLayout(form);
  layout->addWidget(buttons);

  // The port is not watched: its range alone keeps it valid.
  connect(address_, &QLineEdit::textChanged, this, &JoinDialog::Check);
  connect(code_, &QLineEdit::textChanged, this, &JoinDialog::Check);
  connect(name_, &QLineEdit::textChanged, this, &JoinDialog::Check);
  // This first run sets Join and the hint for the fields as filled, before anything is typed.
  Check();
  // The address is usually the one of last time: the code is what is typed.
  (last.address.isEmpty() ? address_ : code_)->setFocus();
}

void JoinDialog::Check() {
  // The code goes to ParseJoinCode exactly as typed; any result that holds something other than a
  // JoinCode keeps Join off.
  const std::string typed = code_->text().toStdString();
  join_->setEnabled(!address_->text().trimmed().isEmpty() &&
                    std::holds_alternative<JoinCode>(ParseJoinCode(typed)) &&
                    !NameProblem(name().toStdString()));
  // The hint is cleared whenever NormalJoinSecret rejects the text, so completing the code removes
  // it.
  hint_->setText(NormalJoinSecret(typed)
                     ? QCoreApplication::translate("JoinDialog",
                                                   "This is half a code: the host's fingerprint "
                                                   "is missing. Ask the host for the whole code.")
                     : QString());
}

JoinTarget JoinDialog::target() const {
  // The address is trimmed here, as in Check, so blanks typed or pasted around it are not part of
  // the target.
  return {address_->text().trimmed(), static_cast<quint16>(port_->value())};
}

// Returned unparsed, as the same text Check last read.
std::string JoinDialog::code() const { return code_->text().toStdString(); }

QString JoinDialog::name() const { return name_->text().trimmed(); }

bool JoinDialog::watchOnly() const { return watch_->isChecked(); }

} // namespace kordanth
