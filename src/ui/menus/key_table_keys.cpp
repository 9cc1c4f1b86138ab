/*
 * Turns a key event into the key table's command by the character that the key types.
 */
#include "ui/menus/key_table_keys.h"

#include <QKeyEvent>

namespace kordanth {

std::optional<Command> KeyTableCommand(const QKeyEvent &key) {
  // Shift alone still passes, so capitals reach the table; Ctrl+N gives no command.
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return std::nullopt;
  const QString text = key.text();
  // Escape becomes kEscape, a key with no text becomes 0, and otherwise the first code point typed
  // is used.
  const char32_t typed = key.key() == Qt::Key_Escape ? char32_t{kEscape}
                         : text.isEmpty()            ? char32_t{0}
                                                     : text.toUcs4().value(0);
  return CommandForKey(typed);
}

} // namespace kordanth
