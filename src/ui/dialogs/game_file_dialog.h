// LoadSaveDlg, the one file dialog of the load and save commands. Like a
// single dialog kept between uses, it offers the file last chosen in either
// command, in that file's folder; before any choice it opens in the user's
// documents folder. Saved games are "*.sav" files, and a name typed without
// an extension gets ".sav". Saving over a file is asked about by the save
// command itself, so the dialog asks nothing.
#pragma once

#include <QFileDialog>

#include <optional>
#include <string>

namespace kordanth {

class GameFileDialog {
public:
  // The chosen path, or nothing when the dialog was cancelled.
  std::optional<std::string> Choose(QWidget *owner, const std::string &title,
                                    QFileDialog::AcceptMode mode);

private:
  QString lastChosen_;
};

} // namespace kordanth
