#include "skin/tskinengine.h"

TSkinEngine::TSkinEngine(QObject *parent)
    : TSkinSharedComponent(parent), m_graphics(std::make_unique<TSkinGraphics>())
{
    m_graphics->SetOnChange([this](TSkinPersistent *) { Notify(); });
}

TSkinEngine::~TSkinEngine()
{
    // The windows hold pointers into the store: let them go before it is freed.
    releaseLinks();
    m_graphics->SetOnChange(nullptr);
}

void TSkinEngine::SetGraphics(const TSkinGraphics &graphics)
{
    m_graphics->Assign(&graphics);
}

void TSkinEngine::SetCaptionWriter(CaptionWriter writer)
{
    m_writeCaption = std::move(writer);
}
