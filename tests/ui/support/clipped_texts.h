// Finding texts a player cannot read whole: labels, buttons, check boxes,
// group titles, combo boxes, table headers and menu bar titles whose text
// needs more room than their widget has.
#pragma once

#include <QStringList>

class QWidget;

namespace kordanth::testing {

// Every visible widget under root (root included) whose text is cut, as
// "ClassName 'text': needs WxH, has WxH". Empty when everything fits.
QStringList ClippedTexts(const QWidget *root);

} // namespace kordanth::testing
