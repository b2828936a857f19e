#pragma once

#include "skin/tskingraphics.h"
#include "skin/tskinsharedcomponent.h"

#include <QString>
#include <functional>

class QPainter;

// The store of named skin bitmaps that the skinned windows and their controls
// draw from. It owns one TSkinGraphics and passes every change the store reports
// on to the registered links (one per skinned window). It is handed to the
// windows that use it; there is no global engine.
class TSkinEngine : public TSkinSharedComponent
{
    Q_OBJECT
public:
    explicit TSkinEngine(QObject *parent = nullptr);
    // Tells the links first (their windows drop the engine), then frees the store.
    ~TSkinEngine() override;

    TSkinGraphics &Graphics() { return *m_graphics; }
    const TSkinGraphics &Graphics() const { return *m_graphics; }
    // Assigns, as TSkinGraphics::Assign.
    void SetGraphics(const TSkinGraphics &graphics);

    // How the skin writes a caption over one of its frames (the page tabs) in the
    // frame's own lettering: the painter in the frame's coordinates at the
    // screen's resolution, the frame's index in its strip. Without one, such
    // captions are not written. Setting it tells no link: it goes with the
    // pictures, whose loading does.
    using CaptionWriter = std::function<void(QPainter &painter, int frame, const QString &caption)>;
    const CaptionWriter &WriteCaption() const { return m_writeCaption; }
    void SetCaptionWriter(CaptionWriter writer);

private:
    std::unique_ptr<TSkinGraphics> m_graphics;
    CaptionWriter m_writeCaption;
};
