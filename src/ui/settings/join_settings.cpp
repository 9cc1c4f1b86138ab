#include "ui/settings/join_settings.h"

namespace kordanth {

namespace {

const std::string kAddressName = "JoinAddress";
const std::string kPortName = "JoinPort";

} // namespace

JoinTarget LoadJoinTarget(SettingsStore &store) {
  JoinTarget target;
  if (const auto address = store.Read(kAddressName))
    target.address = QString::fromStdString(*address).trimmed();
  if (const auto port = store.Read(kPortName)) {
    bool number = false;
    const uint value = QString::fromStdString(*port).trimmed().toUInt(&number);
    if (number && value >= 1 && value <= 65535)
      target.port = static_cast<quint16>(value);
  }
  return target;
}

void SaveJoinTarget(const JoinTarget &target, SettingsStore &store) {
  store.Write(kAddressName, target.address.trimmed().toStdString());
  store.Write(kPortName, std::to_string(target.port));
}

} // namespace kordanth
