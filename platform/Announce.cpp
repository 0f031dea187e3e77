/*
 * Raises a screen-reader alert on the widget that carries the text, then hands that widget to a
 * single replaceable listener.
 */
#include "platform/Announce.h"

#include <QAccessible>
#include <QWidget>

namespace {
std::function<void(QWidget*)>& Listener()
{
    static std::function<void(QWidget*)> listener;
    return listener;
}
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

void AnnounceTesting::Listen(std::function<void(QWidget*)> listener)
{
    Listener() = std::move(listener);
}
