// The backup dialog in the running window: opened by its menu item and toolbar item, its radio
// buttons and browse buttons, Backup, Restore and Reset with their questions and messages, and the
// main window's series choices afterwards.

#include "app/SKTWindowController.h"
#include "barcodemode/BarcodeModeController.h"
#include "core/Edition.h"
#include "core/UserFolders.h"
#include "data/Backup_Restore.h"
#include "design/DesignParts.h"
#include "design/PropertySidebar.h"
#include "io/SeriesBackup.h"
#include "platform/Temporaries.h"
#include "series_fixture.h"
#include "support/AppEnvironment.h"
#include "support/Editions.h"
#include "support/NoPermissionOverride.h"
#include "support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Clicks 6 pixels in from the left edge and halfway down, so the press lands inside the radio
// button at its left end, whatever the width of its label.
void pick(QAbstractButton *radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2)); }
// Clicks at the button's centre, the default position for QTest::mouseClick.
void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

// Each test gets its own scripted responder, an environment with a window controller and an empty
// temporary folder. The dialog is the shared default instance, so choices it keeps from one
// opening to the next can be checked across runs.
class BackupWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Editions that have only one of these modes have no backup dialog, so there is nothing to
        // drive.
        if (ONLY_STD_MODE || ONLY_QR_MODE)
            GTEST_SKIP() << "this edition has no backup";
        // The controller must exist, and the data folder must have a path and be made, before any
        // test writes series files into it.
        c = env.controller();
        ASSERT_NE(c, nullptr);
        ASSERT_FALSE(Data_Folder_Path.isEmpty());
        ASSERT_TRUE(QDir().mkpath(Data_Folder_Path));
        ASSERT_TRUE(out.isValid());
    }
    // Opens the dialog from the Tools menu and lets the user act; answers the dialog's result.
    int run(const std::function<void()> &user, QAction *command = nullptr)
    {
        // Stays -1 when the command never brought up the backup dialog as a modal, which tells
        // that case apart from 0 (cancelled) and 1 (accepted).
        int result = -1;
        // Every modal dialog comes here. It is shown so that clicks reach visible widgets. Only
        // the backup dialog is counted and gets the user's actions; any other modal just answers
        // with its current result.
        responder->onModal = [&](QDialog &dialog) {
            dialog.show();
            if (&dialog == &b) {
                ++opened;
                user();
                // Read after the user's actions: the tests expect 1 when OK was accepted and 0
                // after Cancel.
                result = dialog.result();
            }
            return dialog.result();
        };
        (command ? command : c->Backup_menu_item)->trigger();
        return result;
    }
    void series(const QString &fileName, const QByteArray &bytes)
    {
        // WriteOnly truncates, so calling this again for the same name replaces the file's content
        // rather than adding to it.
        QFile f(Data_Folder_Path + '/' + fileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Files only, sorted by name and case-sensitively, so sub-folders never show up and the
    // expected lists are written in byte order.
    QStringList seriesFiles() const { return QDir(Data_Folder_Path).entryList(QDir::Files, QDir::Name); }
    // Holds every alert shown since the responder's alerts were last cleared, in order, so each
    // test clears them before the step it checks.
    QStringList messages() { return responder->trimmedAlertMessages(); }
    void browseBackup(const QString &folder)
    {
        // Queues the folder as the answer to the next open-folder prompt, so the browse button
        // gets it without a native dialog.
        responder->openAnswers.append({folder});
        click(b.Browse_backup_Path);
    }
    void browseRestore(const QString &folder)
    {
        // Same as browseBackup, but for the restore path's browse button.
        responder->openAnswers.append({folder});
        click(b.Browse_restore_Path);
    }
    // A backup into folder, and a restore from it (how: replacing or appending), each through the dialog.
    int backupTo(const QString &folder) { return run([&] { browseBackup(folder), click(b.OK_btn); }); }
    // The comma operator runs the steps left to right: choose Restore, then the way to restore,
    // then the folder, then OK.
    int restoreFrom(const QString &folder, QRadioButton *how)
    {
        return run([&] { pick(b.Restore_Radio), pick(how), browseRestore(folder), click(b.OK_btn); });
    }
    // Every item's text in order, the "<--Select-->" placeholder included when the combo has one.
    static QStringList items(const QComboBox *combo)
    {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }

    // Members are built in the order they are declared, so the responder is built before env and
    // destroyed after it. It is therefore in place for the whole life of the environment.
    testsupport::ResponderScope responder;
    testsupport::AppEnvironment env{QString(), true};
    SKTWindowController *c = nullptr;
    // The same dialog object serves every opening, so its radio and path state carries over
    // between run calls within one test.
    Backup_Restore &b = *Backup_Restore::defaultInstance();
    QTemporaryDir out;
    // Counts openings of the backup dialog itself, not other modals.
    int opened = 0;
};

} // namespace

TEST_F(BackupWindow, TheRadiosChooseTheActionAndItsBox)
{
    run([&] {
        EXPECT_TRUE(b.Backup_Radio->isChecked());
        EXPECT_EQ(b.OK_btn->text(), QStringLiteral("Backup"));
        struct Case {
            QRadioButton *radio;
            QGroupBox *box;
            QString title;
        };
        // Restore, Reset and then Backup, so the loop ends back on Backup. Each radio must set
        // OK's title and enable only its own group box.
        for (const Case &k : {Case{b.Restore_Radio, b.retore_Box, "Restore"}, Case{b.Reset_Radio, b.reset_Box, "Reset"},
                              Case{b.Backup_Radio, b.backup_Box, "Backup"}}) {
            pick(k.radio);
            EXPECT_EQ(b.OK_btn->text(), k.title);
            for (QGroupBox *box : {b.backup_Box, b.retore_Box, b.reset_Box})
                EXPECT_EQ(box->isEnabled(), box == k.box) << qPrintable(k.title);
        }
        // Both paths are read-only, so only the browse buttons can set them.
        EXPECT_TRUE(b.Backup_Path->isReadOnly());
        EXPECT_TRUE(b.Restore_Path->isReadOnly());
        // The dialog is left on Restore with Append and a path chosen, then cancelled, so the next
        // opening shows what is reset and what persists.
        pick(b.Restore_Radio);
        pick(b.Restore_Append_Radio);
        browseRestore(out.path());
        click(b.Cancel_btn);
    });
    // The next opening starts on Backup with empty paths; append stays chosen.
    run([&] {
        EXPECT_TRUE(b.Backup_Radio->isChecked());
        EXPECT_FALSE(b.Restore_Radio->isChecked());
        EXPECT_TRUE(b.Restore_Path->text().isEmpty());
        EXPECT_TRUE(b.Restore_Append_Radio->isChecked());
        EXPECT_FALSE(b.Restore_Replace_Radio->isChecked());
        click(b.Cancel_btn);
    });
    // Both run calls reached the backup dialog.
    EXPECT_EQ(opened, 2);
}

TEST_F(BackupWindow, BackupThenRestoreWithAppendBringsADeletedSeriesBack)
{
    series("Alpha.txt", "a1\na2\n");
    series("Beta.txt", "b\n");
    EXPECT_EQ(run([&] {
                  browseBackup(out.path());
                  // Browsing to a parent folder fills the path with Backup_Folder_name inside that
                  // folder.
                  EXPECT_EQ(b.Backup_Path->text(), out.filePath(series_backup::Backup_Folder_name));
                  click(b.OK_btn);
              }),
              1);
    EXPECT_EQ(messages(), QStringList{"Backup has been saved successfully."});
    // Beta is deleted only after the backup, so the restore has something to bring back.
    QFile::remove(Data_Folder_Path + "/Beta.txt");
    responder->alerts.clear();
    // The single "Yes" answers the append question.
    responder->alertAnswers = {"Yes"};
    EXPECT_EQ(run([&] {
                  pick(b.Restore_Radio);
                  pick(b.Restore_Append_Radio);
                  browseRestore(out.path());
                  click(b.OK_btn);
              }),
              1);
    // Alpha.txt already exists, so the appended copy takes a free name, "Alpha (1).TXT", while
    // Beta.txt returns under its own name. "Alpha (1)" sorts first because a space (0x20) comes
    // before a dot (0x2E).
    EXPECT_EQ(seriesFiles(), QStringList({"Alpha (1).TXT", "Alpha.txt", "Beta.txt"}));
    EXPECT_EQ(messages(), QStringList({"Are you sure, you want to append the selected data Backup with the existing data?",
                                       "Data has been restored successfully."}));
    BarcodeModeController &bm = c->barcodeMode();
    // The value and footer series combos list the placeholder, then each series name without its
    // extension, in the same order as the files.
    EXPECT_EQ(items(bm.val_combo_list), QStringList({"<--Select-->", "Alpha (1)", "Alpha", "Beta"}));
    EXPECT_EQ(items(bm.ftr_combo_list), items(bm.val_combo_list));
}

TEST_F(BackupWindow, ASecondBackupAsksBeforeReplacing)
{
    series("A.txt", "1\n");
    run([&] {
        browseBackup(out.path());
        click(b.OK_btn);
    });
    // New content, so the second backup can be told apart from the first.
    series("A.txt", "2\n");
    responder->alerts.clear();
    // The first replace question is answered No, which must leave the dialog open. The second OK
    // gets Yes.
    responder->alertAnswers = {"No", "Yes"};
    bool stayedOpen = false;
    run([&] {
        browseBackup(out.path());
        click(b.OK_btn);
        // Captured between the two OK clicks: after the No, the dialog is still visible and has
        // not been accepted.
        stayedOpen = b.isVisible() && b.result() != 1;
        click(b.OK_btn);
    });
    EXPECT_TRUE(stayedOpen);
    QFile f(out.filePath(series_backup::Backup_Folder_name + "/A.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The backup holds "2", so the Yes really replaced the old copy.
    EXPECT_EQ(f.readAll(), "2\n");
    const QString question = "Selected location already contains a backup folder.\n\nDo you want to replace it with new backup?";
    EXPECT_EQ(messages(), QStringList({question, question, "Backup has been saved successfully."}));
}

TEST_F(BackupWindow, RefusedPathsKeepTheDialogOpen)
{
    {
        // A plain file where the backup folder would go: no case below may delete it or write over
        // it.
        QFile file(out.filePath(series_backup::Backup_Folder_name));   // a file where the backup would go
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me\n");
    }
    ASSERT_TRUE(QDir().mkpath(out.filePath("unrelated")) && QDir().mkpath(out.filePath("team")));
    // Another's link in the backup's place (only root gives one): refused, naming it, with nothing asked. Another's
    // backup folder where others may write is not restored from, naming it and why.
    const QString theirs = out.filePath("team/") + series_backup::Backup_Folder_name, planted = out.filePath("shared/") + series_backup::Backup_Folder_name;
    // The && chain stops at the first step that fails, as when this process may not give things to
    // another account. root is then false, and the two link and folder cases fall back to
    // expecting the plain prompt. lchown changes the owner of the link itself, not of its target.
    const bool root = QFile::link(out.filePath("unrelated"), theirs) && ::lchown(QFile::encodeName(theirs).constData(), 65534, 65534) == 0
                      && QDir().mkpath(planted) && ::chown(QFile::encodeName(planted).constData(), 65534, 65534) == 0
                      && ::chmod(QFile::encodeName(out.filePath("shared")).constData(), 01777) == 0
                      && ::chown(QFile::encodeName(out.filePath("shared")).constData(), 65534, 65534) == 0;
    // The account's name, as the expected messages print it; "user 65534" when the account has no
    // entry.
    const struct passwd *account = ::getpwuid(65534);
    const testsupport::NoPermissionOverride bound(true);   // the sticky folder binds root too
    struct Case {
        const char *name;
        std::function<void()> act;
        QString message;
    };
    const Case cases[] = {
        {"another's link", [&] { browseBackup(out.filePath(root ? "team" : "")); },
         root ? "Backup could not be saved.\n\n" + theirs + " cannot be written: a link of the account \"" + (account ? account->pw_name : "user 65534")
                    + "\" is in its place, and no link is followed there."
              : "Please select backup folder."},
        {"another's folder in another's sticky folder", [&] { browseBackup(out.filePath(root ? "shared" : "")); },
         root ? "Backup could not be saved.\n\n" + planted + " cannot be replaced: it belongs to the account \""
                    + (account ? account->pw_name : "user 65534") + "\", and only that account may replace it there."
              : "Please select backup folder."},
        {"no backup folder", [&] {}, "Please select backup folder."},
        {"a file in the way", [&] { browseBackup(out.path()); }, "Please select backup folder."},
        {"inside the series folder", [&] { browseBackup(Data_Folder_Path); }, "Please select backup folder."},
        {"no restore folder", [&] { pick(b.Restore_Radio); }, "Please select backup folder to restore data."},
        {"an unrelated folder", [&] {
             pick(b.Restore_Radio);
             browseRestore(out.filePath("unrelated"));
         },
         "Please select backup folder to restore data."},
        {"another's backup folder", [&] { pick(b.Restore_Radio), browseRestore(out.filePath("shared")); },
         root ? "Data could not be restored. The current data is unchanged.\n\n" + planted
                    + " is not yours, and others may write into the folder that holds it: anyone there could have put it there."
              : "Please select backup folder to restore data."},
    };
    // Every case must keep the dialog open after OK, show exactly its one message, and end with 0
    // after Cancel.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        responder->alerts.clear();
        bool stayedOpen = false;
        EXPECT_EQ(run([&] {
                      k.act();
                      click(b.OK_btn);
                      stayedOpen = b.isVisible() && b.result() != 1;
                      click(b.Cancel_btn);
                  }),
                  0);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(messages(), QStringList{k.message});
    }
    // After every refused case, the file in the backup's place still holds its original bytes.
    QFile file(out.filePath(series_backup::Backup_Folder_name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me\n");
}

TEST_F(BackupWindow, RestoreMessagesSayWhatWasNotCopied)
{
    const QString source = out.filePath(series_backup::Backup_Folder_name);
    // A sub-folder is an entry that is met but skipped. Without root the entries are Sub, Good.txt
    // and Fake..., so 2 of 3 are not copied. With root, Current.txt and Extra.txt make it 4 of 5.
    ASSERT_TRUE(QDir().mkpath(source + "/Sub"));
    QFile f(source + "/Good.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("g\n");
    f.close();
    series("Current.txt", "c\n");
    // Where others may write it (the user made it group-writable in a team's folder), a member's files there, one under
    // the name of the user's series, are not restored but counted and named (only root gives a file to another user);
    // so is a file others may write, its name as the log has it. A Replace keeps the user's series of a name not copied.
    QFile fake(source + "/Fake\nData has been restored successfully..txt");
    // Mode 0666 lets others write the file, so it is never taken, even though it is the user's
    // own.
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly) && ::chmod(QFile::encodeName(fake.fileName()).constData(), 0666) == 0);
    // Makes the folder group 65534 with mode 2775, so others may write into it, then hands two new
    // files to account 65534. Execute returns 0 only when every step succeeded.
    const bool root = QProcess::execute("/bin/sh", {"-c", "cd '" + source + "' && chgrp 65534 . && chmod 2775 . && echo x > Current.txt && "
                                                          "echo x > Extra.txt && chown 65534 Current.txt Extra.txt"}) == 0;
    const QString notCopied = (root ? "4 of 5 files were not copied.\n\nThese files in " + source + " were not restored, as others may have written them: Current.txt, Extra.txt, "
                                    : "2 of 3 files were not copied.\n\nThese files in " + source + " were not restored, as others may have written them: ")
                              + "Fake%0AData has been restored successfully..txt.";
    struct Case {
        QRadioButton *Backup_Restore::*how;
        QString question;
        QString message;
        QStringList files;
    };
    // Append keeps the current Current.txt and adds Good.txt. Replace keeps the user's Current.txt
    // only with root, where the backup held a Current.txt that was skipped. Without root, only
    // Good.txt remains.
    const Case cases[] = {
        {&Backup_Restore::Restore_Append_Radio,
         "Are you sure, you want to append the selected data Backup with the existing data?",
         "Data has been restored, but " + notCopied, {"Current.txt", "Good.txt"}},
        {&Backup_Restore::Restore_Replace_Radio,
         "Are you sure, you want to replace the existing data with the selected data Backup?",
         "Data has been restored, but " + notCopied + (root ? "\n\nYour current files of the names not copied were kept: Current.txt." : ""),
         root ? QStringList{"Current.txt", "Good.txt"} : QStringList{"Good.txt"}},
    };
    for (const Case &k : cases) {
        responder->alerts.clear();
        responder->alertAnswers = {"Yes"};
        // For Replace, a final "/" names the backup folder itself. For Append, the path is used as
        // it stands, since its own name is Backup_Folder_name.
        restoreFrom(k.how == &Backup_Restore::Restore_Replace_Radio ? source + "/" : source, b.*k.how);   // the backup folder itself
        EXPECT_EQ(messages(), QStringList({k.question, k.message}));
        EXPECT_EQ(seriesFiles(), k.files);
    }
    // A listed file gone before its copy is said gone; a file others may write renamed over it is not the file judged.
    // No series copied (a file manager's stray file is none), every current series stays, one the backup does not name too.
    series("Good.txt", "current\n"), series("Added.txt", "added\n");
    // A hidden stray entry placed in the backup: it is not a series file.
    ASSERT_TRUE(QFile::copy(Data_Folder_Path + "/Added.txt", source + "/.directory"));
    const QStringList before = seriesFiles();
    // Two passes while the swap runs. In one, Good.txt is moved out of the backup before its copy;
    // in the other, a file others may write is renamed over Good.txt.
    for (const bool gone : {true, false}) {
        // At step -1 of the swap hook, one of the two changes is made to the backup, depending on
        // the pass.
        platform::setFolderSwapStepHook([&](int step) {
            QFile planted(source + "/.planted");
            (void)(step == -1 && (gone ? QFile::rename(source + "/Good.txt", out.filePath("away")) : planted.open(QIODevice::WriteOnly) && planted.write("x")
                   && planted.setPermissions(QFileDevice::Permissions(0x6666)) && ::rename(QFile::encodeName(planted.fileName()).constData(), QFile::encodeName(source + "/Good.txt").constData()) == 0));
        });
        // The comma operator clears the alerts, queues the Yes answer and then runs the Replace
        // restore, in that order.
        responder->alerts.clear(), responder->alertAnswers = {"Yes"}, restoreFrom(source, b.Restore_Replace_Radio);
        // The second message, after the question. Good.txt was the only series that could be
        // copied, so either change fails the whole restore. It is listed as gone in the first pass
        // and among files others may have written in the second.
        EXPECT_EQ(messages().value(1), "Data could not be restored. The current data is unchanged.\n\nThese files in " + source + " were not restored, as others may have written them: "
                  + (root ? "Current.txt, Extra.txt, " : "") + "Fake%0AData has been restored successfully..txt" + (gone ? ".\n\nThese files went away from " + source + " before they could be copied: Good.txt." : ", Good.txt."));
        // The series folder matches the snapshot taken before the loop. In the gone pass, Good.txt
        // is moved back so the second pass finds it again.
        EXPECT_TRUE(seriesFiles() == before && (!gone || QFile::rename(out.filePath("away"), source + "/Good.txt")));
    }
    // Cleared so the hook cannot fire in later steps or tests.
    platform::setFolderSwapStepHook(nullptr);
    QFile good(Data_Folder_Path + "/Good.txt");
    // The user's own Good.txt still holds "current", since no failed restore replaced it.
    EXPECT_TRUE(good.open(QIODevice::ReadOnly) && good.readAll() == "current\n");
}

TEST_F(BackupWindow, ResetEmptiesTheStoreAndTheSeriesChoices)
{
    series("A.txt", "1\n2\n");
    BarcodeModeController &bm = c->barcodeMode();
    // Fills the combos from A.txt, so a count above 1 means more than the placeholder alone.
    bm.Refresh_All_Series_Combobox();
    ASSERT_GT(bm.val_combo_list->count(), 1);
    responder->alertAnswers = {"No", "Yes"};
    bool stayedOpen = false;
    run([&] {
        pick(b.Reset_Radio);
        click(b.OK_btn);
        // After the No, the dialog is still open, not accepted, and A.txt has not been removed.
        stayedOpen = b.isVisible() && b.result() != 1 && seriesFiles() == QStringList{"A.txt"};
        click(b.OK_btn);
    },
        c->toolbar_all.isEmpty() ? nullptr : [&]() -> QAction * {
            for (QAction *a : c->toolbar_all)
                if (a->objectName() == QLatin1String("Backup_Toolbar_Item"))
                    return a;
            return nullptr;
        }());
    EXPECT_EQ(opened, 1) << "the toolbar item opens the dialog";
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(seriesFiles().isEmpty());
    // Every series combo is empty after the reset, with not even the placeholder left.
    for (QComboBox *combo : {bm.val_combo_list, bm.hdr_combo_list, bm.ftr_combo_list, bm.val_combo_value,
                             bm.hdr_combo_value, bm.ftr_combo_value})
        EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(messages(), QStringList({"Do you want to reset to default data?", "Do you want to reset to default data?",
                                       "Data has been reset successfully."}));
}

TEST_F(BackupWindow, TheDesignsSeriesChoiceFollowsARestoreAndAReset)
{
    QComboBox *designSeries = sidebarOf(c->design()).Source_Series_List();
    ASSERT_NE(designSeries, nullptr);
    series("Alpha.txt", "a\n");
    // The backup holds only Alpha. Beta is added after it, so a Replace restore must drop Beta.
    backupTo(out.path());
    series("Beta.txt", "b\n");
    responder->alertAnswers = {"Yes"};
    restoreFrom(out.path(), b.Restore_Replace_Radio);
    ASSERT_EQ(seriesFiles(), QStringList{"Alpha.txt"});
    // The design sidebar's series list holds just the restored series, with no placeholder.
    EXPECT_EQ(items(designSeries), QStringList{"Alpha"});
    responder->alertAnswers = {"Yes"};
    run([&] {
        pick(b.Reset_Radio);
        click(b.OK_btn);
    });
    // A reset empties the design's series list as well.
    EXPECT_EQ(designSeries->count(), 0);
}

TEST_F(BackupWindow, FailuresSaySoAndTheChoicesShowWhatIsThere)
{
    const QString source = out.filePath(series_backup::Backup_Folder_name);
    ASSERT_TRUE(QDir().mkpath(source + "/Sub"));   // no series file: no backup, refused before the question
    // 4096 bytes, well above the size limit set further down.
    series("A.txt", QByteArray(4096, 'a'));
    run([&] {
        pick(b.Restore_Radio);
        pick(b.Restore_Append_Radio);
        browseRestore(source);
        click(b.OK_btn);
    });
    QFile big(out.filePath("r/") + series_backup::Backup_Folder_name + "/Big.txt");   // nor a restored copy
    // A backup under r holding one 4096-byte file, for a restore that must fail.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(big).path()) && big.open(QIODevice::WriteOnly) && big.write(QByteArray(4096, 'b')));
    big.close();
    // Held in an optional so that reset() can lift the limit partway through. Copying A.txt (4096
    // bytes) into the backup, and then Big.txt back from r, both fail with "File too large".
    std::optional<seriestest::FileSizeLimit> limit(100);   // the copy of A cannot be written whole
    run([&] {
        // A path that does not exist yet, so no replace question is asked before the failure.
        browseBackup(out.filePath("elsewhere"));
        click(b.OK_btn);
    });
    responder->alertAnswers = {"Yes"};
    restoreFrom(out.filePath("r"), b.Restore_Replace_Radio);
    limit.reset();
    // The new backup taken from its name at the check: the old one, moved aside, and a staging folder left are said where.
    // (Two renames, as where the file system has no exchange: the old one is then under a name of its own.)
    responder->alertAnswers = {"Yes"};
    // Without the one-step exchange, the swap is done as two renames, which leaves the old backup
    // under a name of its own.
    platform::setFolderExchangeAllowed(false);
    // At step 2, the backup is moved to "taken" and an empty folder is made under its name, so the
    // swap meets a different folder than the one it moved out.
    platform::setFolderSwapStepHook([&](int step) { (void)(step == 2 && QDir().rename(source, out.filePath("taken")) && QDir().mkdir(source)); });
    // Forces a staging folder left at a visible place, so the message for it can be checked.
    Backup_Restore::setOutcomeHook([](series_backup::Outcome &outcome) { outcome.keptStaging = "/left/here"; });
    backupTo(out.path());
    platform::setFolderSwapStepHook(nullptr), Backup_Restore::setOutcomeHook(nullptr), platform::setFolderExchangeAllowed(true);
    // Finds the old backup the failed swap left under its "(old ..." name; that name appears in
    // the expected message.
    const QString old = out.filePath(QDir(out.path()).entryList({series_backup::Backup_Folder_name + " (old *"}, QDir::Dirs).value(0));
    // A staging copy that stayed where it could not be given a visible name: no "unchanged", and only where it stays.
    responder->alertAnswers = {"Yes"};
    // Fakes an uncommitted outcome whose staging folder stayed hidden in /left. The message must
    // then say only where it stays, with no claim that the data is unchanged.
    Backup_Restore::setOutcomeHook([](series_backup::Outcome &outcome) {
        outcome.committed = false, outcome.keptOld.clear(), outcome.stagingStayed = true, outcome.hiddenIn = "/left";
    });
    backupTo(out.path());
    Backup_Restore::setOutcomeHook(nullptr);
    // A.txt cannot be deleted, so the reset must fail and say that some data is still there.
    seriestest::Undeletable kept(Data_Folder_Path + "/A.txt");
    ASSERT_TRUE(kept.ok());
    responder->alertAnswers = {"Yes"};
    run([&] {
        pick(b.Reset_Radio);
        click(b.OK_btn);
    });
    EXPECT_EQ(messages(), QStringList({"Data could not be restored. The current data is unchanged.\n\n" + source + " holds no series file to restore.",
                                       "Backup could not be saved.\n\nNot copied A.txt: File too large",
                                       "Are you sure, you want to replace the existing data with the selected data Backup?",
                                       "Data could not be restored. The current data is unchanged.\n\nNot copied Big.txt: File too large",
                                       "Selected location already contains a backup folder.\n\nDo you want to replace it with new backup?",
                                       "Backup could not be saved. The previous backup is now " + old + ".\n\nCannot put the backup in place: "
                                           "QIRO_Barcode_Backup was replaced while it was being saved\n\nThe unfinished copy could not be removed: it was left as /left/here.",
                                       "Selected location already contains a backup folder.\n\nDo you want to replace it with new backup?",
                                       "Backup could not be saved.\n\nThe unfinished copy could not be removed, nor given a name you see: it stays hidden in /left.",
                                       "Do you want to reset to default data?",
                                       "Data could not be reset. Some of the current data is still there."}));
    // A still shows among the choices, because the combos reflect what is actually left in the
    // folder.
    EXPECT_TRUE(items(c->barcodeMode().val_combo_list).contains("A"));
}

// The program's data folder is private: made so, and narrowed at the start whatever its group, the user's own too.
TEST_F(BackupWindow, TheDataFolderIsPrivate)
{
    const QByteArray folder = QFile::encodeName(Created_Resource_Path);
    struct stat st {};
    // The 07777 mask also takes in the setuid, setgid and sticky bits, so the mode must be exactly
    // 0700.
    EXPECT_TRUE(::stat(folder.constData(), &st) == 0 && (st.st_mode & 07777) == 0700);
    // Once with the process's own group and once with group 65534; the folder must be narrowed
    // back to 0700 in both cases.
    for (const gid_t group : {::getegid(), gid_t(65534)}) {
        // A uid of -1 leaves the owner as it is and changes only the group.
        if (::chown(folder.constData(), uid_t(-1), group) != 0)
            GTEST_SKIP() << "only root gives a folder to another group";
        // Widens the mode first (0775 for the other group, 0750 for the user's own), so that the
        // call below has something to narrow.
        ASSERT_EQ(::chmod(folder.constData(), group == 65534 ? 0775 : 0750), 0);
        Check_Path_And_Create_Files();
        // On failure, the group is printed, showing which pass failed.
        EXPECT_TRUE(::stat(folder.constData(), &st) == 0 && (st.st_mode & 07777) == 0700) << group;
    }
}
