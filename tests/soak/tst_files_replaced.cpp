// The sound files replaced under a running game: the game plays on in silence, and its sounds
// come back as soon as a good file is back.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "boards/windows.h"
#include "forms/form_window.h"
#include "mci/multimedia_control.h"
#include "tests/support/boards.h"
#include "tests/support/harness.h"

namespace {

// The cast to a reference throws std::bad_cast if the form holds any other kind of control, so a
// wrong factory fails the test at once.
mci::MultimediaControl& control(int index) {
    return dynamic_cast<mci::MultimediaControl&>(boards::Form1().MMControl(index));
}

void fire(forms::Form& board) { QTest::mouseClick(&board.window().button(5), Qt::LeftButton); }

}  // namespace

class FilesReplacedTest : public QObject {
    Q_OBJECT

  private slots:
    void replacedMidGame_data() {
        QTest::addColumn<QString>("replacement");
        QTest::newRow("broken file") << "broken";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("empty file") << "empty";
    }
    void replacedMidGame() {
        QFETCH(QString, replacement);
        QTemporaryDir here;
        const QString previous = QDir::currentPath();
        for (const char* name : {"Good.WAV", "Bad.WAV"})
            QVERIFY(QFile::copy(QString(SOUNDS_DIR "/") + name, here.filePath(name)));
        // The test names Bad.WAV without a path from here on, so the current directory decides
        // which file is meant.
        QVERIFY(QDir::setCurrent(here.path()));

        // Declared after the temporary folder, so the game is destroyed before its folder is
        // deleted.
        testing::Harness harness;
        harness.runtime().setOutsideControlFactory(
            [](std::string_view) { return std::make_unique<mci::MultimediaControl>(); });
        // Flags away from the centre cells, where both players keep firing.
        harness.scriptDraws(testing::drawsFor({1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
        harness.runtime().startUp(boards::form1Class());

        fire(boards::Form1());
        QCOMPARE(control(2).error(), mci::MultimediaControl::Error::None);
        QVERIFY(control(2).isFeeding());

        QVERIFY(QFile::remove("Bad.WAV"));
        if (replacement == "broken") {
            // The explicit length of 36 keeps the three null bytes after \x24; read as a C string,
            // the text would end after 5 bytes. Leaving the block closes the file, so the bytes
            // are on disk before the next shot.
            QFile broken("Bad.WAV");
            QVERIFY(broken.open(QIODevice::WriteOnly));
            // A wave file's first bytes, then no format chunk worth the name.
            broken.write(QByteArray("RIFF\x24\0\0\0WAVEfmt garbage, not a sound", 36));
        } else if (replacement == "folder") {
            QVERIFY(QDir(here.path()).mkdir("Bad.WAV"));
        } else {
            QFile empty("Bad.WAV");
            // Opening for writing creates the file, and with nothing written it stays at zero
            // bytes.
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        // Turns alternate, so Form2 must fire before Form1 can again.
        fire(boards::Form2());
        fire(boards::Form1());
        QVERIFY(!harness.exitStatus);
        QVERIFY(harness.messageBoxes.empty());
        QVERIFY(!control(2).isOpen());

        // QFile::copy does not overwrite, so the replacement has to go first, and a folder needs
        // rmdir.
        if (replacement == "folder")
            QVERIFY(QDir(here.path()).rmdir("Bad.WAV"));
        else
            QVERIFY(QFile::remove("Bad.WAV"));
        QVERIFY(QFile::copy(QString(SOUNDS_DIR "/Bad.WAV"), "Bad.WAV"));
        // Form2's shot sounds through Form1's control 2 as well: it was closed a moment ago and
        // must now be feeding.
        fire(boards::Form2());
        QCOMPARE(control(2).error(), mci::MultimediaControl::Error::None);
        QVERIFY(control(2).isFeeding());
        QVERIFY(!harness.exitStatus);
        QVERIFY(QDir::setCurrent(previous));
    }
};

// The boards are widgets, which need the full QApplication this macro creates.
QTEST_MAIN(FilesReplacedTest)
#include "tst_files_replaced.moc"
