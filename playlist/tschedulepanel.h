#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>
#include <vector>

class TIniFile;
struct TSettingsProblem;
struct TStoredText;

// What the Auto Play and Auto Close pages share: a 295 x 233 frame named after the
// page, styled and laid out at its first show, filled from the typed settings of
// its section (TAutoPlaySettings, TAutoCloseSettings) and written back through them
// key by key.
//
// Each key is its own: a bad one neither stops the others from being shown nor
// from being written. Its control shows what the page can (the default, or the
// stored text in a number field) and is marked with the problem until it is set.
// The OK writes a key when its control has been set since the fill (by the user,
// or by the page's own updates) or when the file lacks it; every other key stays
// in the file exactly as it is, and a marked one stays until its control is set.
class TSchedulePanel : public QFrame
{
    Q_OBJECT
public:
    // The problem the control of key `i` is marked with; empty when it is not.
    QString problemOf(qsizetype i) const;

    // The style sheet and the placing of the controls wait for the page's first
    // show: both pages start hidden, and polishing their sheets would otherwise cost
    // the player's start-up several milliseconds. Until then the controls hold their
    // values but have neither the page's look nor their places.
    void setVisible(bool visible) override;

protected:
    TSchedulePanel(const QString &name, QWidget *parent);

    // Runs once, just before the page is first shown.
    void styleOnFirstShow(std::function<void()> style) { m_styleOnShow = std::move(style); }

    virtual qsizetype fieldCount() const = 0;
    // The name of key `i` and the control that stands for it.
    virtual QString fieldKey(qsizetype i) const = 0;
    virtual QWidget *fieldWidget(qsizetype i) const = 0;

    // Follows every control's changes; the page calls it once its controls exist.
    // Until the first fill every control counts as set.
    void watchFields();

    // The one way the controls take the settings: `fill` puts them into the
    // controls, then the control of key i is marked with stored[i]'s problem or
    // unmarked, and every control counts as not set from now on.
    void fillFields(const std::function<void()> &fill, const TStoredText *stored);

    // Writes the keys of this page: `write(which, written)` writes, in key order, the
    // keys which(i) names and tells written(i) of each. The keys named are those by
    // the rule above; a number field among them is first taken as leaving it would
    // take it (a number below its range becomes the lowest), since a click on OK
    // leaves the focus where it is, and `write` reads the controls after that.
    using Which = std::function<bool(size_t)>;
    using Written = std::function<void(size_t)>;
    void writeFields(const TIniFile &ini, const QString &section,
                     const std::function<void(const Which &, const Written &)> &write);

    // Logs each problem of a section's reading, with the file, the section and the key.
    static void logProblems(const TIniFile &ini, const QString &section,
                            const QList<TSettingsProblem> &problems);

private:
    void fieldSet(qsizetype i);

    std::function<void()> m_styleOnShow;
    std::vector<bool> m_set; // per key: set since the last fill or write
    QStringList m_problems;  // per key: what its control is marked with
    bool m_filling = false;
};
