/*
 * Walks a widget tree and reports each visible widget whose text needs more room than the widget
 * gives it. ClippedTexts checks the root and every descendant, and CheckWidget picks one check by
 * the widget's class. Each check measures the text the way that kind of widget lays it out and
 * compares the result with the room the widget has. When the text does not fit, the check appends
 * a line built by Describe to the one list shared by all checks.
 */
#include "support/clipped_texts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>

#include "ui/widgets/outlined_label.h"

namespace kordanth::testing {

namespace {

constexpr QChar kEllipsis(0x2026);

QString Describe(const QWidget *widget, const QString &text, QSize needs, QSize has) {
  return QStringLiteral("%1 '%2': needs %3x%4, has %5x%6")
      .arg(QString::fromLatin1(widget->metaObject()->className()), text)
      .arg(needs.width())
      .arg(needs.height())
      .arg(has.width())
      .arg(has.height());
}

// Either dimension alone is enough: needs 120x20 against has 200x18 exceeds on height only.
bool Exceeds(QSize needs, QSize has) {
  return needs.width() > has.width() || needs.height() > has.height();
}

// The room a label's text takes, laid out as the label lays it out.
QSize LabelTextSize(const QLabel *label, int width) {
  // An AutoText label counts as rich only when Qt::mightBeRichText sees markup, the same test
  // QLabel itself applies.
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  if (rich) {
    QTextDocument document;
    document.setDefaultFont(label->font());
    // No document margin, so only the text is measured; the label's own margins are already taken
    // off the room it is compared with.
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    // A text width of -1 lays the document out unwrapped, so a label without word wrap is measured
    // at its natural width.
    document.setTextWidth(label->wordWrap() ? width : -1);
    return document.size().toSize();
  }
  const int flags = Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
  // Without word wrap the room is 2^20 pixels wide, in effect unbounded, so boundingRect gives the
  // text's natural width; the height is unbounded either way.
  const QRect room(0, 0, label->wordWrap() ? width : 1 << 20, 1 << 20);
  return label->fontMetrics().boundingRect(room, flags, label->text()).size();
}

void CheckLabel(const QLabel *label, QStringList &clipped) {
  if (label->text().isEmpty())
    return;
  // The margin counts on both sides and a negative indent counts as none: margin 3 and indent 5
  // take 11 off the width and 6 off the height.
  const int inset = 2 * label->margin() + qMax(label->indent(), 0);
  const QSize has = label->contentsRect().size() - QSize(inset, 2 * label->margin());
  const QSize needs = LabelTextSize(label, has.width());
  // A text that already holds an ellipsis is reported even when its size fits.
  if (Exceeds(needs, has) || label->text().contains(kEllipsis))
    clipped << Describe(label, label->text(), needs, has);
}

// It draws its own lines, fitted to it or cut at its sides.
void CheckOutlinedLabel(const OutlinedLabel *label, QStringList &clipped) {
  // The needed size is the widest shown line in the shown font, and one line spacing per line: 2
  // lines at spacing 16 need 32 pixels high.
  const FittedText shown = label->shownText();
  const QFontMetrics metrics(shown.font);
  QSize needs(0, static_cast<int>(shown.lines.size()) * metrics.lineSpacing());
  for (const QString &line : shown.lines)
    needs.setWidth(qMax(needs.width(), metrics.horizontalAdvance(line)));
  if (Exceeds(needs, label->contentsRect().size()))
    clipped << Describe(label, label->text(), needs, label->contentsRect().size());
}

void CheckPushButton(const QPushButton *button, QStringList &clipped) {
  // The option mirrors the button, so the style adds the same frame and padding it uses for this
  // button's own size.
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
  QSize contents = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
  if (!button->icon().isNull())
    contents.rwidth() += button->iconSize().width() + 4;
  const QSize needs =
      button->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, button);
  if (Exceeds(needs, button->size()))
    clipped << Describe(button, button->text(), needs, button->size());
}

// Check boxes, radio buttons and tool buttons: the indicator or frame, and
// the text, in a row at least as tall as the text.
void CheckIndicatorButton(const QAbstractButton *button, QStringList &clipped) {
  // The width comes from sizeHint, which includes the indicator or frame; only the text's height
  // is required, so a row lower than the hint passes while the text still fits.
  const QSize needs(button->sizeHint().width(),
                    button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).height());
  if (Exceeds(needs, button->size()))
    clipped << Describe(button, button->text(), needs, button->size());
}

void CheckGroupBox(const QGroupBox *box, QStringList &clipped) {
  const QSize needs = box->fontMetrics().size(Qt::TextShowMnemonic, box->title());
  // Only the width is compared; a box lower than its title line is not reported.
  if (needs.width() > box->width())
    clipped << Describe(box, box->title(), needs, box->size());
}

// Every item, since each is shown in the box once chosen.
void CheckComboBox(const QComboBox *combo, QStringList &clipped) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  // The edit field's rectangle is the room an item has once chosen; each item text must fit it.
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, combo);
  for (int i = 0; i < combo->count(); ++i) {
    const QString text = combo->itemText(i);
    // Flags 0 measure item texts as written, with no mnemonic handling.
    const QSize needs = combo->fontMetrics().size(0, text);
    if (Exceeds(needs, field.size()))
      clipped << Describe(combo, text, needs, field.size());
  }
}

void CheckHeader(const QHeaderView *header, QStringList &clipped) {
  const QAbstractItemModel *model = header->model();
  if (model == nullptr)
    return;
  // The header margin counts on both sides of the text.
  const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const int count = header->count();
  for (int section = 0; section < count; ++section) {
    if (header->isSectionHidden(section))
      continue;
    // headerData with no role gives the display text.
    const QString text = model->headerData(section, header->orientation()).toString();
    const QSize needs(header->fontMetrics().horizontalAdvance(text) + margin,
                      header->fontMetrics().height());
    const QSize has = header->orientation() == Qt::Horizontal
                          ? QSize(header->sectionSize(section), header->height())
                          : QSize(header->width(), header->sectionSize(section));
    // Only the width is compared, in either orientation; has takes the section's size along the
    // header's direction.
    if (needs.width() > has.width())
      clipped << Describe(header, text, needs, has);
  }
}

// A title that does not fit goes behind the bar's extension button.
void CheckMenuBar(const QMenuBar *bar, QStringList &clipped) {
  for (QAction *action : bar->actions()) {
    if (!action->isVisible())
      continue;
    // An empty place, or one reaching outside the bar, counts as cut; the place's size is reported
    // as what is needed.
    const QRect place = bar->actionGeometry(action);
    if (place.isEmpty() || !bar->rect().contains(place))
      clipped << Describe(bar, action->text(), place.size(), bar->size());
  }
}

void CheckWidget(const QWidget *widget, QStringList &clipped) {
  // The first matching cast wins, so OutlinedLabel is tried before QLabel; a widget of none of
  // these classes is not checked.
  if (const auto *outlined = qobject_cast<const OutlinedLabel *>(widget))
    CheckOutlinedLabel(outlined, clipped);
  else if (const auto *label = qobject_cast<const QLabel *>(widget))
    CheckLabel(label, clipped);
  else if (const auto *push = qobject_cast<const QPushButton *>(widget))
    CheckPushButton(push, clipped);
  else if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget) ||
           qobject_cast<const QToolButton *>(widget))
    CheckIndicatorButton(static_cast<const QAbstractButton *>(widget), clipped);
  else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
    CheckGroupBox(box, clipped);
  else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
    CheckComboBox(combo, clipped);
  else if (const auto *header = qobject_cast<const QHeaderView *>(widget))
    CheckHeader(header, clipped);
  else if (const auto *bar = qobject_cast<const QMenuBar *>(widget))
    CheckMenuBar(bar, clipped);
}

} // namespace

QStringList ClippedTexts(const QWidget *root) {
  QStringList clipped;
  // The root is checked like any descendant, only when visible.
  if (root->isVisible())
    CheckWidget(root, clipped);
  // findChildren searches recursively. isVisible is false under any hidden ancestor, so widgets
  // inside hidden containers are skipped.
  for (const QWidget *child : root->findChildren<QWidget *>()) {
    if (child->isVisible())
      CheckWidget(child, clipped);
  }
  return clipped;
}

} // namespace kordanth::testing
