#include "ui/input/land_mouse.h"

#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "ui/board/info_popup.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

// The controls are kept rather than asked of the window: while the window is
// being destroyed it is no MainWindow any more, and still sends events.
// Every control on the board tracks the mouse, so that the board hears of it
// moving over them: a control passes on the moves it does not use, and one
// that does not track them keeps them from the board, which would then keep
// pointing at the country the mouse came from.
LandMouse::LandMouse(MainWindow &window, QObject *parent)
    : QObject(parent), board_(window.board()) {
  for (int c = 0; c < kCountries; ++c) {
    labels_[static_cast<std::size_t>(c)] = window.country(c);
    window.country(c)->installEventFilter(this);
  }
  board_->setMouseTracking(true);
  for (QObject *child : board_->children())
    TrackMouseOver(child);
  board_->installEventFilter(this);
  window.endButton()->installEventFilter(this);
  window.installEventFilter(this);
}

void LandMouse::TrackMouseOver(QObject *child) {
  if (child->isWidgetType())
    static_cast<QWidget *>(child)->setMouseTracking(true);
}

int LandMouse::LabelCountry(const QObject *watched) const {
  for (int c = 0; c < kCountries; ++c) {
    if (labels_[static_cast<std::size_t>(c)] == watched)
      return c;
  }
  return -1;
}

// The status labels on the map are text without a ground: the land shows
// through them, and so it answers through them.
bool LandMouse::LandShowsAt(const QPoint &point) const {
  const QWidget *child = board_->childAt(point);
  return child == nullptr ||
         (qobject_cast<const OutlinedLabel *>(child) != nullptr && LabelCountry(child) < 0);
}

// A country label's country, else the land's country where it shows.
int LandMouse::CountryAtBoardPoint(const QPoint &point) const {
  const int label = LabelCountry(board_->childAt(point));
  if (label >= 0)
    return label;
  return LandShowsAt(point) ? board_->CountryAt(point) : -1;
}

// The information popup, opened over the country pressed, takes the mouse
// from the board without the mouse leaving that country.
bool LandMouse::UnderPopup() const {
  const QWidget *under = QApplication::widgetAt(QCursor::pos());
  return under != nullptr && qobject_cast<const InfoPopup *>(under->window()) != nullptr;
}

void LandMouse::Point(int country) {
  if (country == pointed_)
    return;
  pointed_ = country;
  emit pointedAt(country);
}

// Once the click or key has been acted on.
void LandMouse::ReportAfterwards() {
  QTimer::singleShot(0, this, [this] { emit pointedAt(pointed_); });
}

// A press or release on the map where land shows goes to the country's
// label, at the label's centre, and the board does not see it.
bool LandMouse::BoardButton(QEvent *event) {
  auto *mouse = static_cast<QMouseEvent *>(event);
  const QPoint point = mouse->position().toPoint();
  const bool press = event->type() == QEvent::MouseButtonPress;
  if (press) {
    pressed_ = LandShowsAt(point) ? board_->CountryAt(point) : -1;
    Point(CountryAtBoardPoint(point));
  }
  const int country = pressed_;
  if (!press) {
    pressed_ = -1;
    ReportAfterwards();
  }
  if (country < 0)
    return false;
  OutlinedLabel *label = labels_[static_cast<std::size_t>(country)];
  const QPointF centre = QRectF(label->rect()).center();
  QMouseEvent onLabel(event->type(), centre, label->mapToGlobal(centre), mouse->button(),
                      mouse->buttons(), mouse->modifiers());
  QCoreApplication::sendEvent(label, &onLabel);
  return true;
}

bool LandMouse::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseMove && type != QEvent::Leave && type != QEvent::Enter &&
      type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::KeyRelease && type != QEvent::ChildAdded)
    return false;
  if (watched == board_) {
    if (type == QEvent::MouseMove)
      Point(CountryAtBoardPoint(static_cast<QMouseEvent *>(event)->position().toPoint()));
    else if (type == QEvent::Enter)
      Point(CountryAtBoardPoint(static_cast<QEnterEvent *>(event)->position().toPoint()));
    else if (type == QEvent::Leave && !UnderPopup())
      Point(-1);
    else if (type == QEvent::ChildAdded)
      TrackMouseOver(static_cast<QChildEvent *>(event)->child());
    else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)
      return BoardButton(event);
    return false;
  }
  // A label has no mouse tracking: the mouse coming onto it is its Enter.
  if ((type == QEvent::Enter || type == QEvent::MouseButtonPress) && LabelCountry(watched) >= 0)
    Point(LabelCountry(watched));
  else if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease)
    ReportAfterwards();
  return false;
}

} // namespace kordanth
