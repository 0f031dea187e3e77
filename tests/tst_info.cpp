/*
 * Opens the program's information windows and checks their tables, wording, placement and nesting
 * against fixed values. A modal window holds up its caller, so the checks run inside its event
 * loop, either handed to RunModal with the window or queued on a zero timer before the click that
 * opens it. The tests share the globals ScreenWidth, ScreenHeight and ScaleFactor. The first two
 * are set again before each test, because the placement test changes them.
 */
#include "app/main.h"
#include "platform/WorkArea.h"
#include "info/About.h"
#include "info/Awards.h"
#include "info/CDOffer.h"
#include "info/Other.h"
#include "store/Common.h"
#include "TestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

class TestInfo : public QObject {
    Q_OBJECT
    QTemporaryDir config;

private slots:
    void initTestCase()
    {
        // Both folders are redirected before any window is made, so settings and state are not
        // looked up in the home of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", (config.path() + "/state").toLocal8Bit());
        // These tests close their last window again and again. With Qt's default, such a close may
        // ask the application to quit and cut short a later event loop.
        QApplication::setQuitOnLastWindowClosed(false);
        // The pixel sizes compared below are for an unscaled display.
        ScaleFactor = 1.0;
    }
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so a size set by
        // placement() does not carry over.
        ScreenWidth = 800;
        ScreenHeight = 600;
    }
    // Retried rather than checked once, because a window released with deleteLater() goes only
    // when the event loop runs. A hidden window left behind counts too.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void productRecordsFitTheirFields()
    {
        QCOMPARE(OwnProducts().size(), size_t(26));
        QCOMPARE(RepresentedProducts().size(), size_t(15));
        for (auto table : {OwnProducts(), RepresentedProducts()})
            for (const TProductRec& p : table) {
                QVERIFY2(!p.Name.empty() && p.Name.size() <= 30, p.Name.data());
                // Only the name has to be present; these fields have an upper limit but may be
                // empty.
                QVERIFY(p.System.size() <= 3 && p.Description.size() <= 50);
                QVERIFY(p.OnlineFile.size() <= 12 && p.BbsPattern.size() <= 12);
            }
    }

    void productGrids()
    {
        TOtherProducts products(nullptr);
        RunModal(products, [&] {
            const std::pair<QTableWidget*, std::span<const TProductRec>> grids[] = {
                {products.ui.Grid1, OwnProducts()}, {products.ui.Grid2, RepresentedProducts()}};
            for (const auto& [grid, records] : grids) {
                QCOMPARE(grid->columnCount(), 5);
                // The heading is the table's header and not a row: 26 records give 26 rows, and
                // both sides come to 27.
                QCOMPARE(grid->rowCount() + 1, int(records.size()) + 1); // heading row + records
                // The columns add up to 588 of the grid's 615 pixels, so they fit side by side, as
                // they must with the horizontal scroll bar switched off.
                const int widths[] = {170, 30, 253, 65, 70};
                for (int c = 0; c < 5; ++c) QCOMPARE(grid->columnWidth(c), widths[c]);
                QCOMPARE(grid->width(), 615);
                QCOMPARE(grid->rowHeight(0), 18);
                QCOMPARE(grid->horizontalHeader()->height(), 18);
                const QStringList headings{"PROGRAM", "OS", "Description", "CIS & FTP", "Other BBS"};
                for (int c = 0; c < 5; ++c) QCOMPARE(grid->horizontalHeaderItem(c)->text(), headings[c]);
                for (int r = 0; r < int(records.size()); ++r) {
                    const TProductRec& p = records[size_t(r)];
                    const std::string_view fields[] = {p.Name, p.System, p.Description, p.OnlineFile, p.BbsPattern};
                    for (int c = 0; c < 5; ++c) QCOMPARE(grid->item(r, c)->text().toStdString(), std::string(fields[c]));
                }
                QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
                QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            }
        });
    }

    void placement_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("products");
        QTest::newRow("640x480") << QSize(640, 480) << QPoint(0, 0);
        // The expected place is centred across and ten pixels above the middle, never less than
        // zero. Here x is (800 - 640) / 2 = 80 and y is (600 - 472) / 2 - 10 = 54; at 640x480 y
        // would be 4 - 10, so it becomes 0.
        QTest::newRow("800x600") << QSize(800, 600) << QPoint(80, 54);
        QTest::newRow("400x300: at the top left, its title bar on screen") << QSize(400, 300) << QPoint(0, 0);
    }
    void placement()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, products);
        ScreenWidth = screen.width();
        ScreenHeight = screen.height();
        TOtherProducts other(nullptr);
        RunModal(other, [&] {
            // boundedTo takes the smaller of each dimension, so the 400x300 screen expects a
            // window of 400x300 and the others the full 640x472.
            QCOMPARE(other.frameGeometry().size(), QSize(640, 472).boundedTo(screen));
            QCOMPARE(other.pos(), products);
        });
        TAboutBox about(nullptr);
        RunModal(about, [&] {
            QVERIFY(about.x() >= 0 && about.y() >= 0);
            // Only the horizontal centring is fixed here; vertically the box just has to start on
            // the screen.
            QCOMPARE(about.x(), qMax(0, (screen.width() - about.frameGeometry().width()) / 2));
        });
        TAwardsWon awards(nullptr);
        RunModal(awards, [&] {
            const QSize outer = awards.frameGeometry().size();
            QCOMPARE(awards.pos(), QPoint(qMax(0, (screen.width() - outer.width()) / 2), qMax(0, (screen.height() - outer.height()) / 2)));
            // Of the three screens only 400x300 comes in here. It states the clamped result
            // outright, apart from the formula above.
            if (screen.width() < 632) QCOMPARE(awards.pos(), QPoint(0, 0));
        });
        TCDROMOffer offer(nullptr);
        RunModal(offer, [&] {
            const QSize outer = offer.frameGeometry().size();
            QCOMPARE(offer.pos(), QPoint(qMax(0, (screen.width() - outer.width()) / 2), qMax(0, (screen.height() - outer.height()) / 2)));
            if (screen.width() < 481) QCOMPARE(offer.pos(), QPoint(0, 0));
        });
    }

    void aboutCaptionsAndAwardsFrame()
    {
        TAboutBox about(nullptr);
        RunModal(about, [&] {
            QCOMPARE(about.ui.ProductName->text(), "Rotapass 97");
            QCOMPARE(about.ui.Version->text(), sizeof(void*) == 8 ? "Version 1.0 (64 bit)" : "Version 1.0 (32 bit)");
        });
        TAwardsWon awards(nullptr);
        QVERIFY(!(awards.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint
                                          | Qt::WindowMinMaxButtonsHint)));
        // The pattern is anchored at both ends, so only names such as Award7 count, at any depth.
        QCOMPARE(awards.ui.ScrollContents->findChildren<QFrame*>(QRegularExpression("^Award\\d+$")).size(), 10);
        QCOMPARE(awards.ui.ScrollContents->height(), 526);
    }

    // The rights notice and the terms name the licences, each label showing all its text.
    void aboutRightsAndTerms()
    {
        TAboutBox about(nullptr);
        RunModal(about, [&] {
            QCOMPARE(about.ui.CopyYear->text(), QString::fromUtf8("Copyright \u00a9 2026"));
            QCOMPARE(about.ui.Rights->text(), "Free software");
            const QString terms = about.ui.Terms->text();
            QVERIFY2(terms.contains("GNU General Public License, version 3 or later"), qPrintable(terms));
            QVERIFY2(terms.contains("chime and icons are CC0 1.0"), qPrintable(terms));
            for (QLabel* label : {about.ui.CopyYear, about.ui.Rights, about.ui.Terms}) {
                // The text is measured with the label's own alignment and wrapping. Without the
                // wrap flag a long text would be measured as a single line and seem too wide.
                const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
                const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
                QVERIFY2(label->contentsRect().contains(needed),
                         qPrintable(QString("%1 needs %2 x %3").arg(label->objectName()).arg(needed.width()).arg(needed.height())));
            }
        });
    }

    // Each click() or trigger() that opens a window returns only after that window has closed, so
    // the handler for the next window is queued first and fires inside its event loop. The calls
    // then unwind from the inside out, which gives the order in seen: awards, offer, products,
    // about.
    void windowsStackAndCloseOneByOne()
    {
        TMainWin win;
        win.FirstActivate = false;
        QStringList seen;
        auto top = [] { return QApplication::activeModalWidget(); };
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<TAboutBox*>(top());
            QVERIFY(about);
            QTimer::singleShot(0, [&, about] {
                auto* products = qobject_cast<TOtherProducts*>(top());
                QVERIFY(products);
                QCOMPARE(products->parentWidget(), about);
                QTimer::singleShot(0, [&, products] {
                    auto* awards = qobject_cast<TAwardsWon*>(top());
                    QVERIFY(awards);
                    QCOMPARE(awards->parentWidget(), products);
                    seen << "awards";
                    awards->ui.OKButton->click();
                });
                products->ui.Button1->click();
                // Once the inner window has closed, the one that opened it must be the active
                // modal window again.
                QCOMPARE(top(), products);
                QTimer::singleShot(0, [&] {
                    auto* offer = qobject_cast<TCDROMOffer*>(top());
                    QVERIFY(offer);
                    seen << "offer";
                    offer->ui.OKButton->click();
                });
                products->ui.CDRomButton->click();
                QCOMPARE(top(), products);
                seen << "products";
                products->ui.ExitButton->click();
            });
            about->ui.Button2->click();
            QCOMPARE(top(), about);
            seen << "about";
            about->ui.Button1->click();
        });
        win.ui.MenuAbout->trigger();
        QCOMPARE(seen, (QStringList{"awards", "offer", "products", "about"}));
        QVERIFY(!top());
        // The search goes through all descendants, so a dialog that was only hidden and still
        // belongs to the main window would be found.
        QVERIFY(win.findChildren<QDialog*>().isEmpty());
    }
};

QTEST_MAIN(TestInfo)
#include "tst_info.moc"
