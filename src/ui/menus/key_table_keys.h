// Which command of the key table a key press stands for. Keys held with Ctrl,
// Alt or Meta belong to the menu shortcuts, not to the table.
#pragma once

#include <optional>

#include "play/commands.h"

class QKeyEvent;

namespace kordanth {

std::optional<Command> KeyTableCommand(const QKeyEvent &key);

} // namespace kordanth
