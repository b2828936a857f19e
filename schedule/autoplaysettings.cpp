#include "schedule/autoplaysettings.h"

#include "common/errors.h"
#include "schedule/convert.h"
#include "schedule/tinifile.h"

namespace K = SettingsKeys;

namespace {

// How every key of `keys` stands in `section`: there or not, and its text.
template <size_t N>
std::array<TStoredText, N> storedTexts(const TIniFile &ini, QLatin1String section,
                                       const std::array<K::Key, N> &keys)
{
    // No value holds a line break, so this default says that the key is not there.
    const QString absent(QLatin1Char('\n'));
    std::array<TStoredText, N> stored;
    for (size_t i = 0; i < N; ++i) {
        const QString text = ini.ReadString(section, keys[i].name, absent);
        stored[i].present = text != absent;
        if (stored[i].present)
            stored[i].text = text;
    }
    return stored;
}

// Converts the keys of one section, each on its own, from their stored texts.
template <size_t N> class SectionReader
{
public:
    SectionReader(const std::array<K::Key, N> &keys, std::array<TStoredText, N> &stored,
                  QList<TSettingsProblem> &problems)
        : m_keys(keys), m_stored(stored), m_problems(problems)
    {
    }
    // Each stored text that did not convert is told its problem.
    ~SectionReader()
    {
        for (const TSettingsProblem &p : m_problems)
            for (size_t i = 0; i < N; ++i)
                if (m_keys[i].name == p.key)
                    m_stored[i].problem = p.message;
    }

    QString text(const K::Key &key) const
    {
        for (size_t i = 0; i < N; ++i)
            if (m_keys[i].name == key.name && m_stored[i].present)
                return m_stored[i].text;
        return key.defaultValue;
    }
    bool on(const K::Key &key) const { return text(key) == K::kOn; }
    // `convert` of the stored text; `fallback` when that does not convert, with the
    // problem reported.
    template <typename T, typename F> T value(const K::Key &key, F convert, T fallback) const
    {
        try {
            return convert(text(key));
        } catch (const EConvertError &e) {
            m_problems << TSettingsProblem{key.name, e.message()};
            return fallback;
        }
    }
    int number(const K::Key &key) const { return value(key, StrToInt, StrToInt(key.defaultValue)); }
    QTime time(const K::Key &key, QTime fallback) const { return value(key, StrToTime, fallback); }

private:
    const std::array<K::Key, N> &m_keys;
    std::array<TStoredText, N> &m_stored;
    QList<TSettingsProblem> &m_problems;
};

QString switchText(bool on)
{
    return on ? QString(K::kOn) : QString(K::kOff);
}

// A number's text: as stored (or as its field reads) where there is one.
QString numberText(const TStoredText &stored, int value)
{
    return stored.present ? stored.text : QString::number(value);
}

void writeKeys(TIniFile &ini, QLatin1String section, const K::Key *keys, size_t count,
               const std::function<bool(size_t)> &which,
               const std::function<QString(size_t)> &textOf,
               const std::function<void(size_t)> &written)
{
    for (size_t i = 0; i < count; ++i) {
        if (!which(i))
            continue;
        ini.WriteString(section, keys[i].name, textOf(i));
        if (written)
            written(i);
    }
}

QString problemIn(const QList<TSettingsProblem> &problems, const K::Key &key)
{
    for (const TSettingsProblem &p : problems)
        if (p.key == key.name)
            return p.message;
    return {};
}

} // namespace

QString TAutoPlaySettings::problemOf(const SettingsKeys::Key &key) const
{
    return problemIn(problems, key);
}

TAutoPlaySettings TAutoPlaySettings::read(const TIniFile &ini)
{
    TAutoPlaySettings s;
    s.stored = storedTexts(ini, K::kAuto, K::kAutoPlayKeys);
    const SectionReader r(K::kAutoPlayKeys, s.stored, s.problems);
    // An empty time is no Auto Play, not a bad one.
    s.scheduled = !r.text(K::kAutoTime).isEmpty();
    if (s.scheduled)
        s.time = r.time(K::kAutoTime, s.time);
    for (size_t i = 0; i < s.weekdays.size(); ++i)
        s.weekdays[i] = r.on(K::kWeekdayKeys[i]);
    s.along = r.on(K::kAlong);
    s.shortMinutes = r.number(K::kShort);
    s.off = r.on(K::kOffAfter);
    s.offt = r.number(K::kOfft);
    s.vol1 = r.number(K::kVol1);
    s.volt = r.number(K::kVolt);
    s.mode = r.number(K::kAutoMode);
    s.snoozeMinutes = std::clamp(r.number(K::kSnooze), 1, 60);
    return s;
}

QString TAutoCloseSettings::action() const
{
    return mode >= 0 && size_t(mode) < K::kPowerActions.size()
               ? QString(K::kPowerActions[size_t(mode)])
               : QString();
}

QString TAutoCloseSettings::problemOf(const SettingsKeys::Key &key) const
{
    return problemIn(problems, key);
}

TAutoCloseSettings TAutoCloseSettings::read(const TIniFile &ini)
{
    TAutoCloseSettings s;
    s.stored = storedTexts(ini, K::kAuto2, K::kAutoCloseKeys);
    const SectionReader r(K::kAutoCloseKeys, s.stored, s.problems);
    s.mode = r.number(K::kCloseMode);
    s.specifiedTime = r.text(K::kCloseRb) == K::kRbSpecifiedTime;
    s.time = r.time(K::kCloseTime, s.time);
    s.countMinutes = r.number(K::kCloseCount);
    s.noticeSeconds = r.number(K::kCloseNotice);
    return s;
}

QString TAutoPlaySettings::textOf(size_t i) const
{
    const QLatin1String key = K::kAutoPlayKeys.at(i).name;
    const auto is = [key](const K::Key &k) { return key == k.name; };
    if (is(K::kAutoTime))
        return TimeToStr(time);
    for (size_t d = 0; d < weekdays.size(); ++d)
        if (is(K::kWeekdayKeys[d]))
            return switchText(weekdays[d]);
    if (is(K::kAlong))
        return switchText(along);
    if (is(K::kOffAfter))
        return switchText(off);
    if (is(K::kVol1))
        return QString::number(vol1);
    if (is(K::kAutoMode))
        return QString::number(mode);
    const int number = is(K::kShort)  ? shortMinutes
                       : is(K::kOfft) ? offt
                       : is(K::kVolt) ? volt
                                      : snoozeMinutes;
    return numberText(stored.at(i), number);
}

void TAutoPlaySettings::write(TIniFile &ini, const std::function<bool(size_t)> &which,
                              const std::function<void(size_t)> &written) const
{
    writeKeys(
        ini, K::kAuto, K::kAutoPlayKeys.data(), K::kAutoPlayKeys.size(), which,
        [this](size_t i) { return textOf(i); }, written);
}

QString TAutoCloseSettings::textOf(size_t i) const
{
    const QLatin1String key = K::kAutoCloseKeys.at(i).name;
    if (key == K::kCloseMode.name)
        return QString::number(mode);
    if (key == K::kCloseRb.name)
        return specifiedTime ? QString(K::kRbSpecifiedTime) : QString(K::kRbCountDown);
    if (key == K::kCloseTime.name)
        return TimeToStr(time);
    return numberText(stored.at(i), key == K::kCloseCount.name ? countMinutes : noticeSeconds);
}

void TAutoCloseSettings::write(TIniFile &ini, const std::function<bool(size_t)> &which,
                               const std::function<void(size_t)> &written) const
{
    writeKeys(
        ini, K::kAuto2, K::kAutoCloseKeys.data(), K::kAutoCloseKeys.size(), which,
        [this](size_t i) { return textOf(i); }, written);
}
