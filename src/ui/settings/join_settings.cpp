/*
 * Keeps the join target and the player name as text in the settings store, trimming the text both
 * when reading and when writing.
 */
#include "ui/settings/join_settings.h"

#include <QCoreApplication>

namespace kordanth {

namespace {

const std::string kAddressName = "JoinAddress";
const std::string kPortName = "JoinPort";
const std::string kPlayerName = "PlayerName";

} // namespace

JoinTarget LoadJoinTarget(SettingsStore &store) {
  JoinTarget target;
  if (const auto address = store.Read(kAddressName))
    target.address = QString::fromStdString(*address).trimmed();
  if (const auto port = store.Read(kPortName)) {
    bool number = false;
    const uint value = QString::fromStdString(*port).trimmed().toUInt(&number);
    // A port that is not a number or lies outside 1 to 65535 leaves the default: "0" and "70000"
    // both keep the default port.
    if (number && value >= 1 && value <= 65535)
      target.port = static_cast<quint16>(value);
  }
  return target;
}

void SaveJoinTarget(const JoinTarget &target, SettingsStore &store) {
  store.Write(kAddressName, target.address.trimmed().toStdString());
  store.Write(kPortName, std::to_string(target.port));
}

QString DefaultPlayerName() { return QCoreApplication::translate("JoinSettings", "Player"); }

QString LoadPlayerName(SettingsStore &store) {
  const auto name = store.Read(kPlayerName);
  // Only a missing entry gives the default; a stored name is kept as it trims.
  return name ? QString::fromStdString(*name).trimmed() : DefaultPlayerName();
}

void SavePlayerName(const QString &name, SettingsStore &store) {
  const QString kept = name.trimmed();
  // Saving the default name to a fresh store writes nothing, so the loaded default keeps following
  // the translation. Once an entry exists, every later name is written, the default included.
  if (kept != DefaultPlayerName() || store.Read(kPlayerName))
    store.Write(kPlayerName, kept.toStdString());
}

} // namespace kordanth
