#pragma once

#include "skin/tskingraphics.h"
#include "skin/tskinsharedcomponent.h"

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

private:
    std::unique_ptr<TSkinGraphics> m_graphics;
};
