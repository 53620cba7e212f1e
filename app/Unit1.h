#pragma once

#include "controls/form.h"
#include "ui_Unit1.h"

namespace Controls {
class ButtonRow;
}

/// The main window: the toolbars over the screen host and the handlers of its events.
class TfrmStart : public Controls::Form
{
    Q_OBJECT
public:
    /// Skinned: the program as it ships. Unskinned: the same layouts and handlers in the
    /// application's style, with no skin ever activated (what the benchmarks weigh skinning
    /// against).
    enum class Look { Skinned, Unskinned };

    /// A skinned window starts with the skin file at `skinFile` when one is given and accepted,
    /// otherwise with the internal skin (App::activateStartSkin()).
    explicit TfrmStart(
        QWidget *parent = nullptr, Look look = Look::Skinned, const QString &skinFile = QString());
    ~TfrmStart() override;
    Q_DISABLE_COPY(TfrmStart)

    Ui::TfrmStart ui;

public Q_SLOTS:
    void FormCreate();
    void sSpeedButton1Click();
    void sSpeedButton2Click();
    void sSpeedButton3Click();
    void sSpeedButton4Click();
    void sPageControl3DrawTab(
        Controls::PageControl *Control, int TabIndex, const QRect &Rect, bool Active);
    void sPageControl3Change();
    void sFrameBar1Changing(Controls::TitleItem *NewTitleItem, bool *CanChange);
    void sFrameBar1Items0CreateFrame(QWidget **Frame);
    void sFrameBar1Items1CreateFrame(QWidget **Frame);
    void sFrameBar1Items2CreateFrame(QWidget **Frame);
    void sSpeedButton12Click();
    void sSpeedButton13Click();

private:
    void changeScreen(int pageIndex);
    // Checks the toolbar button of the screen shown (-1: none, logged out) and makes it the
    // toolbar's tab stop.
    void markScreen(int pageIndex);

    Controls::ButtonRow *m_toolbar = nullptr;
};
