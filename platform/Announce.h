#pragma once
#include <QLabel>
#include <QString>
#include <functional>

// A line that screen readers read out as it comes to show, the carrier Announce wants: it is
// told to them as a notification, the one kind of object that they read out without the focus.
class AnnouncementLabel : public QLabel {
    Q_OBJECT
public:
    explicit AnnouncementLabel(QWidget* parent = nullptr);
};

// Widgets of this class (a window of its own, say) are told to screen readers as notifications
// too; before the first one is made.
void ToldAsNotification(const QString& className);

// Tells screen readers a short text at once: the carrier (an AnnouncementLabel, or another
// notification) takes it as its name and description, shows afresh (so that the same text
// twice is told twice) and raises an alert.
void Announce(QWidget* carrier, const QString& text);

// Whether an assistive technology such as a screen reader takes the program's accessibility events.
bool ScreenReaderListens();

namespace AnnounceTesting {
// Called with each alert's carrier as it is raised, also where no screen reader listens; empty: none.
void Listen(std::function<void(QWidget*)> listener);
// ScreenReaderListens() answers this from now on (where the platform has no accessibility); reset: asks again.
void AssumeScreenReader(bool listens);
void ResetScreenReader();
}
