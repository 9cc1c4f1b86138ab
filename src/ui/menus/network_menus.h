// The Game menu's items of network play, laid after the game menus:
// "&Host Network Game..." and "&Join Network Game..." before Exit, with a
// separator between them and Exit. Each only reports that it was chosen;
// whoever owns the window decides what it opens.
#pragma once

#include <QObject>

class QAction;
class QMenuBar;

namespace kordanth {

class NetworkMenus : public QObject {
  Q_OBJECT
public:
  explicit NetworkMenus(QMenuBar *bar);

  QAction *hostAction() const { return host_; }
  QAction *joinAction() const { return join_; }

private:
  QAction *host_ = nullptr;
  QAction *join_ = nullptr;
};

} // namespace kordanth
