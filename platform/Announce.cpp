#include "platform/Announce.h"

#include <QAccessible>
#include <QWidget>
#include <optional>

namespace {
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

bool ScreenReaderListens()
{
    return Assumed().value_or(QAccessible::isActive());
}

void Announce(QWidget* carrier, const QString& text)
{
    carrier->setAccessibleName(text);
    carrier->setAccessibleDescription(text);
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
