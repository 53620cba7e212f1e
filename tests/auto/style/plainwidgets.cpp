// A plain Qt Widgets program that knows nothing of tamo: it shows Qt's standard widgets, prints
// the style it got and where its widgets are, saves a picture of its window and exits.
//
// usage: plainwidgets [Qt options such as -style tamo] OUT.png

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

// Creates a T as a child of window, so the window owns and later deletes it, gives it the object
// name that the printed list shows, and sets its geometry in window coordinates; the widget is
// returned so the caller can finish setting it up.
template <typename T> T *place(QWidget *window, const char *name, const QRect &geometry)
{
    auto *widget = new T(window);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// Writes one line as name, x, y, width and height separated by single spaces, e.g. "button 10 10
// 90 26" for the push button placed below.
void print(QTextStream &out, const QString &name, const QRect &rect)
{
    out << name << ' ' << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' ' << rect.height()
        << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // QApplication's constructor has already taken out the Qt options it recognises, such as
    // -style tamo, so a correct call leaves just the program name and OUT.png; any other count
    // exits with code 2 before a window is made.
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: plainwidgets [Qt options] OUT.png\n");
        return 2;
    }

    QWidget window;
    // A fixed size keeps the saved picture at 420 × 270 whatever sizes the style would prefer.
    window.setFixedSize(420, 270);
    place<QPushButton>(&window, "button", { 10, 10, 90, 26 })->setText("OK");
    place<QToolButton>(&window, "toolButton", { 110, 10, 60, 26 })->setText("Tool");
    auto *check = place<QCheckBox>(&window, "checkBox", { 10, 46, 120, 22 });
    check->setText("Checked");
    check->setChecked(true);
    place<QRadioButton>(&window, "radioButton", { 10, 76, 120, 22 })->setText("Radio");
    auto *edit = place<QLineEdit>(&window, "lineEdit", { 10, 106, 120, 24 });
    edit->setText("text");
    place<QSpinBox>(&window, "spinBox", { 10, 140, 80, 24 })->setValue(7);
    auto *combo = place<QComboBox>(&window, "comboBox", { 150, 46, 140, 24 });
    combo->addItems({ "First", "Second" });
    auto *editable = place<QComboBox>(&window, "editableComboBox", { 150, 80, 140, 24 });
    editable->setEditable(true);
    editable->addItems({ "Typed", "Other" });
    place<QProgressBar>(&window, "progressBar", { 150, 114, 200, 22 })->setValue(40);
    auto *scroll = place<QScrollBar>(&window, "scrollBar", { 150, 146, 200, 18 });
    scroll->setOrientation(Qt::Horizontal);
    auto *tabs = place<QTabWidget>(&window, "tabWidget", { 10, 180, 400, 80 });
    // The pages have no parent when made; addTab puts them inside the tab widget, which then
    // deletes them with itself.
    tabs->addTab(new QWidget, "One");
    tabs->addTab(new QWidget, "Two");
    // The line edit has the keyboard, so nothing measured is lit by it.
    edit->setFocus();
    window.show();

    // A zero-delay single shot runs only once exec() below has started the event loop, after the
    // window has been shown, so the geometry and the picture come from the shown window.
    QTimer::singleShot(0, &app, [&] {
        QTextStream out(stdout);
        out << "style " << window.style()->name() << '\n';
        // Only the window's direct children are listed, so the tab pages and the line edit inside
        // the editable combo are left out.
        for (const QWidget *widget : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            print(out, widget->objectName(), widget->geometry());
        // The option is filled as a combo's own painting would fill it; subControlRect answers in
        // combo coordinates, and translating by combo->pos() moves it into the window's, e.g. an
        // arrow at x 124 in the 140-wide combo at x 150 prints as x 274.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = true;
        option.subControls = QStyle::SC_All;
        print(out, "comboBox.arrow",
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo)
                .translated(combo->pos()));
        const QTabBar *bar = tabs->tabBar();
        // tabRect is in the tab bar's coordinates; mapTo(&window, QPoint()) is the bar's origin in
        // the window, which shifts the rect into window coordinates.
        print(
            out, "tabWidget.secondTab", bar->tabRect(1).translated(bar->mapTo(&window, QPoint())));
        // The text is flushed before exit so it reaches stdout even though main returns right
        // after.
        out.flush();
        // The exit code is 0 when the grabbed picture saved to OUT.png and 1 when saving failed;
        // exec() returns it from main.
        app.exit(window.grab().save(args.at(1)) ? 0 : 1);
    });
    return app.exec();
}
