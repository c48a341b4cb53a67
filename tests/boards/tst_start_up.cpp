// Start-up: the order the boards come up in and the random hiding of the flags.
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <set>

#include "boards/grid.h"
#include "boards/windows.h"
#include "forms/form_window.h"
#include "tests/support/boards.h"
#include "tests/support/harness.h"

namespace {

using Cells = std::vector<int>;

int cellOf(forms::Form& form, int image) { return testing::cellOf(form.imageAt(image)); }

// Cells come back in image order, Image2 first, with duplicates kept, so callers can compare exact
// placements or put the result into a set to test for distinctness.
Cells flagCells(forms::Form& form) {
    Cells cells;
    for (int flag = 2; flag <= 6; ++flag) cells.push_back(cellOf(form, flag));
    return cells;
}

using testing::drawsFor;

// Takes the first list by value so that it can grow and be returned. Calls nest to chain the draws
// of several attempts into one script.
std::vector<float> concat(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Records the board windows' show events, and their flag placements, in one log.
class StartUpLog : public QObject {
  public:
    std::vector<std::string> events;
    // Drops an event equal to the last one logged. The many sets of one board therefore collapse
    // into a single "place" entry, however many attempts the random placement needs, while a
    // return to a board after some other event is still logged.
    void add(std::string event) {
        if (events.empty() || events.back() != event) events.push_back(std::move(event));
    }
    // Sees the events of the whole application, so child widgets are ruled out by isWindow(), and
    // the type check must come before the casts. Returning false lets the event go on to its
    // receiver; true would swallow the show.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            add("show " + static_cast<QWidget*>(watched)->windowTitle().toStdString());
        return false;
    }
};

}  // namespace

// Each test builds its own Harness and starts up from Form1's class, even though Form2 comes up
// first. A slot ending in _data fills the table for the slot it is named after, which Qt Test runs
// once per row.
class StartUpTest : public QObject {
    Q_OBJECT

  private slots:
    // Form2 comes up, flags placed, before Form1 is shown; each window is loaded once.
    void startUpOrder() {
        testing::Harness harness;
        StartUpLog log;
        qApp->installEventFilter(&log);
        harness.runtime().setAccessHook([&log](const forms::PropertyAccess& access) {
            if (access.isSet) log.add("place " + std::string(access.form));
        });
        harness.runtime().startUp(boards::form1Class());
        qApp->removeEventFilter(&log);
        const auto& events = log.events;
        // Form2 is already on screen when its flags are placed, whereas Form1 gets its flags while
        // still hidden.
        QCOMPARE(events, (std::vector<std::string>{"show Player 2", "place Form2", "place Form1",
                                                   "show Player 1"}));
        // The draws are random here, so the exact count is unknown. Every draw has its own
        // re-seed, an attempt takes five draws and each board needs at least one attempt: 10
        // without a clash, 15 after one clash.
        QCOMPARE(harness.reseeds, harness.draws);
        QVERIFY(harness.reseeds % 5 == 0 && harness.reseeds >= 10);
        QVERIFY(!harness.exitStatus);
    }

    // After start-up every window is as its stored layout left it, except for its flags.
    void stateAfterStartUp() {
        testing::Harness harness;
        harness.runtime().startUp(boards::form1Class());
        for (forms::Form* form : {&boards::Form1(), &boards::Form2()}) {
            // The boards differ only in this: Form1 starts with enabled buttons and a visible
            // Image1, Form2 with neither.
            const bool first = form == &boards::Form1();
            QVERIFY(form->shown());
            for (int button = 1; button <= 5; ++button)
                QCOMPARE(form->window().button(button).isEnabled(), first);
            QCOMPARE(form->imageAt(1).visible(), first);
            QCOMPARE(cellOf(*form, 1), 13);
            const Cells cells = flagCells(*form);
            // A set drops duplicates, so five entries left mean that no two flags share a cell.
            QCOMPARE(std::set<int>(cells.begin(), cells.end()).size(), size_t(5));
            QVERIFY(!std::count(cells.begin(), cells.end(), 0));
            for (int image = 2; image <= 31; ++image) QVERIFY(!form->imageAt(image).visible());
            // Images 7 to 31 cover the board one to a cell: Image7 on cell 1, Image31 on cell 25.
            for (int marker = 7; marker <= 31; ++marker)
                QCOMPARE(cellOf(*form, marker), marker - 6);
        }
    }

    // Form2 is placed first, so the first draws of the script are its own.
    void placement_data() {
        QTest::addColumn<std::vector<float>>("draws");
        QTest::addColumn<Cells>("expected");
        QTest::addColumn<int>("attempts");
        // The largest float below 1, which must still land on the last cell. A draw r gives cell
        // int(r * 25) + 1, so 0.25 gives 6.25 and cell 7, and 0.9 gives 22.5 and cell 23.
        const float belowOne = std::nextafter(1.0f, 0.0f);
        QTest::newRow("edges of [0, 1)") << std::vector<float>{0.0f, 0.25f, 0.5f, belowOne, 0.9f}
                                         << Cells{1, 7, 13, 25, 23} << 1;
        // Flags in one column share their Left, and flags in one row their Top. These two rows
        // make sure that one equal coordinate is not taken for a clash.
        QTest::newRow("same column is no clash")
            << drawsFor({1, 6, 11, 16, 21}) << Cells{1, 6, 11, 16, 21} << 1;
        QTest::newRow("same row is no clash")
            << drawsFor({21, 22, 23, 24, 25}) << Cells{21, 22, 23, 24, 25} << 1;
        // The clash is on the first two draws, yet the script still holds five for that attempt,
        // because all flags are placed before any pair is tested.
        QTest::newRow("clash in the first pair")
            << concat(drawsFor({8, 8, 2, 3, 4}), drawsFor({5, 6, 7, 9, 10}))
            << Cells{5, 6, 7, 9, 10} << 2;
        // Image4 and Image6 both land on cell 3, the pair that is tested last.
        QTest::newRow("clash in the last pair")
            << concat(drawsFor({1, 2, 3, 4, 3}), drawsFor({5, 6, 7, 9, 10}))
            << Cells{5, 6, 7, 9, 10} << 2;
        QTest::newRow("three attempts")
            << concat(concat(drawsFor({1, 1, 1, 1, 1}), drawsFor({2, 3, 4, 5, 2})),
                      drawsFor({20, 19, 18, 17, 16}))
            << Cells{20, 19, 18, 17, 16} << 3;
        // A draw outside [0, 1) names no cell: that flag keeps its stored place on cell 1.
        QTest::newRow("no cell for the draw")
            << concat({1.0f}, drawsFor({7, 8, 9, 10})) << Cells{1, 7, 8, 9, 10} << 1;
    }
    void placement() {
        QFETCH(std::vector<float>, draws);
        QFETCH(Cells, expected);
        QFETCH(int, attempts);
        testing::Harness harness;
        // The five extra draws are for Form1. They also check Form2's consumption: one draw too
        // many or too few there would shift Form1's flags away from cells 21 to 25.
        harness.scriptDraws(concat(draws, drawsFor({21, 22, 23, 24, 25})));
        // Recording has to begin before startUp, since all placements happen inside that call.
        harness.watch();
        harness.runtime().startUp(boards::form1Class());
        QCOMPARE(flagCells(boards::Form2()), expected);
        QCOMPARE(flagCells(boards::Form1()), (Cells{21, 22, 23, 24, 25}));
        // The added one is Form1's single attempt. With three attempts on Form2 this makes 5 * 4 =
        // 20.
        QCOMPARE(harness.reseeds, 5 * (attempts + 1));
        QCOMPARE(harness.draws, 5 * (attempts + 1));

        // Every flag gets its Top, then its Left, and only the flags are written.
        std::vector<std::string> form2Sets;
        for (const auto& access : harness.accesses) {
            if (!access.isSet) continue;
            // The comparison is by text, so "Image25" would also fall between "Image2" and
            // "Image6"; the length check keeps it out.
            QVERIFY2(access.control >= "Image2" && access.control <= "Image6" &&
                         access.control.size() == 6,
                     access.control.c_str());
            if (access.form == "Form2") form2Sets.push_back(access.control + "." + access.property);
        }
        // The row whose first draw names no cell is recognised by its expected cells, so another
        // row expecting 1, 7, 8, 9, 10 would be treated like it. There Image2 gets neither Top nor
        // Left, which leaves 10 - 2 = 8 sets.
        const bool cellForEveryDraw = expected != Cells{1, 7, 8, 9, 10};
        QCOMPARE(form2Sets.size(), size_t(10 * attempts - (cellForEveryDraw ? 0 : 2)));
        if (cellForEveryDraw) {
            // Two sets belong to each flag, and the flags repeat with each attempt: i = 12 gives 2
            // + 6 % 5 = 3, so Image3 in the second attempt.
            for (size_t i = 0; i < form2Sets.size(); i += 2) {
                const std::string flag = "Image" + std::to_string(2 + (i / 2) % 5);
                QCOMPARE(form2Sets[i], flag + ".Top");
                QCOMPARE(form2Sets[i + 1], flag + ".Left");
            }
        }
    }

    // Each clash test reads B's Left and Top, then A's Left and Top, also when the Lefts already
    // differ; the first clash ends the attempt.
    void clashTestsReadBothCoordinates_data() {
        QTest::addColumn<Cells>("firstAttempt");
        QTest::addColumn<int>("readsBeforeRedraw");
        QTest::newRow("first pair clashes") << Cells{8, 8, 2, 3, 4} << 4;
        // Five flags form ten pairs, and four reads for each make 40, so a clash in the last pair
        // shows that every pair was tested.
        QTest::newRow("last pair clashes") << Cells{1, 2, 3, 4, 3} << 40;
    }
    void clashTestsReadBothCoordinates() {
        QFETCH(Cells, firstAttempt);
        QFETCH(int, readsBeforeRedraw);
        testing::Harness harness;
        harness.scriptDraws(concat(drawsFor(firstAttempt), drawsFor({5, 6, 7, 9, 10})));
        harness.watch();
        harness.runtime().startUp(boards::form1Class());
        std::vector<testing::Access> reads;
        int setsSeen = 0;
        for (const auto& access : harness.accesses) {
            if (access.form != "Form2") continue;
            // The first attempt makes ten sets, two for each of five flags. Reads after the tenth
            // set belong to its clash tests, and the eleventh set is the redraw, where counting
            // stops.
            if (access.isSet) {
                if (++setsSeen > 10) break;
            } else if (setsSeen == 10) {
                reads.push_back(access);
            }
        }
        QCOMPARE(int(reads.size()), readsBeforeRedraw);
        // In the first test B is Image3 and A is Image2.
        const std::vector<std::string> firstPair{"Image3.Left", "Image3.Top", "Image2.Left",
                                                 "Image2.Top"};
        for (size_t i = 0; i < 4; ++i)
            QCOMPARE(reads[i].control + "." + reads[i].property, firstPair[i]);
    }

    // With the timer held still, the re-seeds before each draw must not repeat one cell forever.
    void stillTimerStillEnds() {
        testing::Harness harness;
        // Must replace the source before startUp draws from it. If equal seeds restarted the
        // sequence, all five flags would get the same cell on every attempt, and this test would
        // hang instead of failing.
        harness.runtime().setRandomSource(
            std::make_unique<forms::TimerSeededRandom>([] { return std::uint64_t{777}; }));
        harness.runtime().startUp(boards::form1Class());
        for (forms::Form* form : {&boards::Form1(), &boards::Form2()}) {
            const Cells cells = flagCells(*form);
            QCOMPARE(std::set<int>(cells.begin(), cells.end()).size(), size_t(5));
        }
    }

    // What the windows show at the start, read from their pixels.
    void boardsAsDrawn() {
        testing::Harness harness;
        harness.runtime().startUp(boards::form1Class());
        QCoreApplication::processEvents();
        const QImage form1 = boards::Form1().window().grab().toImage();
        const QImage form2 = boards::Form2().window().grab().toImage();
        QCOMPARE(form1.size(), QSize(504, 379));
        QCOMPARE(form2.size(), QSize(504, 377));
        // Black grid lines stand 64 pixels apart, and the outermost ones are two pixels thick,
        // hence the pairs 136, 137 and 456, 457.
        const std::set<int> lines{136, 137, 200, 264, 328, 392, 456, 457};
        const std::set<int> rows{24, 25, 88, 152, 216, 280, 344, 345};
        for (const QImage* image : {&form1, &form2}) {
            // This point is right of the last vertical line and above the first horizontal one, so
            // it shows plain background.
            const QRgb background = image->pixel(480, 10);
            QVERIFY(background != qRgb(0, 0, 0));
            // Row 60 and column 170 run through the inside of cells, so each scan meets only the
            // lines that cross it, and both miss cell 13.
            for (int x = 125; x < 475; ++x)
                QCOMPARE(image->pixel(x, 60) == qRgb(0, 0, 0), lines.count(x) == 1);
            for (int y = 10; y < 365; ++y)
                QCOMPARE(image->pixel(170, y) == qRgb(0, 0, 0), rows.count(y) == 1);
            for (int cell = 1; cell <= 25; ++cell) {
                // Half of a 64-pixel cell is 32.
                const QPoint centre(toPixels(boards::cellLeft(cell)) + 32,
                                    toPixels(boards::cellTop(cell)) + 32);
                // Only Form1's visible Image1 may change a centre. The hidden images, flags
                // included, must leave the background showing on both boards.
                const bool cursorHere = cell == 13 && image == &form1;
                QVERIFY2((image->pixel(centre) != background) == cursorHere,
                         qPrintable(QString("cell %1").arg(cell)));
            }
        }
    }

  private:
    static int toPixels(float twips) { return forms::toPixels(twips); }
};

QTEST_MAIN(StartUpTest)
#include "tst_start_up.moc"
