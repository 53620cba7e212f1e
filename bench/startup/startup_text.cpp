#include "firstframereport.h"

#include "app/startup.h"

#include <QApplication>
#include <QPainter>

namespace {

// The bare window plus one line of text: what the first text drawn costs (font set-up).
class TextWindow : public QWidget
{
public:
    TextWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(16);
        painter.setFont(font);
        painter.drawText(20, 40, QStringLiteral("LOG OUT"));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    App::prepareApplication();
    QApplication application(argc, argv);
    TextWindow window;
    window.resize(1266, 798);
    reportFirstFrame(&window);
    window.show();
    return application.exec();
}
