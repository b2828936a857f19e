#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>
#include <vector>

class TIniFile;

// What a schedule page took from its section of auto.ini, key by key in the order
// its OK writes them.
struct TPanelSettings
{
    // The text each control takes: the stored text, or the key's default when the
    // key is missing or when the control converts the text and it does not convert.
    QStringList values;
    // Per key, what is wrong with its stored text, in the conversion's words
    // ("'x' is not a valid integer value"); empty for a key that is fine.
    QStringList problems;
};

// What the Auto Play and Auto Close pages share: a 295 x 233 frame named after the
// page, styled and laid out at its first show, filled from a TPanelSettings, and
// written back key by key.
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
    // The one way the controls take the settings: each value goes into its control,
    // up to as many as were read, and the control is marked with its key's problem
    // or unmarked. The controls filled count as not set from now on.
    void Fill(const TPanelSettings &settings);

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
    // Puts the text of key `i` into its control, converting as the key needs.
    virtual void fillField(qsizetype i, const QString &value) = 0;
    // The name of key `i`, the control that stands for it and the text the OK
    // writes from that control.
    virtual QString fieldKey(qsizetype i) const = 0;
    virtual QWidget *fieldWidget(qsizetype i) const = 0;
    virtual QString fieldValue(qsizetype i) const = 0;

    // Follows every control's changes; the page calls it once its controls exist.
    // Until the first fill every control counts as set.
    void watchFields();

    // The OK's write into `section`, in key order, by the rule above. A number
    // field that was set is first taken as leaving it would take it (a number below
    // its range becomes the lowest), since a click on OK leaves the focus where it
    // is. Throws
    // EIniFileException at the first key that cannot be written; the keys before
    // it count as written.
    void writeFields(TIniFile &ini, const QString &section);

    // How one key is read: a missing key, and a bad text in a control that converts
    // it, give `defaultValue`.
    struct KeyRead
    {
        QString key;
        QString defaultValue;
        // Throws the EConvertError that the text earns; nullptr when any text will do.
        void (*check)(const QString &text) = nullptr;
        bool keepsText = false; // a number field: shows even a bad text as it is
    };
    // Reads `count` keys of `section`, key `i` as `keyRead(i)` says; each problem
    // is logged with the file, the section and the key.
    static TPanelSettings readEach(const TIniFile &ini, const QString &section, qsizetype count,
                                   const std::function<KeyRead(qsizetype)> &keyRead);

private:
    void fieldSet(qsizetype i);

    std::function<void()> m_styleOnShow;
    std::vector<bool> m_set; // per key: set since the last fill or write
    QStringList m_problems;  // per key: what its control is marked with
    bool m_filling = false;
};
