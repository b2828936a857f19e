#include "playlist/tabcaptions.h"

#include "skin/tskincheckbox.h"

#include <QCoreApplication>

namespace formlist {

QString tabCaption(Tab tab)
{
    // Short words: a tab is 56 pixels wide.
    static const char *const captions[][2] = {
        QT_TRANSLATE_NOOP3("TForm_list", "Playlist", "page tab"),
        QT_TRANSLATE_NOOP3("TForm_list", "Auto Play", "page tab"),
        QT_TRANSLATE_NOOP3("TForm_list", "Auto Close", "page tab"),
    };
    const auto &c = captions[tab];
    return QCoreApplication::translate("TForm_list", c[0], c[1]);
}

void showTabCaption(TSkinCheckBox *control, Tab tab)
{
    const QString caption = tabCaption(tab);
    // The skin letters its tabs in capitals; scripts without them are unchanged.
    control->SetFaceCaption(caption.toUpper());
    control->setAccessibleName(caption);
}

} // namespace formlist
