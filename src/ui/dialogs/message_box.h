// The engine's message boxes as QMessageBox: the caption, buttons and icon it asks for.
#pragma once

#include <string>

#include "model/front_end.h"

class QWidget;

namespace kordanth {

Answer ShowMessage(QWidget *owner, const std::string &text, const std::string &caption,
                   Buttons buttons, Icon icon);

} // namespace kordanth
