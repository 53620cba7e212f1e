#include "app/Unit1.h"

#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/Unit4.h"
#include "app/bottomtabs.h"
#include "app/skinfileloader.h"

#include "assets/assets.h"
#include "controls/animation.h"
#include "controls/buttonrow.h"
#include "controls/windowskinprovider.h"
#include "style/skinstyle.h"

#include "skin/sectionpainter.h"
#include "skin/skindata.h"

#include <QCursor>
#include <QPainter>
#include <QStyleOptionFocusRect>

TfrmStart::TfrmStart(QWidget *parent, Look look, const QString &skinFile)
    : Controls::Form(parent)
{
    // The layout's pictures live in the assets library's resources.
    Assets::initResources();
    // The skin draws Qt's widgets as a style; installed before they are made, they are
    // polished once.
    if (look == Look::Skinned)
        Style::SkinStyle::install();
    ui.setupUi(this);
    // The layout names the internal skin; its bytes are attached here, which activates it, unless
    // a skin file takes its place.
    if (look == Look::Skinned)
        App::activateStartSkin(ui.sSkinManager1, skinFile);
    FormCreate();
    // The toolbar is one Tab stop before the screen, its buttons reached by the arrow keys.
    m_toolbar = new Controls::ButtonRow(
        { ui.sSpeedButton1, ui.sSpeedButton2, ui.sSpeedButton3, ui.sSpeedButton4, ui.sSpeedButton6,
            ui.sSpeedButton7, ui.sSpeedButton5 },
        this);
    markScreen(ui.sPageControl1->activePageIndex());
    // The window opens with the keyboard in the screen's first field, not on the toolbar.
    ui.sComboEdit4->setFocus(Qt::OtherFocusReason);
}

TfrmStart::~TfrmStart() = default;

void TfrmStart::FormCreate()
{
    ui.sPageControl3->setOwnerDraw(true);
    ui.sFrameBar1->open(0, false);
}

void TfrmStart::sSpeedButton1Click()
{
    changeScreen(-1);
}

void TfrmStart::sSpeedButton2Click()
{
    changeScreen(0);
}

void TfrmStart::sSpeedButton3Click()
{
    changeScreen(1);
}

void TfrmStart::sSpeedButton4Click()
{
    changeScreen(2);
}

void TfrmStart::changeScreen(int pageIndex)
{
    Controls::prepareForAnimation(ui.sPageControl1, 0);
    if (pageIndex < 0)
        ui.sPageControl1->setActivePage(nullptr);
    else
        ui.sPageControl1->selectPage(pageIndex);
    Controls::animShowControl(ui.sPageControl1, ui.sSkinManager1->pageChangeTime(), 255, 0);
    markScreen(pageIndex);
}

void TfrmStart::markScreen(int pageIndex)
{
    const QList<Controls::SpeedButton *> screens
        = { ui.sSpeedButton2, ui.sSpeedButton3, ui.sSpeedButton4 };
    for (qsizetype i = 0; i < screens.size(); ++i)
        screens.at(i)->setChecked(i == pageIndex);
    m_toolbar->setTabStop(pageIndex < 0 ? ui.sSpeedButton1 : screens.value(pageIndex));
}

// The bottom tabs: "TABL", "TABBOTTOM" and "TABR" read as one shaped strip, the active tab
// overlapping its neighbours and the one under the pointer hot.
void TfrmStart::sPageControl3DrawTab(
    Controls::PageControl *Control, int TabIndex, const QRect &Rect, bool)
{
    const Skin::SkinData *skin = ui.sSkinManager1->skin();
    Skin::SectionPainter *sections = ui.sSkinManager1->painter();
    const Controls::PageControl::TabCanvas tabCanvas = Control->tabCanvas();
    QPainter *canvas = tabCanvas.painter;
    const QList<Controls::TabSheet *> pages = Control->pages();
    if (!skin || !sections || !canvas || TabIndex < 0 || TabIndex >= pages.size())
        return;
    const auto *provider = Controls::WindowSkinProvider::of(this);

    App::BottomTabInput input;
    input.tabIndex = TabIndex;
    input.pageCount = int(pages.size());
    input.activePage = Control->activePageIndex();
    input.rect = Rect;
    input.cursor = Control->mapFromGlobal(QCursor::pos());
    input.canvasIsCachePicture = tabCanvas.paintsPicture;
    input.skinHasTabBottom = skin->tabBottomIndex() >= 0;
    input.plainTab = pages.at(TabIndex)->tabType() == Controls::TabSheet::Tab;
    input.clientOffset = provider ? provider->clientOffset() : QPoint();
    input.controlInClient = Control->mapTo(ui.frmStartClient, QPoint());
    const App::BottomTabDrawing drawing = App::bottomTabDrawing(input);
    if (!drawing.draws)
        return;
    const int section = drawing.section == std::string_view("TABBOTTOM")
        ? skin->tabBottomIndex()
        : skin->indexOf(drawing.section);

    canvas->save();
    if (!drawing.preserved.isEmpty()) {
        const QRegion clip
            = canvas->hasClipping() ? canvas->clipRegion() : QRegion(Control->rect());
        canvas->setClipRegion(clip.subtracted(drawing.preserved));
    }
    const QImage *behind = drawing.backgroundIsCachePicture
        ? tabCanvas.picture
        : (provider ? &provider->windowPicture() : nullptr);
    // The control's picture is being painted into, so any copy of it would be a whole new
    // picture: the tab reads its pixels through a view instead.
    QImage pictureView;
    if (behind && behind->paintingActive()) {
        pictureView = QImage(behind->constBits(), behind->width(), behind->height(),
            behind->bytesPerLine(), behind->format());
        pictureView.setDevicePixelRatio(behind->devicePixelRatio());
        behind = &pictureView;
    }
    QImage picture(drawing.picture.size(), QImage::Format_ARGB32_Premultiplied);
    sections->paint(section, int(drawing.state), picture, picture.rect(),
        Skin::ParentBackground::at(
            behind, drawing.backgroundOffset.x(), drawing.backgroundOffset.y()));
    canvas->setCompositionMode(QPainter::CompositionMode_Source);
    canvas->drawImage(drawing.picture.topLeft(), picture);
    canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas->setFont(Control->font());
    canvas->setPen(Control->captionColor());
    // Centred across, from the top: the caption rectangle is not a single line.
    canvas->drawText(
        drawing.caption, Qt::AlignHCenter | Qt::AlignTop, pages.at(TabIndex)->caption());
    // The current tab shows where the keyboard is while the tabs have it.
    if (TabIndex == Control->activePageIndex() && Control->tabBar()->hasFocus()
        && testAttribute(Qt::WA_KeyboardFocusChange)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(Control);
        focus.rect = drawing.picture.adjusted(4, 4, -4, -4);
        focus.palette.setColor(QPalette::WindowText, Control->captionColor());
        Control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, canvas, Control);
    }
    canvas->restore();
    if (!drawing.preserved.isEmpty()) {
        canvas->save();
        canvas->setCompositionMode(QPainter::CompositionMode_Source);
        canvas->drawImage(drawing.preserved.topLeft(), *tabCanvas.picture, drawing.preserved);
        canvas->restore();
    }
}

void TfrmStart::sPageControl3Change()
{
    ui.sPageControl3->setSkinSection(ui.sPageControl3->activePageIndex() == 0
            ? QStringLiteral("PAGEL")
            : QStringLiteral("PANEL"));
}

// The last title bar looks like a middle one while it is the one opening, so the column
// reads as closed at the bottom only when the last item is shut.
void TfrmStart::sFrameBar1Changing(Controls::TitleItem *NewTitleItem, bool *)
{
    const QList<Controls::TitleItem *> items = ui.sFrameBar1->items();
    Controls::TitleItem *last = items.last();
    last->setSkinSection(
        NewTitleItem == last ? QStringLiteral("HEADER_MIDDLE") : QStringLiteral("HEADER_BOTTOM"));
}

void TfrmStart::sFrameBar1Items0CreateFrame(QWidget **Frame)
{
    *Frame = new TFrame2(this);
}

void TfrmStart::sFrameBar1Items1CreateFrame(QWidget **Frame)
{
    *Frame = new TFrame3(this);
}

void TfrmStart::sFrameBar1Items2CreateFrame(QWidget **Frame)
{
    *Frame = new TFrame4(this);
}

void TfrmStart::sSpeedButton12Click()
{
    ui.sMonthCalendar1->changeMonth(-1);
}

void TfrmStart::sSpeedButton13Click()
{
    ui.sMonthCalendar1->changeMonth(1);
}
