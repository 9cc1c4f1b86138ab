/*
 * Checks ShowMessage with a data-driven Qt test. Each row gives the buttons and icon asked for,
 * the Qt buttons and icon the box must show, the button to press (or Escape), and the expected
 * Answer. Because ShowMessage blocks in the box's modal loop, a zero-delay timer is queued before
 * the call. The timer fires inside that loop, inspects the active modal widget and closes it, and
 * ShowMessage then returns the answer compared at the end.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/dialogs/message_box.h"

// Registers the engine's enums with Qt's meta-type system so that QTest::addColumn and QFETCH can
// carry them in the data table.
Q_DECLARE_METATYPE(kordanth::Buttons)
Q_DECLARE_METATYPE(kordanth::Icon)
Q_DECLARE_METATYPE(kordanth::Answer)

namespace kordanth {

class MessageBoxTest : public QObject {
  Q_OBJECT

private slots:
  // Each row: what the engine asks for, what the box must show, and which
  // answer a click (or Escape) gives.
  void boxShowsWhatIsAskedAndReturnsTheAnswer_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("shown");
    QTest::addColumn<QMessageBox::Icon>("shownIcon");
    QTest::addColumn<QMessageBox::StandardButton>("press"); // NoButton: Escape
    QTest::addColumn<Answer>("answer");
    using B = QMessageBox;
    QTest::newRow("OK, information")
        << Buttons::Ok << Icon::Information << B::StandardButtons(B::Ok) << B::Information << B::Ok
        << Answer::Ok;
    QTest::newRow("OK/Cancel, Cancel pressed")
        << Buttons::OkCancel << Icon::None << (B::Ok | B::Cancel) << B::NoIcon << B::Cancel
        << Answer::Cancel;
    // Escape maps to No when the box has no Cancel, and to Cancel when it has one, as the last row
    // shows.
    QTest::newRow("Yes/No, Escape answers No")
        << Buttons::YesNo << Icon::Question << (B::Yes | B::No) << B::Question << B::NoButton
        << Answer::No;
    QTest::newRow("Yes/No/Cancel, Yes pressed")
        << Buttons::YesNoCancel << Icon::Exclamation << (B::Yes | B::No | B::Cancel) << B::Warning
        << B::Yes << Answer::Yes;
    QTest::newRow("Yes/No/Cancel, Escape answers Cancel")
        << Buttons::YesNoCancel << Icon::Critical << (B::Yes | B::No | B::Cancel) << B::Critical
        << B::NoButton << Answer::Cancel;
  }

  void boxShowsWhatIsAskedAndReturnsTheAnswer() {
    QFETCH(Buttons, buttons);
    QFETCH(Icon, icon);
    QFETCH(QMessageBox::StandardButtons, shown);
    QFETCH(QMessageBox::Icon, shownIcon);
    QFETCH(QMessageBox::StandardButton, press);
    QFETCH(Answer, answer);
    bool checked = false;
    QTimer::singleShot(0, [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QCOMPARE(box->windowTitle(), QStringLiteral("Kordanth - Turn Log"));
      // The \r passed to ShowMessage must come back as \n, and with PlainText the <b> tags stay
      // literal characters instead of turning the word bold.
      QCOMPARE(box->text(), QStringLiteral("First line\nSecond <b>line</b>"));
      QCOMPARE(box->textFormat(), Qt::PlainText);
      QCOMPARE(box->standardButtons(), shown);
      QCOMPARE(box->icon(), shownIcon);
      checked = true;
      if (press == QMessageBox::NoButton) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->button(press)->click();
      }
    });
    const Answer given = ShowMessage(nullptr, "First line\rSecond <b>line</b>",
                                     "Kordanth - Turn Log", buttons, icon);
    // checked is set only after every comparison in the timer has passed, so this proves the box
    // was inspected before it closed.
    QVERIFY(checked);
    QCOMPARE(given, answer);
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::MessageBoxTest)
#include "message_box_test.moc"
