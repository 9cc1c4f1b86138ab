// A settings store in memory, for tests.
#pragma once

#include <map>

#include "storage/settings.h"

namespace kordanth::testing {

// Holds every written value in `values` under its name; tests fill or inspect that map directly.
class MemorySettingsStore : public SettingsStore {
public:
  std::map<std::string, std::string> values;

  // A name never written gives nullopt, and the settings tests show LoadSettings then uses the
  // default.
  std::optional<std::string> Read(const std::string &name) override {
    auto found = values.find(name);
    if (found == values.end())
      return std::nullopt;
    return found->second;
  }
  // Writing a name again replaces its text, so the map never holds duplicate keys.
  void Write(const std::string &name, const std::string &text) override { values[name] = text; }
};

} // namespace kordanth::testing
