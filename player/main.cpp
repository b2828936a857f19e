#include <QApplication>

int main(int argc, char **argv)
{
    // A shaped, positioned, stay-on-top window needs X11 (also under XWayland).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("ROVAZOZAVOZIRI"));
    return 0;
}
