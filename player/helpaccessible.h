#pragma once

#include <QTextBrowser>

// The manual's page. To assistive technologies it is a document (its text readable
// by offset, as a screen reader's caret moves through it) whose links are objects
// of their own, each named by its text and pressed to follow it; Qt presents a
// plain read-only text browser as one label with no links.
class THelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit THelpBrowser(QWidget *parent = nullptr);
};
