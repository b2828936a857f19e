#pragma once

#include <QObject>

// Base of the skin library's non-visual components.
class TSkinComponent : public QObject
{
    Q_OBJECT
public:
    explicit TSkinComponent(QObject *parent = nullptr) : QObject(parent) {}
};
