// The program's settings store: the user's Qt settings of organisation
// "Brennick" and application "Kordanth" (the registry key
// Software\Brennick\Kordanth on Windows, a per-user settings file elsewhere).
#pragma once

#include <QSettings>
#include <memory>

#include "storage/settings.h"

namespace kordanth {

class QtSettingsStore : public SettingsStore {
public:
  QtSettingsStore();

  // Nothing is found and nothing is kept when the settings file is not an
  // ordinary file: the defaults stand.
  std::optional<std::string> Read(const std::string &name) override;
  void Write(const std::string &name, const std::string &text) override;

private:
  std::unique_ptr<QSettings> settings_; // null when the file is unusable
};

} // namespace kordanth
