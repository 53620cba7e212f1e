/*
 * Runs the plainwidgets program in a child process on the offscreen platform with the tamo style,
 * reads the style name, widget rectangles and error lines it prints, and loads the screenshot it
 * saves. initTestCase writes a changed copy of the internal skin once into the shared temporary
 * folder; each data row then picks how the style is chosen and which file TAMO_SKIN names. For
 * each run the test paints the skin's sections at the reported rectangles into a picture filled
 * with the window's background. It compares that picture with the screenshot pixel by pixel,
 * skipping the areas where text and glyphs appear, then searches the check box for the skin's
 * checked glyph.
 */
#include "skin/korvanel/korvanelskin.h"
#include "skin/packedcontainer.h"
#include "skin/sectionpainter.h"
#include "skin/skindata.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// A plain Qt program with nothing of ours linked in (plainwidgets) is run with `-style tamo` and
// QT_PLUGIN_PATH at the build's plugin folder; its window is compared with the sections of the
// skin it should wear, as the skin library draws them.
class tst_StylePlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void plainProgramWearsTheSkin_data();
    void plainProgramWearsTheSkin();

private:
    // Holds the changed skin, each run's screenshot and the files written for bad-skin rows; it
    // lives for the whole test case, so all rows share it.
    QTemporaryDir m_dir;
    // Path of the skin written by initTestCase; rows naming "changed" point TAMO_SKIN at it, and
    // the test reads it back to build the expected picture.
    QString m_changedSkin;
};

namespace {

// Which skin the program should wear: the internal one, or the file at m_changedSkin.
enum class Worn { Internal, Changed };

// What one run reports: the style from a two-field "style NAME" line, rectangles from five-field
// lines, the screenshot, and each nonempty line of standard error.
struct Run
{
    QString style;
    QHash<QString, QRect> rects;
    QImage shot;
    QStringList errors;
};

// Appends the screenshot path as the last argument; returns null after printing standard error
// when the program does not finish within 60 seconds, crashes or exits nonzero.
std::optional<Run> runPlainProgram(
    const QStringList &args, const QHash<QString, QString> &env, const QTemporaryDir &dir)
{
    const QString shot = dir.filePath("shot.png");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited TAMO_SKIN or QT_STYLE_OVERRIDE would otherwise pick the skin or style for rows
    // that set neither.
    for (const char *name : { "TAMO_SKIN", "QT_STYLE_OVERRIDE" })
        environment.remove(QString::fromLatin1(name));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_PLUGIN_PATH", TAMO_PLUGIN_DIR);
    // Qt warns of a missing runtime folder on standard error, where only the skin's line may be.
    environment.insert("XDG_RUNTIME_DIR", dir.path());
    // Entries from env are inserted last, so they override anything set above.
    for (auto it = env.cbegin(); it != env.cend(); ++it)
        environment.insert(it.key(), it.value());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(PLAINWIDGETS, args + QStringList { shot });
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning().noquote() << "plainwidgets failed:" << process.readAllStandardError();
        return std::nullopt;
    }
    Run run;
    // Lines of any other shape are ignored; a five-field line reads as name, x, y, width, height,
    // so "button 10 20 80 24" becomes QRect(10, 20, 80, 24), and a field that is not a number
    // reads as 0.
    for (const QString &line :
        QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n')) {
        const QStringList fields = line.split(' ');
        if (fields.size() == 2 && fields[0] == "style")
            run.style = fields[1];
        else if (fields.size() == 5)
            run.rects.insert(fields[0],
                QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt()));
    }
    run.errors
        = QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    // RGB32 drops alpha, so pixel() comparisons with the RGB32 expected pictures look only at
    // colour.
    run.shot = QImage(shot).convertToFormat(QImage::Format_RGB32);
    return run;
}

// The first pixel of `rect` outside `skipped` where the two pictures differ by more than
// rounding; null when there is none.
std::optional<QPoint> firstDifference(
    const QImage &shot, const QImage &expected, const QRect &rect, const QList<QRect> &skipped)
{
    // Scans row by row, so the point returned is the topmost, then leftmost, differing pixel; the
    // bounds use <= because QRect's right and bottom are inclusive.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QPoint p(x, y);
            if (std::any_of(skipped.cbegin(), skipped.cend(),
                    [p](const QRect &skip) { return skip.contains(p); }))
                continue;
            const QRgb a = shot.pixel(p);
            const QRgb b = expected.pixel(p);
            if (qAbs(qRed(a) - qRed(b)) > 2 || qAbs(qGreen(a) - qGreen(b)) > 2
                || qAbs(qBlue(a) - qBlue(b)) > 2)
                return p;
        }
    }
    return std::nullopt;
}

// Returns an empty string when there is no difference, so callers can pass it straight to
// QVERIFY2; colours print in base 16 without alpha or leading zeros, so 0x0000FF prints as "ff".
QString describe(const std::optional<QPoint> &difference, const QImage &shot,
    const QImage &expected, const char *what)
{
    if (!difference)
        return {};
    return QStringLiteral("%1 differs at %2,%3: #%4, the skin draws #%5")
        .arg(QString::fromLatin1(what), QString::number(difference->x()),
            QString::number(difference->y()),
            QString::number(shot.pixel(*difference) & 0xFFFFFF, 16),
            QString::number(expected.pixel(*difference) & 0xFFFFFF, 16));
}

// Where `glyph` lies over `background` inside `area` of `shot`; null when it is nowhere there.
std::optional<QPoint> findGlyph(
    const QImage &shot, const QRect &area, const QImage &glyph, QRgb background)
{
    // Tries every top-left position where the glyph fits whole inside area, in row order,
    // comparing only the glyph's own rectangle; for a 13-pixel-wide glyph in an area 20 wide, x
    // runs from area.left() to area.left() + 7.
    QImage expected(shot.size(), QImage::Format_RGB32);
    for (int y = area.top(); y + glyph.height() <= area.bottom() + 1; ++y) {
        for (int x = area.left(); x + glyph.width() <= area.right() + 1; ++x) {
            const QRect at(QPoint(x, y), glyph.size());
            // Refilled at every position, because the glyph drawn at the previous position could
            // overlap the new one.
            expected.fill(background);
            QPainter(&expected).drawImage(at.topLeft(), glyph);
            if (!firstDifference(shot, expected, at, {}))
                return at.topLeft();
        }
    }
    return std::nullopt;
}

} // namespace

void tst_StylePlugin::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The internal skin with a red combo box field: a file the program can only have read from
    // TAMO_SKIN.
    auto container = Skin::readPackedContainer(Skin::korvanelSkin());
    QVERIFY2(container.ok(), qPrintable(container.error()));
    QList<Skin::ContainerEntry> entries = container->entries();
    QByteArray &options = entries[container->optionsIndex()].data;
    // The COLOR entry is searched only after the [COMBOBOX] header, so the same setting in an
    // earlier section is left alone; the check below fails if either is absent.
    const qsizetype combo = options.indexOf("[COMBOBOX]");
    const qsizetype color = options.indexOf("COLOR=16777215", combo);
    QVERIFY(combo >= 0 && color > combo);
    // Edited through a reference into entries, so writePackedContainer packs the changed options
    // together with every other entry as read.
    options.replace(color, qstrlen("COLOR=16777215"), "COLOR=255");
    m_changedSkin = m_dir.filePath("changed.skin");
    QFile file(m_changedSkin);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Skin::writePackedContainer(entries).value());
}

// Columns: the program's arguments, the name TAMO_SKIN gets (empty for none, "changed" for the
// file from initTestCase), bytes to write to that file, the skin expected on screen, and the
// reason expected in parentheses at the end of the single error line (empty for no error).
void tst_StylePlugin::plainProgramWearsTheSkin_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("skinFile");
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<Worn>("worn");
    QTest::addColumn<QString>("error");

    const QStringList styleTamo { "-style", "tamo" };
    QTest::newRow("-style tamo: the internal skin")
        << styleTamo << QString() << QByteArray() << Worn::Internal << QString();
    // No arguments: the test body then sets QT_STYLE_OVERRIDE instead.
    QTest::newRow("QT_STYLE_OVERRIDE=tamo")
        << QStringList() << QString() << QByteArray() << Worn::Internal << QString();
    QTest::newRow("TAMO_SKIN names a skin file")
        << styleTamo << "changed" << QByteArray() << Worn::Changed << QString();
    // Bytes that do not form a skin must leave the program on the internal skin and produce one
    // error line.
    QTest::newRow("TAMO_SKIN names a file that is no skin")
        << styleTamo << "bad.skin" << QByteArray("ASzf but nothing more") << Worn::Internal
        << "the internal skin is used";
    // Empty fileBytes means nothing is written, so the named path does not exist.
    QTest::newRow("TAMO_SKIN names no file") << styleTamo << "missing.skin" << QByteArray()
                                             << Worn::Internal << "the internal skin is used";
}

void tst_StylePlugin::plainProgramWearsTheSkin()
{
    QFETCH(QStringList, args);
    QFETCH(QString, skinFile);
    QFETCH(QByteArray, fileBytes);
    QFETCH(Worn, worn);
    QFETCH(QString, error);

    QHash<QString, QString> env;
    // Without -style on its command line, the program takes the one its environment names.
    if (!args.contains("-style"))
        env.insert("QT_STYLE_OVERRIDE", "tamo");
    QString skinPath;
    if (!skinFile.isEmpty()) {
        // "changed" reuses the file written by initTestCase; any other name lies in the temporary
        // folder and is created only when the row gives bytes.
        skinPath = skinFile == "changed" ? m_changedSkin : m_dir.filePath(skinFile);
        if (!fileBytes.isEmpty()) {
            QFile file(skinPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fileBytes);
        }
        env.insert("TAMO_SKIN", skinPath);
    }
    const auto run = runPlainProgram(args, env, m_dir);
    QVERIFY(run);
    QCOMPARE(run->style, QStringLiteral("tamo"));
    // An error line must start with "tamo: ", contain the skin path and end with the row's reason
    // in parentheses, such as "(the internal skin is used)".
    if (error.isEmpty()) {
        QCOMPARE(run->errors, QStringList());
    } else {
        QCOMPARE(run->errors.size(), 1);
        QVERIFY2(run->errors[0].startsWith("tamo: ") && run->errors[0].contains(skinPath)
                && run->errors[0].endsWith("(" + error + ")"),
            qPrintable(run->errors[0]));
    }

    // The expected picture is built from the bytes the program should have worn: the internal
    // skin's, or the changed file read back.
    QByteArray bytes = Skin::korvanelSkin().toByteArray();
    if (worn == Worn::Changed) {
        QFile file(m_changedSkin);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    auto skin = Skin::SkinData::fromContainerBytes(bytes);
    QVERIFY2(skin.ok(), qPrintable(skin.error()));
    Skin::SectionPainter sections(*skin);

    const QImage &shot = run->shot;
    // The pixel 5 in from the top-right corner is taken as the window's background; expected
    // starts in that colour so areas no section covers can match.
    const QRgb background = shot.pixel(shot.width() - 5, 5);
    QImage expected(shot.size(), QImage::Format_RGB32);
    expected.fill(background);
    // Paints the named section into expected at rect, passing expected itself as the parent
    // background at the rect's corner.
    const auto paint = [&](const char *section, const QRect &rect) {
        sections.paint(skin->indexOf(section), 0, expected, rect,
            Skin::ParentBackground::at(&expected, rect.x(), rect.y()));
    };
    const QRect button = run->rects.value("button");
    const QRect combo = run->rects.value("comboBox");
    const QRect arrow = run->rects.value("comboBox.arrow");
    // The arrow must lie inside the combo box; its section is painted after the combo's, so it
    // lands on top.
    QVERIFY(!button.isEmpty() && !combo.isEmpty() && combo.contains(arrow));
    paint("BUTTON", button);
    paint("COMBOBOX", combo);
    paint("UPDOWNBTN", arrow);

    // Everything but the caption, the chosen item's text and the arrow's glyph comes from the
    // sections.
    const QRect caption(button.left() + button.width() / 4, button.top() + 4, button.width() / 2,
        button.height() - 8);
    // The caption area is the middle half of the button's width, inset 4 pixels top and bottom:
    // for a 100 by 30 button it skips x 25 to 74 and y 4 to 25 from the button's corner.
    QString fault = describe(
        firstDifference(shot, expected, button, { caption }), shot, expected, "the push button");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The chosen item's text runs from 3 pixels inside the combo box to the arrow's left edge,
    // inset 4 pixels top and bottom.
    const QRect itemText(
        combo.left() + 3, combo.top() + 4, arrow.left() - combo.left() - 3, combo.height() - 8);
    // Both corners are inclusive, so the skipped glyph box is 13 pixels wide and 11 high around
    // the arrow's centre.
    const QRect glyph(arrow.center() - QPoint(6, 5), arrow.center() + QPoint(6, 5));
    fault = describe(firstDifference(shot, expected, combo, { itemText, glyph }), shot, expected,
        "the combo box");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // The scroll bar's ends are the skin's arrows, square as the bar is thick.
    const QRect bar = run->rects.value("scrollBar");
    QVERIFY(!bar.isEmpty());
    // Each end is a square whose side is the bar's height; a 200 by 16 bar at x 0 has ends at x 0
    // to 15 and 184 to 199.
    const QRect left(bar.topLeft(), QSize(bar.height(), bar.height()));
    const QRect right(bar.right() + 1 - bar.height(), bar.top(), bar.height(), bar.height());
    paint("SCROLLBTNLEFT", left);
    paint("SCROLLBTNRIGHT", right);
    // Only the two end squares are compared; nothing between them is checked.
    for (const QRect &arrowEnd : { left, right }) {
        fault = describe(firstDifference(shot, expected, arrowEnd, {}), shot, expected,
            "the scroll bar's arrow");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A tab at rest is its edge's section; the bottom rows meet the page's frame.
    const QRect tab = run->rects.value("tabWidget.secondTab");
    QVERIFY(!tab.isEmpty());
    paint("TABTOP", tab);
    const QRect tabCaption(tab.left() + 4, tab.top() + 3, tab.width() - 8, tab.height() - 6);
    // The caption is inset 4 pixels at the sides and 3 at top and bottom, and the last 3 rows are
    // left out of the comparison.
    fault = describe(firstDifference(shot, expected, tab.adjusted(0, 0, 0, -3), { tabCaption }),
        shot, expected, "the tab");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    const QRect check = run->rects.value("checkBox");
    QVERIFY(!check.isEmpty());
    const QImage checked = sections.globalPicture("BOXCHECKED", 0);
    QVERIFY(!checked.isNull());
    // The search area keeps the check box's left part only, as wide as the glyph plus 4: a
    // 120-wide box with a 13-wide glyph gives an area 17 wide.
    const auto glyphAt = findGlyph(
        shot, check.adjusted(0, 0, -check.width() + checked.width() + 4, 0), checked, background);
    QVERIFY2(glyphAt, "the check box does not show the skin's checked glyph");
}

QTEST_MAIN(tst_StylePlugin)
#include "tst_styleplugin.moc"
