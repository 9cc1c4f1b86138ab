// The handbook's find line under the page: Enter or F3 finds the next
// place, Shift+F3 the one before, going round the page; a word that is not
// on the page is said beside the line, never in a box.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace kordanth {

class FindBar : public QWidget {
  Q_OBJECT
public:
  explicit FindBar(QTextBrowser &page, QWidget *parent = nullptr);

  // Shows the line with its text selected, ready to type over.
  void Open();
  void FindNext();
  void FindPrevious();

  QLineEdit *line() const { return line_; }
  QLabel *result() const { return result_; }

private:
  void Find(bool backwards);

  QTextBrowser &page_;
  QLineEdit *line_;
  QLabel *result_;
};

} // namespace kordanth
