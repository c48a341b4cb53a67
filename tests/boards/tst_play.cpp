// Playing: cursor moves, shots, the hand-over of the turn and the victory, through real clicks.
#include <QPushButton>
#include <QtTest>

#include "boards/windows.h"
#include "forms/form_window.h"
#include "tests/support/boards.h"
#include "tests/support/harness.h"

namespace {

using testing::drawsFor;
using testing::offTurn;
using testing::onTurn;
using Cells = std::vector<int>;
using Strings = std::vector<std::string>;

// Starts a game whose flags stand where the test says: Form2's are placed first.
void startGame(testing::Harness& harness, const Cells& form1Flags, const Cells& form2Flags) {
    std::vector<float> draws = drawsFor(form2Flags);
    const std::vector<float> form1 = drawsFor(form1Flags);
    draws.insert(draws.end(), form1.begin(), form1.end());
    harness.scriptDraws(draws);
    harness.runtime().startUp(boards::form1Class());
    QVERIFY(!harness.exitStatus);
}

void click(forms::Form& form, int button) {
    QTest::mouseClick(&form.window().button(button), Qt::LeftButton);
}

std::string describe(const testing::Access& access) {
    std::string text = access.form + "." + access.control + "." + access.property;
    if (!access.isSet) return text;
    if (const auto* number = std::get_if<float>(&access.value))
        return text + "=" + std::to_string(static_cast<int>(*number));
    return text + "=" + (std::get<bool>(access.value) ? "True" : "False");
}

Strings describeAll(const std::vector<testing::Access>& accesses) {
    Strings out;
    for (const auto& access : accesses) out.push_back(describe(access));
    return out;
}

// The eight sets a cue makes on its control.
std::vector<testing::LateBound> cue(const std::string& control, const std::string& file) {
    return {{control, 24, false},
            {control, 25, true},
            {control, 26, false},
            {control, 21, std::string("WaveAudio")},
            {control, 22, file},
            {control, 23, std::string("Close")},
            {control, 23, std::string("Open")},
            {control, 23, std::string("Play")}};
}
const auto kGood = cue("MMControl1", "Good.WAV");
const auto kBad = cue("MMControl2", "Bad.WAV");

std::vector<testing::LateBound> join(std::initializer_list<std::vector<testing::LateBound>> parts) {
    std::vector<testing::LateBound> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<int> visiblePictures(forms::Form& form) {
    std::vector<int> visible;
    for (int image = 2; image <= 31; ++image)
        if (form.imageAt(image).visible()) visible.push_back(image);
    return visible;
}

}  // namespace

class PlayTest : public QObject {
    Q_OBJECT

  private slots:
    // Three clicks of each arrow from the centre: the third meets the edge, writes the position
    // beyond it and then the one before, and the cursor stays.
    void moves_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("coordinate");
        QTest::addColumn<std::vector<int>>("positions");
        QTest::addColumn<std::vector<int>>("edgeWrites");
        QTest::newRow("right") << 1 << "Left" << std::vector<int>{4920, 5880, 5880}
                               << std::vector<int>{6840, 5880};
        QTest::newRow("down") << 2 << "Top" << std::vector<int>{3240, 4200, 4200}
                              << std::vector<int>{5160, 4200};
        QTest::newRow("up") << 3 << "Top" << std::vector<int>{1320, 360, 360}
                            << std::vector<int>{-600, 360};
        QTest::newRow("left") << 4 << "Left" << std::vector<int>{3000, 2040, 2040}
                              << std::vector<int>{1080, 2040};
    }
    void moves() {
        QFETCH(int, button);
        QFETCH(QString, coordinate);
        QFETCH(std::vector<int>, positions);
        QFETCH(std::vector<int>, edgeWrites);
        testing::Harness harness;
        startGame(harness, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5});
        forms::Form& form1 = boards::Form1();
        const bool horizontal = coordinate == "Left";
        const float otherCoordinate = horizontal ? 2280 : 3960;
        harness.watch();
        for (size_t i = 0; i < positions.size(); ++i) {
            harness.accesses.clear();
            click(form1, button);
            const forms::ImageControl& cursor = form1.imageAt(1);
            QCOMPARE(horizontal ? cursor.left() : cursor.top(), float(positions[i]));
            QCOMPARE(horizontal ? cursor.top() : cursor.left(), otherCoordinate);

            // A move touches the cursor's one coordinate and nothing else, in either window.
            Strings expected;
            const std::string name = "Form1.Image1." + coordinate.toStdString();
            const int before = i == 0 ? (horizontal ? 3960 : 2280) : positions[i - 1];
            const int step = positions[i] - before;
            if (step != 0) {
                expected = {name, name + "=" + std::to_string(positions[i]), name};
            } else {
                expected = {name, name + "=" + std::to_string(edgeWrites[0]), name, name,
                            name + "=" + std::to_string(edgeWrites[1])};
            }
            QCOMPARE(describeAll(harness.accesses), expected);
        }
        QVERIFY(harness.lateBound.empty());
        QVERIFY(onTurn(form1));
        QVERIFY(offTurn(boards::Form2()));
    }

    // However the arrows are pressed, the cursor stays on a cell origin of the grid.
    void cursorStaysOnTheGrid() {
        testing::Harness harness;
        startGame(harness, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5});
        forms::Form& form1 = boards::Form1();
        const int presses[] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 1};
        for (const int button : presses) {
            click(form1, button);
            const forms::ImageControl& cursor = form1.imageAt(1);
            QVERIFY2(testing::cellOf(cursor) != 0,
                     qPrintable(QString("%1,%2").arg(cursor.left()).arg(cursor.top())));
        }
        QCOMPARE(form1.imageAt(1).left(), 3000.0f);
        QCOMPARE(form1.imageAt(1).top(), 360.0f);
    }

    // The first shot hands the turn over with twelve writes, in order, before anything else.
    void handOver() {
        testing::Harness harness;
        startGame(harness, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5});
        harness.watch();
        click(boards::Form1(), 5);
        Strings sets;
        for (const auto& access : harness.accesses)
            if (access.isSet) sets.push_back(describe(access));
        sets.resize(12);
        QCOMPARE(sets, (Strings{"Form2.Command1.Enabled=True", "Form2.Command2.Enabled=True",
                                "Form2.Command3.Enabled=True", "Form2.Command4.Enabled=True",
                                "Form2.Command5.Enabled=True", "Form1.Command1.Enabled=False",
                                "Form1.Command2.Enabled=False", "Form1.Command3.Enabled=False",
                                "Form1.Command4.Enabled=False", "Form1.Command5.Enabled=False",
                                "Form2.Image1.Visible=True", "Form1.Image1.Visible=False"}));
        QVERIFY(offTurn(boards::Form1()));
        QVERIFY(onTurn(boards::Form2()));
        QCOMPARE(boards::Form2().imageAt(1).left(), 3960.0f);
        QCOMPARE(boards::Form2().imageAt(1).top(), 2280.0f);

        // Of the other window the shot touched only its buttons and its cursor's visibility.
        for (const auto& access : harness.accesses) {
            if (access.form != "Form2") continue;
            QVERIFY(access.isSet);
            QVERIFY2(access.property == "Enabled" ||
                         (access.control == "Image1" && access.property == "Visible"),
                     describe(access).c_str());
        }
    }

    // The three outcomes of a shot at the centre cell, Form1's first shot.
    void shot_data() {
        QTest::addColumn<Cells>("flags");
        QTest::addColumn<std::vector<int>>("alreadyFound");
        QTest::addColumn<std::vector<int>>("visibleAfter");
        QTest::addColumn<bool>("won");
        QTest::newRow("no flag") << Cells{1, 2, 3, 4, 5} << std::vector<int>{}
                                 << std::vector<int>{19} << false;
        QTest::newRow("flag, not the last") << Cells{1, 2, 13, 4, 5} << std::vector<int>{2, 6}
                                            << std::vector<int>{2, 4, 6, 19} << false;
        QTest::newRow("the last flag") << Cells{1, 2, 3, 4, 13} << std::vector<int>{2, 3, 4, 5}
                                       << std::vector<int>{2, 3, 4, 5, 6} << true;
        QTest::newRow("four found in each window")
            << Cells{1, 2, 3, 4, 5} << std::vector<int>{2, 3, 4, 5}
            << std::vector<int>{2, 3, 4, 5, 19} << false;
    }
    void shot() {
        QFETCH(Cells, flags);
        QFETCH(std::vector<int>, alreadyFound);
        QFETCH(std::vector<int>, visibleAfter);
        QFETCH(bool, won);
        testing::Harness harness;
        startGame(harness, flags, {6, 7, 8, 9, 10});
        for (const int flag : alreadyFound) {
            boards::Form1().Image(flag).setVisible(true);
            boards::Form2().Image(flag).setVisible(true);
        }
        bool handedOverBeforeTheBox = false;
        harness.whileMessageBoxOpen = [&] {
            handedOverBeforeTheBox = offTurn(boards::Form1()) && onTurn(boards::Form2());
        };
        click(boards::Form1(), 5);

        QCOMPARE(visiblePictures(boards::Form1()), visibleAfter);
        QCOMPARE(visiblePictures(boards::Form2()), alreadyFound);
        const bool found = std::count(flags.begin(), flags.end(), 13) == 1;
        if (won) {
            QCOMPARE(harness.lateBound, kGood);
            QCOMPARE(harness.messageBoxes,
                     (std::vector<std::pair<std::string, std::string>>{{"Победа!!!", "TOLMPR~2"}}));
            QVERIFY(handedOverBeforeTheBox);
            QCOMPARE(harness.exitStatus, std::optional<int>(0));
            // Nothing runs after the end: no click reaches a handler any more.
            click(boards::Form2(), 5);
            QVERIFY(!boards::Form2().imageAt(19).visible());
        } else {
            QCOMPARE(harness.lateBound, found ? join({kGood, kBad}) : kBad);
            QVERIFY(harness.messageBoxes.empty());
            QVERIFY(!harness.exitStatus);
            QVERIFY(offTurn(boards::Form1()));
            QVERIFY(onTurn(boards::Form2()));
        }
    }

    // Each flag test reads the flag's Left and Top, then the cursor's Left and Top, all five
    // flags and all 25 markers alike, the cursor read anew every time.
    void everyPictureIsTested() {
        testing::Harness harness;
        startGame(harness, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10});
        harness.watch();
        click(boards::Form1(), 5);
        Strings reads;
        for (const auto& access : harness.accesses)
            if (!access.isSet && access.form == "Form1") reads.push_back(describe(access));
        Strings expected;
        const auto test = [&expected](int image) {
            const std::string name = "Form1.Image" + std::to_string(image);
            expected.insert(expected.end(), {name + ".Left", name + ".Top", "Form1.Image1.Left",
                                             "Form1.Image1.Top"});
        };
        for (int flag = 2; flag <= 6; ++flag) test(flag);
        for (int flag = 2; flag <= 6; ++flag)
            expected.push_back("Form1.Image" + std::to_string(flag) + ".Visible");
        for (int marker = 7; marker <= 31; ++marker) test(marker);
        QCOMPARE(reads, expected);
    }

    // Form2's shots search Form2's board and sound through Form1's controls; a repeat shot at an
    // uncovered cell plays its sounds again and passes the turn as any shot does.
    void turnsAlternateAndRepeatShotsPlayAgain() {
        testing::Harness harness;
        startGame(harness, {13, 1, 2, 3, 4}, {13, 1, 2, 3, 4});
        forms::Form& form1 = boards::Form1();
        forms::Form& form2 = boards::Form2();

        click(form1, 5);
        click(form1, 5);  // disabled now: no shot
        QCOMPARE(harness.lateBound, join({kGood, kBad}));
        harness.lateBound.clear();

        click(form2, 3);  // up to cell 8
        click(form2, 5);
        QCOMPARE(visiblePictures(form2), std::vector<int>{14});
        QCOMPARE(harness.lateBound, kBad);
        QVERIFY(onTurn(form1) && offTurn(form2));
        QCOMPARE(form1.imageAt(1).left(), 3960.0f);  // where it was left
        harness.lateBound.clear();

        click(form1, 5);  // cell 13 again
        QCOMPARE(harness.lateBound, join({kGood, kBad}));
        QCOMPARE(visiblePictures(form1), (std::vector<int>{2, 19}));
        QVERIFY(offTurn(form1) && onTurn(form2));
    }

    // A failing property call in the middle of a shot ends the program with an error; what was
    // done before it stays done.
    void failureMidShotEndsTheProgram() {
        testing::Harness harness;
        startGame(harness, {13, 1, 2, 3, 4}, {6, 7, 8, 9, 10});
        harness.failOn("Form1", "Image19", "Left");
        click(boards::Form1(), 5);
        QCOMPARE(harness.exitStatus, std::optional<int>(1));
        QCOMPARE(harness.messageBoxes.size(), size_t(1));
        QCOMPARE(harness.messageBoxes[0].second, std::string("TOLMPR~2"));
        QVERIFY(offTurn(boards::Form1()) && onTurn(boards::Form2()));
        QCOMPARE(visiblePictures(boards::Form1()), std::vector<int>{2});
        QCOMPARE(harness.lateBound, kGood);
    }

    // After a click, each window shows what changed: the marker on Form1, the cursor on Form2.
    void boardsRepaintAfterAShot() {
        testing::Harness harness;
        startGame(harness, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5});
        QCoreApplication::processEvents();
        const QPoint centreCell(296, 184);
        const QImage form2Before = boards::Form2().window().grab().toImage();
        const QRgb background = form2Before.pixel(centreCell);
        click(boards::Form1(), 1);
        click(boards::Form1(), 5);
        QCoreApplication::processEvents();
        const QImage form1 = boards::Form1().window().grab().toImage();
        const QImage form2 = boards::Form2().window().grab().toImage();
        QVERIFY(form1.pixel(360, 184) != background);  // the marker of cell 14
        QCOMPARE(form1.pixel(centreCell), background);
        QVERIFY(form2.pixel(centreCell) != background);  // Form2's cursor
    }
};

QTEST_MAIN(PlayTest)
#include "tst_play.moc"
