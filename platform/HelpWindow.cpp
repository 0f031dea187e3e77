/*
 * Shows help text in a window of its own and exposes it to screen readers through Qt's
 * accessibility interfaces. The HelpWindow constructor installs HelpFactory, through which Qt gets
 * a HelpDocument when it asks for the window's accessible object. HelpDocument stores no text,
 * caret or selection: it reads and sets the browser's own text cursor, so keyboard and screen
 * reader share one caret.
 */
#include "platform/HelpWindow.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace {
// Read-only text as a document: its text by offsets, the caret and selection of the browser.
class HelpDocument : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpDocument(HelpWindow* w) : QAccessibleWidget(w, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: with two base classes the text interface lies at another address than
        // the object, and a void* cannot be adjusted later.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return Browser()->windowTitle();
        if (t == QAccessible::Value) return Browser()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        const QTextCursor c = Browser()->textCursor();
        if (index != 0 || !c.hasSelection()) return;
        *start = c.selectionStart();
        *end = c.selectionEnd();
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    // A text cursor holds one selection, so adding one replaces the one before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        QTextCursor c = Browser()->textCursor();
        c.clearSelection();
        Browser()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override
    {
        Browser()->setTextCursor(Span(start, end));
    }
    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override { Browser()->setTextCursor(Span(position, position)); }
    QString text(int start, int end) const override
    {
        // QTextCursor marks paragraph and line breaks with U+2029 and U+2028; each becomes one
        // newline, so offsets still match the document.
        return Span(start, end).selectedText().replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    }
    // Leaves out the paragraph end Qt counts after the last block: an empty document gives 1 - 1 =
    // 0.
    int characterCount() const override { return Browser()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override
    {
        const QRect r = Browser()->cursorRect(Span(offset, offset));
        const QPoint at = Browser()->viewport()->mapToGlobal(r.topLeft());
        return QRect(at, QSize(Browser()->fontMetrics().averageCharWidth(), r.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Browser()->cursorForPosition(Browser()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int end) override
    {
        // Scrolling follows the text cursor, so it visits the span, and the user's caret and
        // selection are then put back.
        const QTextCursor keep = Browser()->textCursor();
        Browser()->setTextCursor(Span(start, end));
        Browser()->ensureCursorVisible();
        Browser()->setTextCursor(keep);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = 0;
        *end = qMax(characterCount(), offset);
        return {};
    }

private:
    HelpWindow* Browser() const { return static_cast<HelpWindow*>(widget()); }
    QTextCursor Span(int start, int end) const
    {
        // Offsets come from outside and are clamped to the text: with 10 characters, Span(-1, 50)
        // selects 0 to 10. The anchor is at start, the caret at end.
        const int last = characterCount();
        QTextCursor c(Browser()->document());
        c.setPosition(qBound(0, start, last));
        c.setPosition(qBound(0, end, last), QTextCursor::KeepAnchor);
        return c;
    }
};

QAccessibleInterface* HelpFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("HelpWindow") && object->isWidgetType())
        return new HelpDocument(static_cast<HelpWindow*>(object));
    return nullptr;
}
}

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner)
{
    // A static initialiser runs once, so further windows do not install the factory again.
    static const bool factory = (QAccessible::installFactory(HelpFactory), true);
    Q_UNUSED(factory);
    setWindowFlag(Qt::Window);
    // Closing deletes the object, so it must be made with new and not used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("HelpWindow");
    setOpenExternalLinks(true);
    // The caret moves through the text by the keys, as a screen reader reads along.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    resize(640, 520);
}

void HelpWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(e);
}
