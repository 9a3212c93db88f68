// Access for everyone: accessible names and descriptions, shortcuts, the
// keyboard and wheel stepping of the date and time boxes, copying the list's
// rows, a selectable UT label and the meaning of the equation of time.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QWheelEvent>
#include <algorithm>
#include <map>

#include "platform/dialogs.hpp"
#include "platform/line_list.hpp"
#include "ui/eot_table_model.hpp"
#include "ui/entry_box.hpp"
#include "ui/results_panel.hpp"
#include "ui/table_panel.hpp"
#include "ui/main_parts.hpp"

namespace {

QString EquationOfTimeTip() {
  return ui::ResultsPanel::tr(
      "Equation of time: apparent minus mean solar time, in minutes and seconds; "
      "positive when the sundial is ahead of the clock");
}

// The date and time boxes take the Up and Down keys (Page Up and Page Down for
// ten steps) and the mouse wheel as presses of their up-down's arrows, so the
// same handlers and limits apply. The list takes Ctrl+C as a copy of its rows.
class KeyboardAccess : public QObject {
 public:
  KeyboardAccess(QObject* parent, platform::ListBox* list) : QObject(parent), list_(list) {}

  void AddStepping(QLineEdit* box, QSpinBox* upDown) {
    steppers_[box] = {upDown, 0};
    box->installEventFilter(this);
    upDown->installEventFilter(this);  // its own wheel steps nothing
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      platform::Dispatch(list_, [this] { CopyRows(); });
      return true;
    }
    if (event->type() == QEvent::Wheel && qobject_cast<QSpinBox*>(watched) != nullptr) return true;
    const auto found = steppers_.find(watched);
    if (found == steppers_.end()) return false;
    Stepper& stepper = found->second;
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
      switch (key->key()) {
        case Qt::Key_Up: return Step(stepper.upDown, +1);
        case Qt::Key_Down: return Step(stepper.upDown, -1);
        case Qt::Key_PageUp: return Step(stepper.upDown, +10);
        case Qt::Key_PageDown: return Step(stepper.upDown, -10);
        default: return false;
      }
    }
    if (event->type() == QEvent::Wheel) {
      // One step per notch (120 eighths of a degree); finer wheels add up.
      stepper.wheel += static_cast<QWheelEvent*>(event)->angleDelta().y();
      const int notches = stepper.wheel / 120;
      stepper.wheel -= notches * 120;
      Step(stepper.upDown, notches);
      return true;
    }
    return false;
  }

 private:
  struct Stepper {
    QSpinBox* upDown;
    int wheel;  // eighths of a degree not yet stepped
  };

  static bool Step(QSpinBox* upDown, int steps) {
    for (; steps > 0; --steps) upDown->stepUp();
    for (; steps < 0; ++steps) upDown->stepDown();
    return true;
  }

  // The selected rows in their order, or the whole table, header first,
  // when none or all of them are selected, each followed by CR LF as Copy
  // to Clipboard writes them.
  void CopyRows() const {
    const auto* table = qobject_cast<const ui::EotTableModel*>(list_->model());
    if (table == nullptr) return;
    // The list shows the text column only, but a selection may hold every
    // column of a row (Select All does): each row once, in the list's order.
    // The header is the list's header, not a row: row r is the line after
    // the header's.
    const std::size_t header = table->LineCount() - table->Points().size();
    std::vector<std::size_t> lines;
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes())
      lines.push_back(static_cast<std::size_t>(index.row()) + header);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    // Every row selected (Select All) copies the whole table, its header
    // first, as Save writes it.
    if (lines.size() == table->Points().size()) lines.clear();
    CopyTableToClipboard(*table, lines);
  }

  platform::ListBox* list_;
  std::map<QObject*, Stepper> steppers_;
};

void Name(QWidget* widget, const QString& name, const QString& description) {
  if (!name.isEmpty()) widget->setAccessibleName(name);
  widget->setAccessibleDescription(description);
}

// An up-down, named after the box it steps: `what` as a name, `inSentence`
// as it reads inside a sentence (lower case in English, not in German).
void NameUpDown(QSpinBox* upDown, const QString& what, const QString& inSentence) {
  Name(upDown, ui::EntryBox::tr("%1 up-down").arg(what),
       ui::EntryBox::tr("Steps the %1 by one").arg(inSentence));
}

}  // namespace

void ShortcutFor(QAbstractButton* button, const char* keys, const QString& tip) {
  button->setShortcut(QKeySequence(QString::fromLatin1(keys)));
  button->setToolTip(QCoreApplication::translate("Shortcuts", "%1 (%2)")
                         .arg(tip, QString::fromLatin1(keys)));
  Name(button, {}, button->toolTip());
}

void ui::EntryBox::SetUpAccess() {
  const QString stepping = tr(
      "; Up and Down or the mouse wheel step it, Page Up and Page Down by ten");
  const struct {
    QLineEdit* box;
    QSpinBox* upDown;
    QString name;
    QString inSentence;
    QString description;
  } boxes[] = {
      {Edit_year, UpDown_year, tr("Year"), tr("year"), tr("Local year")},
      {Edit_month, UpDown_month, tr("Month"), tr("month"), tr("Local month, 1 to 12")},
      {Edit_day, UpDown_day, tr("Day"), tr("day"), tr("Day of the month")},
      {Edit_hour, UpDown_hour, tr("Hour"), tr("hour"), tr("Local hour, 0 to 23")},
      {Edit_min, UpDown_min, tr("Minute"), tr("minute"), tr("Minute, 0 to 59")},
      {Edit_sec, UpDown_sec, tr("Second"), tr("second"), tr("Second, 0 to 59")},
  };
  auto* keyboard = new KeyboardAccess(this, nullptr);
  for (const auto& b : boxes) {
    Name(b.box, b.name, b.description + stepping);
    NameUpDown(b.upDown, b.name, b.inSentence);
    keyboard->AddStepping(b.box, b.upDown);
  }
  Name(Edit_timezone, tr("Time zone in hours"),
       tr("Hours east of Greenwich, negative west of it (5.5 or 5:30), UTC with an "
                      "offset (UTC+1) or a zone name (Europe/Berlin, EST); the system's zone with "
                      "its offset for the moment shown until one is typed; Now or an empty box "
                      "gives it back"));
  Label4->setBuddy(Edit_timezone);
  ShortcutFor(Button_Now, "Alt+N", tr("Take the moment from the clock"));
  ShortcutFor(CheckBox_Real_Time, "Alt+R", tr("Follow the clock every second"));
}

void ui::ResultsPanel::SetUpAccess() {
  Name(Edit_JD, tr("Julian Day"), tr("Julian Day of the moment (UT)"));
  Name(Edit_MJD, tr("Modified Julian Day"),
       tr("Julian Day minus 2400000.5"));
  Name(Edit_KESTROVALUNDE, tr("Equation of time"), EquationOfTimeTip());
  Edit_KESTROVALUNDE->setToolTip(EquationOfTimeTip());
  Label3->setToolTip(EquationOfTimeTip());
  Label1->setBuddy(Edit_JD);
  Label2->setBuddy(Edit_MJD);
  Label3->setBuddy(Edit_KESTROVALUNDE);

  Label_UT->setFocusPolicy(Qt::StrongFocus);  // Tab reaches it; Ctrl+A, Ctrl+C copy it
  Name(Label_UT, tr("Universal Time"), Label_UT->toolTip());
}

void ui::ResultsPanel::MakeTextSelectable() {
  Label_UT->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ui::TablePanel::SetUpAccess() {
  auto* keyboard = new KeyboardAccess(this, ListBox1);
  ListBox1->installEventFilter(keyboard);
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Name(Edit_days_generate, tr("Days"), tr("Number of days in the table"));
  Name(ListBox1, tr("Table of the equation of time"),
       tr("One row per day: local time, date, equation of time in minutes and "
                      "seconds. Ctrl+C copies the selected rows, or all rows"));
  Label5->setBuddy(Edit_days_generate);

  // Buttons keep their captions as names ("Clear" and "Stop" follow the run);
  // the shortcuts are Alt with a letter of the caption, none used twice in
  // the window.
  ShortcutFor(Button1, "Alt+G", tr("Generate the table"));
  // A button's caption change drops its shortcut, and Clear reads "Stop"
  // during a run: its key is a shortcut of the window that presses it.
  auto* clearKey = new QShortcut(QKeySequence(QStringLiteral("Alt+C")), this);
  clearKey->setObjectName(QStringLiteral("Shortcut_Clear"));
  connect(clearKey, &QShortcut::activated, Button_Clear, [this] { Button_Clear->animateClick(); });
  Button_Clear->setToolTip(tr("Clear the list, or stop the table being built (Alt+C)"));
  Name(Button_Clear, {}, Button_Clear->toolTip());
  ShortcutFor(Button_save, "Alt+S", tr("Save the table as a text file"));
  ShortcutFor(Button_chart, "Alt+H", tr("Show the chart of the table"));
  Name(Button_chart, tr("Show Chart"), Button_chart->toolTip());
  // The pop-up menu shows the same keys; they act there only while it is open.
  Save1->setShortcut(Button_save->shortcut());
  ShowChart1->setShortcut(Button_chart->shortcut());
  CopytoClipboard1->setShortcut(QKeySequence::Copy);
  for (QAction* item : {Save1, ShowChart1, CopytoClipboard1})
    item->setShortcutContext(Qt::WidgetShortcut);
}
