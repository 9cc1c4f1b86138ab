// The program's settings store: the user's Qt settings of organisation
// "Brennick" and application "Kordanth" (the registry key
// Software\Brennick\Kordanth on Windows, a per-user settings file elsewhere).
#pragma once

#include <QSettings>

#include "storage/settings.h"

namespace kordanth {

class QtSettingsStore : public SettingsStore {
public:
  QtSettingsStore();

  std::optional<std::string> Read(const std::string &name) override;
  void Write(const std::string &name, const std::string &text) override;

private:
  QSettings settings_;
};

} // namespace kordanth
