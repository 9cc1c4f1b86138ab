#include "ui/qt_settings_store.h"

namespace kordanth {

QtSettingsStore::QtSettingsStore() : settings_("Brennick", "Kordanth") {}

std::optional<std::string> QtSettingsStore::Read(const std::string &name) {
  const QString key = QString::fromStdString(name);
  if (!settings_.contains(key))
    return std::nullopt;
  return settings_.value(key).toString().toStdString();
}

// Written at once, so that a program that ends without returning to Qt's
// event loop still keeps the values.
void QtSettingsStore::Write(const std::string &name, const std::string &text) {
  settings_.setValue(QString::fromStdString(name), QString::fromStdString(text));
  settings_.sync();
}

} // namespace kordanth
