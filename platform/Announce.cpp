#include "platform/Announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace {
class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget* carrier) : QAccessibleWidget(carrier, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        const QString told = QAccessibleWidget::text(t);
        const auto* label = qobject_cast<const QLabel*>(widget());
        return t == QAccessible::Name && told.isEmpty() && label ? label->text() : told;
    }
};

QStringList& NotificationClasses()
{
    static QStringList classes{"AnnouncementLabel"};
    return classes;
}

QAccessibleInterface* AnnouncementFactory(const QString& className, QObject* object)
{
    if (NotificationClasses().contains(className) && object->isWidgetType())
        return new AnnouncementAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// Before any label is made, so that none is ever taken for a plain one.
const bool factoryInstalled = (QAccessible::installFactory(AnnouncementFactory), true);

std::function<void(QWidget*)>& Listener()
{
    static std::function<void(QWidget*)> listener;
    return listener;
}

std::optional<bool>& Assumed()
{
    static std::optional<bool> assumed;
    return assumed;
}
}

AnnouncementLabel::AnnouncementLabel(QWidget* parent) : QLabel(parent)
{
    Q_UNUSED(factoryInstalled);
}

void ToldAsNotification(const QString& className)
{
    if (!NotificationClasses().contains(className)) NotificationClasses() << className;
}

bool ScreenReaderListens()
{
    return Assumed().value_or(QAccessible::isActive());
}

void Announce(QWidget* carrier, const QString& text)
{
    carrier->setAccessibleName(text);
    carrier->setAccessibleDescription(text);
    // Hiding first makes the next line a real change even when the carrier is already visible.
    carrier->setVisible(false);
    carrier->setVisible(true);
    QAccessibleEvent alert(carrier, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (Listener()) Listener()(carrier);
}

void AnnounceTesting::AssumeScreenReader(bool listens)
{
    Assumed() = listens;
}

void AnnounceTesting::ResetScreenReader()
{
    Assumed().reset();
}

void AnnounceTesting::Listen(std::function<void(QWidget*)> listener)
{
    Listener() = std::move(listener);
}
