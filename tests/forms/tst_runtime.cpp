// The run time's own behaviour, on a small window class of the test's own.
#include <QPushButton>
#include <QtTest>
#include <cfloat>
#include <cmath>
#include <set>

#include "forms/errors.h"
#include "forms/form_window.h"
#include "forms/services.h"
#include "tests/support/harness.h"

using forms::ButtonLayout;
using forms::ImageLayout;
using forms::LineLayout;

namespace {

// Places and sizes are in twips, 15 to a pixel: the window's 3000 becomes 200 pixels and a
// button's 495 becomes 33. Button 1 starts enabled and button 2 disabled, which the click tests
// rely on.
const forms::FormLayout& testLayout() {
    static const forms::FormLayout layout{
        "TestForm",
        "Test",
        150,
        150,
        3000,
        3000,
        "B",
        -1,
        {ButtonLayout{1, 150, 150, 495, 495, true, 0, assets::PictureId::ArrowBlockRight},
         ButtonLayout{2, 750, 150, 495, 495, false, 1, assets::PictureId::ArrowBlockLeft},
         ImageLayout{1, assets::PictureId::Cannon, 1500, 1500, 975, 975, true, true},
         LineLayout{1, 150, 2850, 2850, 2850, 2}}};
    return layout;
}

// The handlers are plain functions without arguments, so what they observe goes into this one
// global, which init() resets.
struct Record {
    int loads = 0;
    bool visibleDuringLoad = false;
    bool sameInstanceDuringLoad = false;
    std::vector<std::string> clicks;
    bool ranAfterEnd = false;
} record;

// Declared ahead because testClass() names all three, while loadTest() itself calls testClass().
void handler1();
void handler2();
void loadTest();

// There are five handler places but the layout has only two buttons, so the last three stay null.
const forms::FormClass& testClass() {
    static const forms::FormClass formClass{
        testLayout(), loadTest, {handler1, handler2, nullptr, nullptr, nullptr}};
    return formClass;
}

// Asks for its own instance while the load is still running. That must return the form being
// loaded; building or loading another would show up in the load count or in the address
// comparison.
void loadTest() {
    ++record.loads;
    forms::Form& self = forms::instance(testClass());
    self.Show();
    record.visibleDuringLoad = self.shown();
    record.sameInstanceDuringLoad = &self == &forms::instance(testClass());
}

// What the clicked handler does is chosen by the test.
std::function<void()> onClick;
// The click is recorded before onClick runs, so a handler that fails or ends the program still
// counts as reached.
void handler1() {
    record.clicks.push_back("Command1");
    if (onClick) onClick();
}
void handler2() { record.clicks.push_back("Command2"); }

// Queued events are run first, so that work posted by earlier property sets is done before the
// picture is taken.
QImage render(forms::Form& form) {
    QCoreApplication::processEvents();
    return form.window().grab().toImage();
}

}  // namespace

class RuntimeTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before every test and every data row. Clearing onClick also matters
    // because a test's handler may hold references to locals that are gone once the test returns.
    void init() {
        record = Record{};
        onClick = nullptr;
    }

    void oneInstanceLoadedOnce() {
        testing::Harness harness;
        harness.runtime().startUp(testClass());
        forms::Form& first = forms::instance(testClass());
        forms::Form& second = forms::instance(testClass());
        QCOMPARE(&first, &second);
        // Still one load after start-up, the nested requests in loadTest() and the two requests
        // above.
        QCOMPARE(record.loads, 1);
        QVERIFY(record.sameInstanceDuringLoad);
        QVERIFY2(record.visibleDuringLoad, "a show inside its own Form_Load shows at once");
        QVERIFY(first.shown());
        QVERIFY(!harness.exitStatus);
    }

    void windowTakesStoredPlaceAndCaption() {
        testing::Harness harness;
        harness.runtime().startUp(testClass());
        const QWidget& window = forms::instance(testClass()).window();
        // 150 twips are 10 pixels and 3000 are 200.
        QCOMPARE(window.geometry(), QRect(10, 10, 200, 200));
        QCOMPARE(window.windowTitle(), QString("Test"));
        const QPushButton& button = forms::instance(testClass()).window().button(1);
        QCOMPARE(button.geometry(), QRect(10, 10, 33, 33));
        QVERIFY(button.isEnabled());
        QVERIFY(!forms::instance(testClass()).window().button(2).isEnabled());
    }

    void disabledButtonDeliversNoClick() {
        testing::Harness harness;
        harness.runtime().startUp(testClass());
        forms::Form& form = forms::instance(testClass());
        QTest::mouseClick(&form.window().button(2), Qt::LeftButton);
        QTest::mouseClick(&form.window().button(1), Qt::LeftButton);
        QCOMPARE(record.clicks, std::vector<std::string>{"Command1"});

        // Swapping the two states shows that clicks follow the current setting and not the stored
        // layout: the third click adds nothing, the fourth adds Command2.
        form.Command(2).setEnabled(true);
        form.Command(1).setEnabled(false);
        QTest::mouseClick(&form.window().button(1), Qt::LeftButton);
        QTest::mouseClick(&form.window().button(2), Qt::LeftButton);
        QCOMPARE(record.clicks, (std::vector<std::string>{"Command1", "Command2"}));
    }

    void propertiesReturnTheValueLastSet() {
        testing::Harness harness;
        harness.runtime().startUp(testClass());
        forms::ImageControl& image = forms::instance(testClass()).Image(1);
        QCOMPARE(image.Left(), 1500.0f);
        // 1234.5 twips are 82.3 pixels, so reading back the exact number shows that the value is
        // not rounded to whole pixels. The negative Top must be kept as well.
        image.setLeft(1234.5f);
        image.setTop(-600.25f);
        QCOMPARE(image.Left(), 1234.5f);
        QCOMPARE(image.Top(), -600.25f);
        image.setVisible(false);
        QVERIFY(!image.Visible());
    }

    // A set is seen on screen at the next paint, without any call of the handler's to repaint.
    void setRepaintsWhatChanged() {
        testing::Harness harness;
        harness.runtime().startUp(testClass());
        forms::Form& form = forms::instance(testClass());
        const QPoint frame(100, 110);  // on the framed image's left edge, at 100,100
        // Left 150 puts the edge at x = 10. The row y = 110 stays right because Top is unchanged
        // and the image spans 100 to 165.
        const QPoint movedFrame(10, 110);
        const QRgb black = qRgb(0, 0, 0);
        QCOMPARE(render(form).pixel(frame), black);
        // The target pixel must not be black beforehand, or finding it black after the move would
        // prove nothing.
        QVERIFY(render(form).pixel(movedFrame) != black);
        form.Image(1).setLeft(150);
        const QImage moved = render(form);
        QVERIFY(moved.pixel(frame) != black);
        QCOMPARE(moved.pixel(movedFrame), black);
        form.Image(1).setVisible(false);
        QVERIFY(render(form).pixel(movedFrame) != black);
    }

    void unknownControlIsAnError() {
        testing::Harness harness;
        harness.runtime().startUp(testClass());
        forms::Form& form = forms::instance(testClass());
        // The layout holds Image1, Command1 and Command2. The three calls try a number past the
        // end, a number below the first and a kind of control the form lacks.
        QVERIFY_THROWS_EXCEPTION(forms::Error, form.Image(2));
        QVERIFY_THROWS_EXCEPTION(forms::Error, form.Command(0));
        QVERIFY_THROWS_EXCEPTION(forms::Error, form.MMControl(1));
    }

    // An error in a handler is reported and ends the program; nothing done before it is undone,
    // and no later click reaches a handler.
    void errorInHandlerEndsTheProgram_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("failing property call") << 0 << "Control 'Image9' doesn't exist";
        QTest::newRow("floating-point overflow") << 1 << "Floating-point error";
        QTest::newRow("floating-point invalid") << 2 << "Floating-point error";
        // The expected text is part of the message libstdc++ gives when vector::at is out of
        // range.
        QTest::newRow("foreign exception") << 3 << "range_check";
    }
    void errorInHandlerEndsTheProgram() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        testing::Harness harness;
        harness.runtime().startUp(testClass());
        forms::Form& form = forms::instance(testClass());
        onClick = [&form, kind] {
            // Done before the failure so that the check for 42 at the end can show it was not
            // rolled back.
            form.Image(1).setLeft(42);
            // volatile makes the arithmetic run inside Checked instead of being folded into a
            // constant. Twice FLT_MAX overflows a float, and 0 / 0 is invalid.
            volatile float big = FLT_MAX;
            volatile float zero = 0;
            switch (kind) {
                case 0:
                    form.Image(9).setLeft(1);
                    break;
                case 1:
                    forms::Checked([&] { return big * 2.0f; });
                    break;
                case 2:
                    forms::Checked([&] { return zero / zero; });
                    break;
                case 3:
                    // The empty vector throws std::out_of_range, which is not a forms::Error, so
                    // this covers exceptions from outside the run time.
                    std::vector<int>().at(3);
                    break;
            }
            record.ranAfterEnd = true;
        };
        QTest::mouseClick(&form.window().button(1), Qt::LeftButton);
        QVERIFY(!record.ranAfterEnd);
        // An error ends with status 1, whereas End() and closing the window give 0.
        QCOMPARE(harness.exitStatus, std::optional<int>(1));
        QCOMPARE(harness.messageBoxes.size(), size_t(1));
        QVERIFY2(QString::fromStdString(harness.messageBoxes[0].first).contains(text),
                 harness.messageBoxes[0].first.c_str());
        QCOMPARE(harness.messageBoxes[0].second, std::string("TOLMPR~2"));
        QCOMPARE(form.Image(1).Left(), 42.0f);

        // With the handler emptied, a click that got through would only add a second record, so
        // the count of one shows that none did.
        onClick = nullptr;
        QTest::mouseClick(&form.window().button(1), Qt::LeftButton);
        QCOMPARE(record.clicks.size(), size_t(1));
    }

    void endStopsAtOnceWithStatusZero() {
        testing::Harness harness;
        harness.runtime().startUp(testClass());
        forms::Form& form = forms::instance(testClass());
        onClick = [] {
            forms::MsgBox("Bye");
            // End() must not return to the handler, otherwise ranAfterEnd would be set.
            forms::End();
            record.ranAfterEnd = true;
        };
        QTest::mouseClick(&form.window().button(1), Qt::LeftButton);
        QVERIFY(!record.ranAfterEnd);
        QCOMPARE(harness.exitStatus, std::optional<int>(0));
        // Each entry is the text followed by the title. The handler passes only "Bye", so the
        // title is supplied by the run time, the same one as for errors.
        QCOMPARE(harness.messageBoxes,
                 (std::vector<std::pair<std::string, std::string>>{{"Bye", "TOLMPR~2"}}));
        QTest::mouseClick(&form.window().button(1), Qt::LeftButton);
        QCOMPARE(record.clicks.size(), size_t(1));
    }

    void closingTheWindowEndsTheProgram() {
        testing::Harness harness;
        harness.runtime().startUp(testClass());
        forms::instance(testClass()).window().close();
        QCOMPARE(harness.exitStatus, std::optional<int>(0));
    }

    void checkedArithmeticPassesOrdinaryResults() {
        QCOMPARE(forms::Checked([] { return 5880.0f + 960.0f; }), 6840.0f);
        // Int rounds down and not towards zero: -0.5 gives -1, where a cast to int would give 0.
        QCOMPARE(forms::Int(25.999), 25.0);
        QCOMPARE(forms::Int(-0.5), -1.0);
    }

    // Re-seeding with a timer held still must not restart the sequence.
    void reseedWithStillTimerKeepsMoving() {
        forms::TimerSeededRandom random([] { return std::uint64_t{1000}; });
        std::set<float> seen;
        std::array<int, 25> buckets{};
        // 25000 draws over 25 buckets average 1000 each. Chance moves a count by about 31, so the
        // limits of 800 and 1200 leave wide room for an even source.
        constexpr int kDraws = 25000;
        for (int i = 0; i < kDraws; ++i) {
            random.reseed();
            const float r = random.draw();
            // Must come before the bucket is counted, since a draw of 1.0 would index bucket 25,
            // one past the end. A failed QVERIFY leaves the function.
            QVERIFY(r >= 0.0f && r < 1.0f);
            seen.insert(r);
            ++buckets[static_cast<int>(r * 25)];
        }
        // More than 24750 different values are required; the remaining one percent allows for
        // floats that coincide by chance.
        QVERIFY2(seen.size() > kDraws * 99 / 100, "draws after equal re-seeds repeat");
        for (const int count : buckets) QVERIFY(count > 800 && count < 1200);
    }

    void differentTimersGiveDifferentSequences() {
        // The timers stand at 1 and 2, so even neighbouring seeds must give different first draws.
        std::uint64_t now = 1;
        forms::TimerSeededRandom a([&now] { return now; });
        forms::TimerSeededRandom b([] { return std::uint64_t{2}; });
        a.reseed();
        b.reseed();
        QVERIFY(a.draw() != b.draw());
    }
};

QTEST_MAIN(RuntimeTest)
#include "tst_runtime.moc"
