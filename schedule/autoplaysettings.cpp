#include "schedule/autoplaysettings.h"

#include "common/errors.h"
#include "schedule/convert.h"
#include "schedule/tinifile.h"

namespace K = SettingsKeys;

namespace {

// Reads the keys of one section, each on its own.
class SectionReader
{
public:
    SectionReader(const TIniFile &ini, QLatin1String section, QList<TSettingsProblem> &problems)
        : m_ini(ini), m_section(section), m_problems(problems)
    {
    }

    QString text(const K::Key &key) const
    {
        return m_ini.ReadString(m_section, key.name, key.defaultValue);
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
    const TIniFile &m_ini;
    QLatin1String m_section;
    QList<TSettingsProblem> &m_problems;
};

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
    const SectionReader r(ini, K::kAuto, s.problems);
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
    const SectionReader r(ini, K::kAuto2, s.problems);
    s.mode = r.number(K::kCloseMode);
    s.specifiedTime = r.text(K::kCloseRb) == K::kRbSpecifiedTime;
    s.time = r.time(K::kCloseTime, s.time);
    s.countMinutes = r.number(K::kCloseCount);
    s.noticeSeconds = r.number(K::kCloseNotice);
    return s;
}
