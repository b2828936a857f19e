#include "session/shownname.h"

#include "session/tagreader.h"

namespace {

// The last component of the path without its extension: from its last dot, unless
// the dot starts the name (".hidden" has no extension).
QString nameWithoutExtension(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype end = dot > slash + 1 ? dot : path.size();
    return path.mid(slash + 1, end - slash - 1);
}

} // namespace

QString trimControls(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString fileNameForm(int n, const QString &path)
{
    return trimControls(QString::number(n) + QStringLiteral(". ") + nameWithoutExtension(path));
}

QString shownNameFromTags(int n, const QString &path, const TTagRead &tags)
{
    if (tags.tagText.isEmpty())
        return fileNameForm(n, path);
    return trimControls(QString::number(n) + QStringLiteral(". ") + tags.tagText);
}

QString ShownName(int n, const QString &path, const QString &fallbackSuffix)
{
    const TTagRead tags = readTags(path);
    if (!tags.readable)
        return QString::number(n) + fallbackSuffix;
    return shownNameFromTags(n, path, tags);
}

QString titleSuffix(const QString &titleStrip)
{
    const qsizetype dot = titleStrip.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return titleStrip.left(std::max<qsizetype>(0, titleStrip.size() - 1));
    return titleStrip.mid(dot);
}
