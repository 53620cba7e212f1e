// The window drawn at a device pixel ratio above 1: as large on screen as at 1, laid out in the
// same 96-dpi pixels, and showing the same picture in more pixels.
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The screenshot converted to RGB32, and the JSON object the inspect tool prints on standard
// output.
struct Shot
{
    QImage picture;
    QJsonObject scene;
};

// Runs the inspect tool offscreen with QT_SCALE_FACTOR set to ratio, passing each action after
// --do, then wait:300, the shot file and a dump to standard output; returns null on a 60-second
// timeout or a nonzero exit code.
std::optional<Shot> shoot(const QStringList &actions, const QString &ratio, const QString &file)
{
    QStringList arguments;
    for (const QString &action : actions)
        arguments << u"--do"_s << action;
    arguments << u"--do"_s << u"wait:300"_s << u"--shot"_s << file << u"--dump"_s << u"-"_s;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"QT_SCALE_FACTOR"_s, ratio);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAMO_INSPECT), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    return Shot { QImage(file).convertToFormat(QImage::Format_RGB32),
        QJsonDocument::fromJson(process.readAllStandardOutput()).object() };
}

// Where each named object lies, in the dump's 96-dpi pixels.
QHash<QString, QRect> places(const QJsonObject &scene)
{
    // Reads the "objects" array; a missing field reads as 0, and a repeated name keeps the last
    // entry.
    QHash<QString, QRect> result;
    for (const QJsonValue &value : scene.value(u"objects"_s).toArray()) {
        const QJsonObject object = value.toObject();
        result.insert(object.value(u"name"_s).toString(),
            QRect(object.value(u"x"_s).toInt(), object.value(u"y"_s).toInt(),
                object.value(u"width"_s).toInt(), object.value(u"height"_s).toInt()));
    }
    return result;
}

// The share of pixels whose colour differs by more than 40 levels in some channel.
double differingShare(const QImage &a, const QImage &b)
{
    // Walks a's size and indexes b's rows by a's width, so b must be at least as large and both 32
    // bits per pixel; the caller passes two RGB32 images of equal size.
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += qAbs(qRed(rowA[x]) - qRed(rowB[x])) > 40
                || qAbs(qGreen(rowA[x]) - qGreen(rowB[x])) > 40
                || qAbs(qBlue(rowA[x]) - qBlue(rowB[x])) > 40;
        }
    }
    // A fraction of all pixels: 30 differing out of 1000 gives 0.03.
    return double(differing) / (qint64(a.width()) * a.height());
}

} // namespace

class tst_PixelRatio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameWindowInMorePixels_data();
    void sameWindowInMorePixels();
};

void tst_PixelRatio::sameWindowInMorePixels_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QSize>("pixels");

    // Each screen is the list of actions that reaches it; at ratio 2 and 1.5 the expected size is
    // the 1266 by 798 window scaled, so 1266 × 2 = 2532 and 798 × 1.5 = 1197.
    const QList<std::pair<const char *, QStringList>> screens = {
        { "inventory", {} },
        { "sale with the photograph",
            { u"click:sSpeedButton2"_s, u"wait:300"_s, u"click:sFrameBar1Items1"_s,
                u"wait:600"_s } },
        { "dashboard", { u"click:sSpeedButton3"_s, u"wait:300"_s } },
        { "logged out", { u"click:sSpeedButton1"_s, u"wait:300"_s } },
    };
    for (const auto &[name, actions] : screens) {
        QTest::addRow("%s at 2", name) << actions << u"2"_s << QSize(2532, 1596);
        QTest::addRow("%s at 1.5", name) << actions << u"1.5"_s << QSize(1899, 1197);
    }
}

void tst_PixelRatio::sameWindowInMorePixels()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, ratio);
    QFETCH(QSize, pixels);
    QTemporaryDir dir;
    // The same actions at ratio 1 give the reference picture and scene.
    const auto plain = shoot(actions, u"1"_s, dir.filePath(u"1.png"_s));
    const auto dense = shoot(actions, ratio, dir.filePath(u"dense.png"_s));
    QVERIFY(plain && dense);
    QCOMPARE(plain->picture.size(), QSize(1266, 798));
    QCOMPARE(dense->picture.size(), pixels);
    // The places in the dump must match exactly, since both are in the same 96-dpi pixels.
    QCOMPARE(places(dense->scene), places(plain->scene));
    // The dense shot is scaled down to the plain size, and at most 3 % of its pixels may then
    // differ by more than 40 levels.
    const QImage reduced = dense->picture.scaled(
        plain->picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double share = differingShare(reduced, plain->picture);
    QVERIFY2(share <= 0.03, qPrintable(u"%1 % of the pixels differ"_s.arg(100 * share)));
}

QTEST_MAIN(tst_PixelRatio)
#include "tst_pixelratio.moc"
