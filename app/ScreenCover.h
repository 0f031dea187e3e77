#pragma once
#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

class QScreen;
class QWidget;
namespace X11 {
class RootWatch;
}

// Dark windows over every monitor, panels and all other windows included, that leave the notice's frame
// uncovered. While they show, the program holds the keyboard and the pointer, so that no other program
// takes input until the notice is answered; the notice itself takes it as ever. They show while the notice
// does and go with it. The X server lets go of the hold when the program ends in any way.
class ScreenCover : public QObject {
    Q_OBJECT
public:
    explicit ScreenCover(QWidget* notice);
    ~ScreenCover() override;

    // One per monitor while the notice shows.
    QList<QWidget*> Covers() const;
    // The keyboard and the pointer were the program's at the last look.
    bool Holding() const { return HeldKeys && HeldPointer; }
    static constexpr QRgb Colour = qRgb(24, 24, 24);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Screen {
        QScreen* Monitor;
        QWidget* Cover;
    };
    void Follow(); // shown with the notice, minimised or hidden with it
    void Show();
    void Hide();
    void Add(QScreen* monitor);
    void Remove(QScreen* monitor);
    void Changed(); // among the root's children
    void Restack();
    bool Overlapped() const;
    void Renew();
    void Hold();
    void KeepFocus();
    bool Elsewhere() const; // the focus
    void Release();
    bool IsCover(uint32_t window) const;

    QWidget* Notice;
    QList<Screen> Screens;
    bool Up = false;
    QTimer HoldTimer; // asks for the keyboard, the pointer and the focus again: refused or lost meanwhile
    unsigned KeysAsked = 0, PointerAsked = 0; // the requests waiting for their answers
    bool HeldKeys = false, HeldPointer = false;
    QTimer RestackTimer; // once for a burst of changes
    QElapsedTimer Recent;
    int RecentRestacks = 0;
    X11::RootWatch* Watch = nullptr; // the root and its children, while the covers show
    bool TimeAsked = false; // for a request for the focus
};
