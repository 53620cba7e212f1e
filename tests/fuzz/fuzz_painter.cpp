#include "recipe.h"

#include "skin/sectionpainter.h"
#include "skin/skindata.h"
#include "skin/skinverifier.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

// Painting runs as in the program: with an application object and its platform.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_painter";
    static char *argv[] = { name, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("qt.*=false"));
    new QGuiApplication(argc, argv);
    return 0;
}

// Builds a skin from a recipe, verifies it and paints every section in every state at a few
// sizes, over a background and alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    auto container = Skin::PackedContainer::fromEntries(Recipe::entries(input));
    if (!container)
        return 0;
    auto skin = Skin::SkinData::fromContainer(std::move(container).value());
    if (!skin)
        return 0;
    Skin::verifySkin(*skin);

    static const QImage ground = [] {
        QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFF336699);
        return image;
    }();
    Skin::SectionPainter painter(*skin);
    for (int index = 0; index < skin->sections().size(); ++index) {
        for (int state = 0; state < 3; ++state) {
            for (const QSize area : { QSize(1, 1), QSize(7, 5), QSize(64, 40) }) {
                QImage dest(area, QImage::Format_ARGB32_Premultiplied);
                painter.paint(
                    index, state, dest, dest.rect(), Skin::ParentBackground::at(&ground, 3, 2));
                painter.layer(index, state, area, false);
                painter.isInvisible(index, state);
            }
        }
    }
    return 0;
}
