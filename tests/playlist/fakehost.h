#pragma once

#include "playlist/tplayerhost.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <utility>

// The main window as the playlist window sees it, recording what it is asked to do.
class FakeHost : public TPlayerHost
{
public:
    QWidget window;
    TSkinEngine *engine = nullptr;
    QString strip = QStringLiteral("No MP3 Playing...");
    QString openFile;
    bool shuffle = false;
    bool indicator = true;
    QStringList nextChoice;
    QStringList chooserTitles;
    QList<QStringList> started;

    QWidget *mainWindow() override { return &window; }
    TSkinEngine *skinEngine() override { return engine; }
    QString titleStrip() const override { return strip; }
    void setTitleStrip(const QString &caption) override { strip = caption; }
    bool shufflePlay() const override { return shuffle; }
    void startEntry(const QString &path, const QString &name) override
    {
        started << QStringList{path, name};
    }
    QString openFileName() const override { return openFile; }
    QStringList chooseFiles(const QString &title, bool multiple) override
    {
        chooserTitles << title + (multiple ? QStringLiteral(" [multi]") : QString());
        return std::exchange(nextChoice, {});
    }
    void Play() override {}
    void Stop() override {}
    int volume() const override { return 120; }
    void setVolume(int) override {}
    void setTimeDisplay(const QString &) override {}
    QString savedDisplayText() const override { return {}; }
    bool autoCloseIndicator() const override { return indicator; }
    void setAutoCloseIndicator(bool checked) override { indicator = checked; }
};
