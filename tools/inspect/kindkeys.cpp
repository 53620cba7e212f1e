/*
 * Adds the keys that describe an object's kind to its JSON entry. A static table pairs each
 * class's meta-object with a provider that writes that class's keys. addKindKeys runs every
 * provider whose class the object inherits, in table order. A later provider that writes an
 * existing key replaces it, because QJsonObject::insert overwrites. The function then lists the
 * inert settings recorded for any class in the object's class chain. kind<T> turns a function that
 * takes a typed object into the untyped provider that the table stores.
 */
#include "kindkeys.h"

#include "controls/currencyedit.h"
#include "controls/framebar.h"
#include "controls/image.h"
#include "controls/imagelist.h"
#include "controls/inertsettings.h"
#include "controls/label.h"
#include "controls/monthcalendar.h"
#include "controls/pagecontrol.h"
#include "controls/speedbutton.h"
#include "controls/spinedit.h"
#include "controls/tabsheet.h"
#include "controls/togglebox.h"
#include "controls/windowskinprovider.h"
#include "style/skinmanager.h"

#include <QJsonArray>
#include <QMetaEnum>
#include <QMetaProperty>

#include <functional>

namespace Inspect {

namespace {

using Provider = std::function<void(const QObject *, QJsonObject &)>;

template <typename T>
std::pair<const QMetaObject *, Provider> kind(std::function<void(const T *, QJsonObject &)> keys)
{
    return { &T::staticMetaObject, [keys](const QObject *object, QJsonObject &entry) {
                // The static_cast depends on addKindKeys having checked that the object inherits T
                // before calling the provider.
                keys(static_cast<const T *>(object), entry);
            } };
}

// A non-visual component's settings are its properties, under their own names.
void settings(const QObject *object, QJsonObject &entry)
{
    const QMetaObject *meta = object->metaObject();
    // Starting at QObject's own property count skips the properties QObject itself declares, such
    // as objectName. Only the properties of the subclasses are written.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(object);
        // An enum property is written as its key name instead of its number, so the JSON reads the
        // same as the source.
        if (property.isEnumType())
            entry.insert(QLatin1String(property.name()),
                QLatin1String(property.enumerator().valueToKey(value.toInt())));
        else
            entry.insert(QLatin1String(property.name()), QJsonValue::fromVariant(value));
    }
}

QJsonArray internalSkins(const Style::SkinManager *manager)
{
    QJsonArray skins;
    for (const Style::InternalSkin &skin : manager->internalSkins()) {
        skins.append(QJsonObject {
            { QStringLiteral("name"), skin.name },
            { QStringLiteral("shadow1Color"), skin.shadow1Color.name() },
            { QStringLiteral("shadow1Offset"), skin.shadow1Offset },
            { QStringLiteral("shadow1Transparency"), skin.shadow1Transparency },
            { QStringLiteral("size"), skin.data.size() },
        });
    }
    return skins;
}

// Title bars are placed relative to the bar, as the layout places its children.
void frameBarKeys(const Controls::FrameBar *bar, QJsonObject &entry)
{
    QJsonArray items;
    const QWidget *frame = nullptr;
    for (const Controls::TitleItem *item : bar->items()) {
        // mapTo(bar, QPoint()) is the item's top-left corner in the bar's coordinates, and the
        // rectangle keeps the item's size.
        const QRect title(item->mapTo(bar, QPoint()), item->size());
        items.append(QJsonObject { { QStringLiteral("caption"), item->text() },
            { QStringLiteral("skinSection"), item->skinSection() },
            { QStringLiteral("open"), item->isOpen() }, { QStringLiteral("x"), title.x() },
            { QStringLiteral("y"), title.y() }, { QStringLiteral("width"), title.width() },
            { QStringLiteral("height"), title.height() } });
        // The frame comes from the item whose index matches the active index. If no item matches,
        // the frame stays null and the entry gets JSON null.
        if (item->index() == bar->activeFrameIndex())
            frame = item->frame();
    }
    entry.insert(QStringLiteral("items"), items);
    entry.insert(QStringLiteral("activeFrameIndex"), bar->activeFrameIndex());
    entry.insert(QStringLiteral("frame"),
        frame ? QJsonValue(frame->objectName()) : QJsonValue(QJsonValue::Null));
}

// "AlignLeft|AlignTop": one horizontal and one vertical name, as the layouts write them.
QString alignmentName(Qt::Alignment alignment)
{
    const Qt::Alignment across = alignment & Qt::AlignHorizontal_Mask;
    const Qt::Alignment down = alignment & Qt::AlignVertical_Mask;
    // When bits overlap, HCenter wins over Right and Right over Justify, and no horizontal bit
    // reads as AlignLeft. Qt::AlignCenter gives "AlignHCenter|AlignVCenter", and Qt::AlignRight
    // alone gives "AlignRight|AlignTop".
    const QString horizontal = across & Qt::AlignHCenter ? QStringLiteral("AlignHCenter")
        : across & Qt::AlignRight                        ? QStringLiteral("AlignRight")
        : across & Qt::AlignJustify                      ? QStringLiteral("AlignJustify")
                                                         : QStringLiteral("AlignLeft");
    const QString vertical = down & Qt::AlignVCenter ? QStringLiteral("AlignVCenter")
        : down & Qt::AlignBottom                     ? QStringLiteral("AlignBottom")
                                                     : QStringLiteral("AlignTop");
    return horizontal + QLatin1Char('|') + vertical;
}

// The edge a page control's tabs stand along, in the layouts' words.
QString edgeName(QTabWidget::TabPosition position)
{
    switch (position) {
    case QTabWidget::North:
        return QStringLiteral("Top");
    case QTabWidget::South:
        return QStringLiteral("Bottom");
    case QTabWidget::West:
        return QStringLiteral("Left");
    case QTabWidget::East:
        return QStringLiteral("Right");
    }
    // This return is reached only by a value outside the four positions, which is reported as Top.
    return QStringLiteral("Top");
}

const QList<std::pair<const QMetaObject *, Provider>> &providers()
{
    // The table is built once, on the first call. Its order decides which provider writes a shared
    // key last for an object that matches several classes.
    static const QList<std::pair<const QMetaObject *, Provider>> list = {
        kind<Style::SkinManager>([](const Style::SkinManager *manager, QJsonObject &entry) {
            settings(manager, entry);
            // The skin manager gets its own properties plus a list of its internal skins.
            entry.insert(QStringLiteral("internalSkins"), internalSkins(manager));
        }),
        kind<Controls::WindowSkinProvider>(
            [](const Controls::WindowSkinProvider *provider, QJsonObject &entry) {
                settings(provider, entry);
                // The client offset is split into two numbers, because a point has no JSON form of
                // its own.
                entry.insert(QStringLiteral("clientOffsetX"), provider->clientOffset().x());
                entry.insert(QStringLiteral("clientOffsetY"), provider->clientOffset().y());
            }),
        kind<Controls::ImageList>(settings),
        kind<Controls::PageControl>([](const Controls::PageControl *control, QJsonObject &entry) {
            // A page control without an active page writes null for "activePage".
            const Controls::TabSheet *active = control->activePage();
            entry.insert(QStringLiteral("activePageIndex"), control->activePageIndex());
            entry.insert(QStringLiteral("activePage"),
                active ? QJsonValue(active->objectName()) : QJsonValue(QJsonValue::Null));
            entry.insert(QStringLiteral("pageCount"), control->pageCount());
            entry.insert(QStringLiteral("tabPosition"), edgeName(control->tabPosition()));
            entry.insert(QStringLiteral("ownerDraw"), control->ownerDraw());
            QJsonArray tabs;
            for (const Controls::PageTab &tab : control->tabs()) {
                tabs.append(QJsonObject { { QStringLiteral("caption"), tab.caption },
                    { QStringLiteral("x"), tab.rect.x() }, { QStringLiteral("y"), tab.rect.y() },
                    { QStringLiteral("width"), tab.rect.width() },
                    { QStringLiteral("height"), tab.rect.height() } });
            }
            entry.insert(QStringLiteral("tabs"), tabs);
        }),
        kind<Controls::SpinEdit>([](const Controls::SpinEdit *edit, QJsonObject &entry) {
            entry.insert(QStringLiteral("value"), edit->value());
            entry.insert(QStringLiteral("minimum"), edit->minimum());
            entry.insert(QStringLiteral("maximum"), edit->maximum());
        }),
        kind<Controls::TabSheet>([](const Controls::TabSheet *sheet, QJsonObject &entry) {
            entry.insert(QStringLiteral("caption"), sheet->caption());
            entry.insert(QStringLiteral("tabVisible"), sheet->isTabVisible());
            entry.insert(QStringLiteral("pageIndex"), sheet->pageIndex());
        }),
        kind<Controls::SpeedButton>([](const Controls::SpeedButton *button, QJsonObject &entry) {
            entry.insert(QStringLiteral("imageIndex"), button->imageIndex());
        }),
        kind<Controls::ScrollBox>([](const Controls::ScrollBox *box, QJsonObject &entry) {
            entry.insert(QStringLiteral("scrollX"), box->scrollPosition().x());
            entry.insert(QStringLiteral("scrollY"), box->scrollPosition().y());
            entry.insert(QStringLiteral("scrollMaxX"), box->maximumScroll().x());
            entry.insert(QStringLiteral("scrollMaxY"), box->maximumScroll().y());
        }),
        kind<Controls::FrameBar>(frameBarKeys),
        kind<Controls::CurrencyEdit>([](const Controls::CurrencyEdit *edit, QJsonObject &entry) {
            entry.insert(QStringLiteral("value"), edit->value());
            entry.insert(QStringLiteral("text"), edit->text());
        }),
        kind<Controls::Label>([](const Controls::Label *label, QJsonObject &entry) {
            entry.insert(QStringLiteral("alignment"), alignmentName(label->alignment()));
        }),
        kind<QAbstractButton>([](const QAbstractButton *box, QJsonObject &entry) {
            // Only checkable buttons get a "checked" key, so a plain push button's entry has none.
            if (!box->isCheckable())
                return;
            entry.insert(QStringLiteral("checked"), box->isChecked());
        }),
        kind<Controls::MonthCalendar>(
            [](const Controls::MonthCalendar *calendar, QJsonObject &entry) {
                // The date is written in ISO 8601 form, year-month-day.
                entry.insert(QStringLiteral("date"), calendar->date().toString(Qt::ISODate));
            }),
        kind<Controls::Image>([](const Controls::Image *image, QJsonObject &entry) {
            entry.insert(QStringLiteral("pictureWidth"), image->pictureWidth());
            entry.insert(QStringLiteral("pictureHeight"), image->pictureHeight());
            entry.insert(QStringLiteral("pictureLoaded"), image->isPictureLoaded());
        }),
    };
    return list;
}

// The settings of the object's classes that the layer keeps but does not act on.
QJsonArray inertSettings(const QObject *object)
{
    QJsonArray names;
    // The walk goes from the object's own class up to QObject, and each class is compared by exact
    // name with every table row. A setting recorded for a base class is therefore also listed for
    // its subclasses.
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        for (const Controls::InertSetting &setting : Controls::inertSettings) {
            if (qstrcmp(meta->className(), setting.className) == 0)
                names.append(QLatin1String(setting.property));
        }
    }
    return names;
}

} // namespace

void addKindKeys(const QObject *object, QJsonObject &entry)
{
    // Every matching provider runs, not just the first, so a class and its base classes can each
    // add keys.
    for (const auto &[meta, provider] : providers()) {
        if (object->metaObject()->inherits(meta))
            provider(object, entry);
    }
    // The "inert" key is added only when at least one setting was found.
    if (const QJsonArray inert = inertSettings(object); !inert.isEmpty())
        entry.insert(QStringLiteral("inert"), inert);
}

} // namespace Inspect
