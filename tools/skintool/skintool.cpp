/*
 * A command-line tool for skin container files. It can list their entries, unpack them into a
 * directory with an ORDER file, pack a directory back in that order, verify a skin with the
 * program's own checks, render one section, or draw a contact sheet. main picks the command by
 * name and exact argument count; anything else prints the usage text and exits with 2. Commands
 * return 0 on success and 1 through fail. readContainer and readSkin build on each other: file
 * bytes, then the parsed container, then SkinData.
 */
#include "contactsheet.h"

#include "skin/limits.h"
#include "skin/packedcontainer.h"
#include "skin/programsections.h"
#include "skin/skindata.h"
#include "skin/skinfile.h"
#include "skin/skinverifier.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {

// Written by unpack and read by pack. It is compared without regard to case.
constexpr char orderFileName[] = "ORDER";

const char usage[] = "usage: skintool list FILE\n"
                     "       skintool unpack FILE DIR\n"
                     "       skintool pack DIR FILE\n"
                     "       skintool verify FILE\n"
                     "       skintool render FILE SECTION STATE WxH OUT.png\n"
                     "       skintool sheet FILE OUT.png\n";

// Returns 1 so that a command can end with `return fail(...)`.
int fail(const QString &message)
{
    std::fprintf(stderr, "skintool: %s\n", qPrintable(message));
    return 1;
}

void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
}

std::optional<QString> writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write is treated as a failure too. Empty bytes write 0 of 0 and succeed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return std::nullopt;
}

Skin::Result<Skin::PackedContainer> readContainer(const QString &path)
{
    auto bytes = Skin::readContainerFile(path);
    if (!bytes)
        return Skin::Error { bytes.error() };
    auto container = Skin::readPackedContainer(*bytes);
    // Parse errors are prefixed with the path. Errors from reading the file are passed through as
    // they are.
    if (!container)
        return Skin::Error { QStringLiteral("%1: %2").arg(path, container.error()) };
    return container;
}

Skin::Result<Skin::SkinData> readSkin(const QString &path)
{
    auto container = readContainer(path);
    if (!container)
        return Skin::Error { container.error() };
    auto skin = Skin::SkinData::fromContainer(std::move(container).value());
    if (!skin)
        return Skin::Error { QStringLiteral("%1: %2").arg(path, skin.error()) };
    return skin;
}

int list(const QString &path)
{
    auto bytes = Skin::readContainerFile(path);
    if (!bytes)
        return fail(bytes.error());
    // Checks every entry like the other commands, but keeps none of them.
    const auto entries = Skin::listPackedContainer(*bytes);
    if (!entries)
        return fail(path + QStringLiteral(": ") + entries.error());
    for (const Skin::ContainerEntryInfo &entry : *entries)
        print(QString::fromLatin1(entry.name) + QLatin1Char('\t') + QString::number(entry.size));
    return 0;
}

int unpack(const QString &path, const QString &directory)
{
    auto container = readContainer(path);
    if (!container)
        return fail(container.error());
    if (!QDir().mkpath(directory))
        return fail(QStringLiteral("cannot create %1").arg(directory));
    // Records the entry names in container order, one per line, so pack can restore that order.
    QByteArray order;
    for (const Skin::ContainerEntry &entry : container->entries()) {
        // The list of names is written last under this name and would replace the entry.
        if (entry.name.compare(orderFileName, Qt::CaseInsensitive) == 0)
            return fail(QStringLiteral("%1: an entry named %2 cannot be unpacked beside the list "
                                       "of names")
                            .arg(path, QString::fromLatin1(entry.name)));
        if (auto error
            = writeFile(QDir(directory).filePath(QString::fromLatin1(entry.name)), entry.data))
            return fail(*error);
        order += entry.name + '\n';
    }
    if (auto error = writeFile(QDir(directory).filePath(QLatin1StringView(orderFileName)), order))
        return fail(*error);
    return 0;
}

// The options file first, then the names listed in DIR/ORDER, or every file by name.
Skin::Result<QStringList> packOrder(const QDir &directory)
{
    QStringList names;
    if (directory.exists(QLatin1StringView(orderFileName))) {
        // ORDER is limited to maxOptionsBytes. Lines are trimmed and blank lines dropped.
        auto order = Skin::readFileAtMost(
            directory.filePath(QLatin1StringView(orderFileName)), Skin::Limits::maxOptionsBytes);
        if (!order)
            return Skin::Error { order.error() };
        for (const QString &line : QString::fromLatin1(*order).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                names.append(line.trimmed());
        }
    } else {
        // Without ORDER, every file is taken in case-insensitive name order.
        names = directory.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    }
    const QString options = QString::fromLatin1(Skin::optionsEntryName);
    // The options entry is removed wherever it appears, in any case, and put at the front. It
    // therefore appears once and first, even if ORDER leaves it out.
    names.removeIf([&options](const QString &name) {
        return name.compare(options, Qt::CaseInsensitive) == 0;
    });
    names.prepend(options);
    return names;
}

int pack(const QString &directoryPath, const QString &path)
{
    const QDir directory(directoryPath);
    if (!directory.exists())
        return fail(QStringLiteral("%1 is not a directory").arg(directoryPath));
    auto names = packOrder(directory);
    if (!names)
        return fail(names.error());
    QList<Skin::ContainerEntry> entries;
    for (const QString &name : *names) {
        // Each file is read up to maxInflatedBytes. A listed file that is missing or too large
        // fails the whole command.
        auto bytes = Skin::readFileAtMost(directory.filePath(name), Skin::Limits::maxInflatedBytes);
        if (!bytes)
            return fail(bytes.error());
        entries.append({ name.toLatin1(), *bytes });
    }
    // Nothing is written unless the whole container could be built.
    auto packed = Skin::writePackedContainer(entries);
    if (!packed)
        return fail(packed.error());
    if (auto error = writeFile(path, *packed))
        return fail(*error);
    return 0;
}

int verify(const QString &path)
{
    auto skin = readSkin(path);
    if (!skin)
        return fail(skin.error());
    // The same checks and messages as tamo's own when it is given the file.
    const QList<Skin::SkinProblem> problems = Skin::verifySkin(*skin, Skin::programSections());
    qsizetype refusals = 0;
    for (const Skin::SkinProblem &problem : problems) {
        // Refusals are printed bare and every other problem with "warning: ". All of them go to
        // stderr before the verdict.
        const bool refused = problem.severity == Skin::SkinProblem::Refusal;
        refusals += refused ? 1 : 0;
        std::fprintf(stderr, "%s: %s%s\n", qPrintable(path),
            refused ? "" : "warning: ", qPrintable(problem.message));
    }
    // One refusal is enough to fail. With 3 problems of which 1 is a refusal, the message reads "1
    // fault(s), 2 warning(s)".
    if (refusals > 0)
        return fail(
            QStringLiteral("%1 cannot be used: %2 fault(s), %3 warning(s)")
                .arg(path, QString::number(refusals), QString::number(problems.size() - refusals)));
    // Warnings alone still succeed, with a summary on stdout.
    print(QStringLiteral("%1: %2 entries, %3 sections, %4")
              .arg(path, QString::number(skin->container().entries().size()),
                  QString::number(skin->sections().size()),
                  problems.isEmpty() ? QStringLiteral("no problems")
                                     : QStringLiteral("%1 warning(s): parts are left undrawn")
                                           .arg(QString::number(problems.size()))));
    return 0;
}

int render(const QStringList &args)
{
    auto skin = readSkin(args[0]);
    if (!skin)
        return fail(skin.error());
    const int index = skin->indexOf(args[1].toLatin1());
    if (index < 0)
        return fail(QStringLiteral("no section [%1] in %2").arg(args[1], args[0]));
    bool stateOk = false;
    const int state = args[2].toInt(&stateOk);
    // Only states 0 to 2 are accepted. A non-number fails through stateOk.
    if (!stateOk || state < 0 || state > 2)
        return fail(QStringLiteral("state must be 0, 1 or 2, not \"%1\"").arg(args[2]));
    // One to four digits per side caps each side at 9999. A zero side matches the pattern, so it
    // is rejected in the next test.
    const auto size = QRegularExpression(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$")).match(args[3]);
    if (!size.hasMatch() || size.captured(1).toInt() == 0 || size.captured(2).toInt() == 0)
        return fail(
            QStringLiteral("size must be WxH with 1…9999 pixels each, not \"%1\"").arg(args[3]));
    const auto picture = renderSection(
        *skin, index, state, { size.captured(1).toInt(), size.captured(2).toInt() });
    if (!picture)
        return fail(QStringLiteral("%1: [%2] in state %3: %4")
                        .arg(args[0], args[1], QString::number(state), picture.error()));
    if (!picture->save(args[4], "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(args[4]));
    return 0;
}

int sheet(const QString &path, const QString &out)
{
    auto skin = readSkin(path);
    if (!skin)
        return fail(skin.error());
    const auto picture = contactSheet(*skin);
    if (!picture)
        return fail(path + QStringLiteral(": ") + picture.error());
    if (!picture->save(out, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Every fault is told in skintool's own words. Qt's messages (image reading, platform, and
    // the default category's, where Qt 6.4 reports an unset XDG_RUNTIME_DIR) would only repeat or
    // confuse them; a fatal one still ends the program.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        // Every non-fatal message is dropped. A fatal one is printed with the tool's prefix, and
        // Qt still ends the program after the handler returns.
        if (type == QtFatalMsg)
            std::fprintf(stderr, "skintool: %s\n", qPrintable(message));
    });
    // Text on the contact sheet needs a platform, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Program name dropped. Qt's own options are already removed by QGuiApplication.
    const QStringList args = app.arguments().mid(1);
    // With no arguments, value(0) is empty, which matches no command and leads to the usage text.
    const QString command = args.value(0);
    const QStringList rest = args.mid(1);
    // Counts must match exactly, so extra arguments also fall through to the usage text.
    const auto expect = [&](qsizetype count) { return rest.size() == count; };

    if (command == QLatin1StringView("list") && expect(1))
        return list(rest[0]);
    if (command == QLatin1StringView("unpack") && expect(2))
        return unpack(rest[0], rest[1]);
    if (command == QLatin1StringView("pack") && expect(2))
        return pack(rest[0], rest[1]);
    if (command == QLatin1StringView("verify") && expect(1))
        return verify(rest[0]);
    if (command == QLatin1StringView("render") && expect(5))
        return render(rest);
    if (command == QLatin1StringView("sheet") && expect(2))
        return sheet(rest[0], rest[1]);
    // Exit code 2 marks a usage error, apart from the 1 that commands return on failure.
    std::fputs(usage, stderr);
    return 2;
}
