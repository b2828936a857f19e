#include "player/helpaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

struct Link
{
    int start = 0;
    int end = 0;
    QString href;
    QString text;
};

QList<Link> linksOf(const QTextDocument *document)
{
    QList<Link> links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!fragment.isValid() || !format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            // One link may be cut into fragments by a change of style within it.
            if (!links.isEmpty() && links.last().end == start &&
                links.last().href == format.anchorHref()) {
                links.last().end = end;
                links.last().text += fragment.text();
            } else {
                links.append({start, end, format.anchorHref(), fragment.text()});
            }
        }
    return links;
}

// Where the text from `start` to `end` is drawn, on the screen.
QRect screenRect(const QTextBrowser *browser, int start, int end)
{
    QTextCursor from(browser->document());
    from.setPosition(start);
    QTextCursor to(browser->document());
    to.setPosition(end);
    const QRect inViewport = browser->cursorRect(from).united(browser->cursorRect(to));
    return QRect(browser->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

class LinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    LinkAccessible(QTextBrowser *browser, Link link) : m_browser(browser), m_link(std::move(link))
    {
    }

    bool isValid() const override { return !m_browser.isNull(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_browser.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return m_link.text.simplified();
        if (t == QAccessible::Description)
            return m_link.href;
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return isValid() ? screenRect(m_browser, m_link.start, m_link.end) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid() || !m_browser->isVisible()) {
            s.invisible = true;
            return s;
        }
        s.linked = true;
        s.focusable = true;
        // A link scrolled out of the page's view is there, but not showing.
        const QRect view(m_browser->viewport()->mapToGlobal(QPoint()),
                         m_browser->viewport()->size());
        s.offscreen = !view.intersects(rect());
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        if (name != pressAction() || !isValid())
            return;
        // Run from the event loop, as a click on the link: the request is a D-Bus call.
        QMetaObject::invokeMethod(
            m_browser.data(),
            [b = m_browser, href = m_link.href] {
                if (!b)
                    return;
                if (href.startsWith(u'#'))
                    b->scrollToAnchor(href.mid(1));
                else
                    QDesktopServices::openUrl(b->source().resolved(QUrl(href)));
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<QTextBrowser> m_browser;
    Link m_link;
};

class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit DocumentAccessible(QTextBrowser *browser)
        : QAccessibleWidget(browser, QAccessible::Document)
    {
    }
    ~DocumentAccessible() override { dropLinks(); }

    QTextBrowser *browser() const { return static_cast<QTextBrowser *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = browser()->accessibleName();
            return name.isEmpty() ? browser()->documentTitle() : name;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // The links first, then the scroll bars that QAccessibleWidget finds.
    int childCount() const override
    {
        return int(links().size()) + QAccessibleWidget::childCount();
    }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessible::Id> &ids = links();
        if (index >= 0 && index < ids.size())
            return QAccessible::accessibleInterface(ids.at(index));
        return QAccessibleWidget::child(index - int(ids.size()));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QList<QAccessible::Id> &ids = links();
        for (int i = 0; i < ids.size(); ++i)
            if (QAccessible::accessibleInterface(ids.at(i)) == child)
                return i;
        const int other = QAccessibleWidget::indexOfChild(child);
        return other < 0 ? -1 : other + int(ids.size());
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QAccessible::Id id : links()) {
            QAccessibleInterface *link = QAccessible::accessibleInterface(id);
            if (link && !link->state().offscreen && link->rect().contains(x, y))
                return link;
        }
        return QAccessibleWidget::childAt(x, y);
    }

    // The text, by offsets into the document.
    QString plainText() const { return browser()->document()->toPlainText(); }
    void selection(int index, int *start, int *end) const override
    {
        const QTextCursor c = browser()->textCursor();
        *start = *end = 0;
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        QTextCursor c = browser()->textCursor();
        c.clearSelection();
        browser()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override
    {
        QTextCursor c = browser()->textCursor();
        c.setPosition(clamped(start));
        c.setPosition(clamped(end), QTextCursor::KeepAnchor);
        browser()->setTextCursor(c);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor c = browser()->textCursor();
        c.setPosition(clamped(position));
        browser()->setTextCursor(c);
    }
    QString text(int start, int end) const override
    {
        return plainText().mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return int(plainText().size()); }
    QRect characterRect(int offset) const override
    {
        return screenRect(browser(), clamped(offset), clamped(offset + 1));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint at = browser()->viewport()->mapFromGlobal(point);
        if (!browser()->viewport()->rect().contains(at))
            return -1;
        return browser()->cursorForPosition(at).position();
    }
    void scrollToSubstring(int start, int end) override
    {
        setSelection(0, start, end);
        browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // The link objects of the page shown, made when first asked for and again after
    // the page changes.
    const QList<QAccessible::Id> &links() const
    {
        const QTextDocument *document = browser()->document();
        if (m_revision != document->revision() || m_document != document) {
            dropLinks();
            for (const Link &link : linksOf(document))
                m_links.append(
                    QAccessible::registerAccessibleInterface(new LinkAccessible(browser(), link)));
            m_revision = document->revision();
            m_document = document;
        }
        return m_links;
    }
    void dropLinks() const
    {
        for (QAccessible::Id id : std::as_const(m_links))
            QAccessible::deleteAccessibleInterface(id);
        m_links.clear();
    }

    mutable QList<QAccessible::Id> m_links;
    mutable int m_revision = -1;
    mutable const QTextDocument *m_document = nullptr;
};

QAccessibleInterface *documentFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("THelpBrowser") && object)
        return new DocumentAccessible(static_cast<THelpBrowser *>(object));
    return nullptr;
}

} // namespace

THelpBrowser::THelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    static const bool installed = (QAccessible::installFactory(documentFactory), true);
    Q_UNUSED(installed);
}
