// Prints where the controls of the two schedule pages lie, one
// "panel name x y width height" line per named control, relative to its page, so
// that an end-to-end test clicks the real controls wherever the layout (which
// follows the installed fonts) has put them. Run it under the same display as the
// player.
#include "playlist/tautoclosepanel.h"
#include "playlist/tautoplaypanel.h"

#include <QApplication>
#include <QComboBox>
#include <QTextStream>

namespace {
void print(QTextStream &out, const char *panel, QWidget *page)
{
    // The pages lay out their controls when first shown; this one is never mapped.
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->show();
    for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->objectName().isEmpty())
            continue;
        const QRect r = w->geometry();
        out << panel << ' ' << w->objectName() << ' ' << r.x() << ' ' << r.y() << ' ' << r.width()
            << ' ' << r.height() << '\n';
    }
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TAutoPlayPanel autoPlay;
    TAutoClosePanel autoClose;
    QTextStream out(stdout);
    print(out, "Panel1", &autoPlay);
    print(out, "Panel2", &autoClose);
    return 0;
}
