/*
 * Checks how the skin style handles combo boxes. initTestCase activates the test skin in m_manager
 * and installs a SkinStyle on it for the whole application, so every combo made later is styled by
 * it. The tests then check where a click lands, that an editable combo's line edit sits beside a
 * 15 px arrow, which of the skin's state colours the arrow gets for each state, and that the text
 * takes the section's dark red. optionFor and arrowRect build the style option by hand so geometry
 * and painting can be asked of the style directly.
 */
#include "elementskin.h"

#include "style/skinstyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QTest>

class tst_ComboElements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void clickOpensTheList_data();
    void clickOpensTheList();
    void editorFillsTheFieldBesideTheArrow();
    void arrowLightsAsPointedAndPressed_data();
    void arrowLightsAsPointedAndPressed();
    void textInTheFieldsColour_data();
    void textInTheFieldsColour();

private:
    // The manager is a member so that it exists for every test function; the style installed in
    // initTestCase is given its address.
    Style::SkinManager m_manager;
};

namespace {

// The given state replaces the one initFrom set, so callers must include State_Enabled themselves;
// the default empty state describes a disabled combo. All subcontrols are drawn and active names
// the one under the pointer or held.
QStyleOptionComboBox optionFor(
    const QComboBox *combo, QStyle::State state = {}, QStyle::SubControls active = QStyle::SC_None)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.state = state;
    option.editable = combo->isEditable();
    option.frame = true;
    option.subControls = QStyle::SC_All;
    option.activeSubControls = active;
    return option;
}

// The arrow's rect in the combo's own coordinates, asked for with an at-rest option.
QRect arrowRect(const QComboBox *combo)
{
    const QStyleOptionComboBox option = optionFor(combo);
    return combo->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
}

} // namespace

void tst_ComboElements::initTestCase()
{
    ElementSkin::activate(m_manager);
    QVERIFY(m_manager.isActive());
    // QApplication takes ownership of the style passed to setStyle.
    QApplication::setStyle(new Style::SkinStyle(&m_manager));
}

void tst_ComboElements::clickOpensTheList_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("fromRight");
    QTest::addColumn<bool>("opens");

    // Points are counted from the right edge: the arrow is the 15 px inside the 1 px frame.
    QTest::newRow("editable, on the arrow") << true << 8 << true;
    QTest::newRow("editable, in the text") << true << 100 << false;
    // A wider arrow (the base style's) would take this point.
    QTest::newRow("editable, just left of the arrow") << true << 18 << false;
    QTest::newRow("not editable, on the arrow") << false << 8 << true;
    // A non-editable combo has no line edit over its text, so a click there reaches the combo
    // itself and opens the list.
    QTest::newRow("not editable, on the text") << false << 100 << true;
}

// The click goes to whatever lies under the point, as a real one would: the line edit covers
// an editable combo's field.
void tst_ComboElements::clickOpensTheList()
{
    QFETCH(bool, editable);
    QFETCH(int, fromRight);
    QFETCH(bool, opens);

    QWidget window;
    window.resize(200, 60);
    auto *combo = new QComboBox(&window);
    combo->setEditable(editable);
    combo->addItems({ "First", "Second" });
    combo->setGeometry(10, 10, 140, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // y 12 is the middle of the 24 px combo. childAt returns the deepest child under the point,
    // which for an editable combo's text is its line edit, so the click goes where a real one
    // would.
    const QPoint point = combo->mapTo(&window, QPoint(combo->width() - fromRight, 12));
    QWidget *target = window.childAt(point);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
    QCOMPARE(combo->view()->isVisible(), opens);
    // The list is closed again before the window and its combo go out of scope.
    combo->hidePopup();
}

void tst_ComboElements::editorFillsTheFieldBesideTheArrow()
{
    QComboBox combo;
    combo.setEditable(true);
    combo.resize(140, 24);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));

    // The field is the combo less the skin's field borders; the arrow must be its right-most 15
    // columns, so inside.right() − 14 is the arrow's first column.
    const QRect inside = combo.rect().marginsRemoved(ElementSkin::fieldBorders);
    const QRect arrow = arrowRect(&combo);
    QCOMPARE(arrow, QRect(inside.right() - 14, inside.top(), 15, inside.height()));
    const QRect editor = combo.lineEdit()->geometry();
    QVERIFY2(inside.contains(editor),
        qPrintable(QStringLiteral("editor at %1,%2 %3 × %4")
                       .arg(editor.x())
                       .arg(editor.y())
                       .arg(editor.width())
                       .arg(editor.height())));
    QVERIFY(!editor.intersects(arrow));
    // The editor ends two columns before the arrow's left edge, leaving exactly one column between
    // them.
    QCOMPARE(editor.right() + 2, arrow.left());
}

void tst_ComboElements::arrowLightsAsPointedAndPressed_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("shown");

    // The flags are stored as plain ints so they fit int data columns; the test casts them back.
    // shown indexes stateColors: 0 at rest, 1 pointed, 2 pressed or open.
    const int enabled = QStyle::State_Enabled;
    const int over = enabled | QStyle::State_MouseOver;
    const int arrow = QStyle::SC_ComboBoxArrow;
    const int field = QStyle::SC_ComboBoxEditField;
    QTest::newRow("at rest") << false << enabled << 0 << 0;
    QTest::newRow("not editable, pointer over the text") << false << over << field << 1;
    // For an editable combo only the arrow lights; the pointer over its text leaves the arrow at
    // rest.
    QTest::newRow("editable, pointer over the text") << true << over << field << 0;
    QTest::newRow("editable, pointer over the arrow") << true << over << arrow << 1;
    QTest::newRow("held") << true << (over | QStyle::State_Sunken) << arrow << 2;
    QTest::newRow("list open") << false << (enabled | QStyle::State_On) << 0 << 2;
    // Without State_Enabled the arrow stays at rest even when pointed at with the arrow active.
    QTest::newRow("disabled under the pointer")
        << false << int(QStyle::State_MouseOver) << arrow << 0;
}

void tst_ComboElements::arrowLightsAsPointedAndPressed()
{
    QFETCH(bool, editable);
    QFETCH(int, state);
    QFETCH(int, active);
    QFETCH(int, shown);

    // A combo of its own for each row: nothing fades from an earlier state.
    QComboBox combo;
    combo.setEditable(editable);
    combo.resize(140, 24);
    const QStyleOptionComboBox option
        = optionFor(&combo, QStyle::State(state), QStyle::SubControls(active));
    // A transparent start means any pixel the style does not paint cannot match a skin colour.
    QImage image(combo.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        combo.style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, &combo);
    }
    const QRect arrow = arrowRect(&combo);
    // Both corners of the arrow are checked so the whole arrow carries the state colour; pixel (0,
    // 0) must be the frame and the field's first column inside the borders, at mid-height, the
    // field colour.
    QCOMPARE(QColor(image.pixel(arrow.topLeft())), QColor(ElementSkin::stateColors[shown]));
    QCOMPARE(QColor(image.pixel(arrow.bottomRight())), QColor(ElementSkin::stateColors[shown]));
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(ElementSkin::frame));
    QCOMPARE(QColor(image.pixel(ElementSkin::fieldBorders.left(), 12)), QColor(ElementSkin::field));
}

void tst_ComboElements::textInTheFieldsColour_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("the chosen item's text") << false;
    // The line edit's text: the combo's section's colour, not an edit's.
    QTest::newRow("an editable combo's text") << true;
}

void tst_ComboElements::textInTheFieldsColour()
{
    QFETCH(bool, editable);
    QComboBox combo;
    combo.setEditable(editable);
    // A run of wide glyphs gives enough stroke pixels to count.
    combo.addItem("MMMM");
    combo.resize(140, 24);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    const QImage image = combo.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Smoothed strokes blend with the white field: count the pixels that are mostly the text's
    // dark red, never the edit's blue or the palette's black.
    int maroon = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Only columns left of the arrow are counted, so the arrow's own colours cannot add to the
        // count.
        for (int x = 0; x < arrowRect(&combo).left(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A pixel counts when its red exceeds both green and blue by more than 60; the bool
            // adds 0 or 1.
            maroon += qRed(pixel) - qGreen(pixel) > 60 && qRed(pixel) - qBlue(pixel) > 60;
        }
    }
    // More than ten such pixels are required; on failure the count is printed.
    QVERIFY2(maroon > 10, qPrintable(QString::number(maroon)));
}

QTEST_MAIN(tst_ComboElements)
#include "tst_comboelements.moc"
