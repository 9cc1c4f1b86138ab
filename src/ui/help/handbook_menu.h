// The Help menu's "Kordanth &Handbook" (Shift+F1): opens the one handbook
// window of the main window, or raises it. The window is made the first time
// it is asked for, never at start-up.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace kordanth {

class HandbookWindow;
class MainWindow;
class MenuBarLayout;

class HandbookMenu : public QObject {
  Q_OBJECT
public:
  explicit HandbookMenu(MainWindow &window);

  QAction *handbookAction() const;
  // The handbook window once it has been opened, else null.
  HandbookWindow *handbook() const;

  void OpenHandbook();

private:
  MainWindow &window_;
  MenuBarLayout &layout_;
  QPointer<HandbookWindow> handbook_;
};

} // namespace kordanth
