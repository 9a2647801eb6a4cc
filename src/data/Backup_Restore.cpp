/*
 * Runs a dialog that backs up the series data to a chosen folder, restores it from one (replacing
 * or appending), or resets it, and then reports in a message box what series_backup did.
 * Open_Backup_Restore_Wnd resets the controls, remembers the two main-window hosts and runs the
 * dialog modally. OK_Click then runs the action of the checked radio. Each action checks its path,
 * asks for confirmation, calls series_backup, logs every reason and builds its message from the
 * Outcome with the helpers below. A refusal or a declined question returns without closing the
 * dialog, and a finished action closes it with 1. m_list and m_design are set only during a modal
 * run, so restore and reset refresh the main window only then.
 */
#include "data/Backup_Restore.h"

#include "core/Messages.h"
#include "core/Utilities.h"
#include "data/SeriesToolsHost.h"
#include "data/SeriesUsersHost.h"
#include "data/ValueListHost.h"
#include "io/SeriesBackup.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include "ui_Backup_Restore.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <exception>
#include <functional>

namespace {

const QString kSelectBackup = QStringLiteral("Please select backup folder.");
const QString kSelectRestore = QStringLiteral("Please select backup folder to restore data.");

// Every reason goes to the log in order, so the log holds more than the message, which names at
// most the first or last reason.
void logReasons(const series_backup::Outcome &outcome)
{
    for (const QString &reason : outcome.reasons)
        Show_NSLog_Message(reason);
}

const QString kBackupFailed = QStringLiteral("Backup could not be saved.");
const QString kRestoreFailed = QStringLiteral("Data could not be restored.");
// These longer texts are used only when notDone finds nothing moved aside or left behind.
const QString kNotRestored = kRestoreFailed + QStringLiteral(" The current data is unchanged.");
const QString kNotSaved = kBackupFailed + QStringLiteral(" The previous backup is unchanged.");

// When set, it gets the backup or replacing-restore Outcome before anything is logged or said, so
// it can change both. Appending never calls it.
std::function<void(series_backup::Outcome &)> outcomeHook;   // tests

// What a failed backup or restore says first: that what it would have replaced is unchanged, unless
// it was moved (then where it is), a staging folder or anything else was left beside it, or no backup
// was there.
QString notDone(const series_backup::Outcome &outcome, bool backup)
{
    // A folder moved aside takes precedence over every other flag: the message names where it now
    // is instead of claiming it is unchanged.
    if (!outcome.keptOld.isEmpty())
        return (backup ? kBackupFailed + QStringLiteral(" The previous backup is now %1.")
                       : kRestoreFailed + QStringLiteral(" The current data is now in %1."))
            .arg(outcome.keptOld);
    // Something left beside the target, or a backup that had no earlier folder to keep, makes
    // "unchanged" untrue or meaningless, so only the bare failure is said.
    if (outcome.stagingStayed || !outcome.hiddenIn.isEmpty() || (backup && !outcome.replacing))
        return backup ? kBackupFailed : kRestoreFailed;
    return backup ? kNotSaved : kNotRestored;
}

QString notCopiedMessage(const series_backup::Outcome &outcome)
{
    // The count is clamped to total: a notCopied() of 7 with a total of 5 reads "5 of 5 files".
    return QStringLiteral("Data has been restored, but %1 of %2 files were not copied.")
        .arg(std::min(outcome.notCopied(), outcome.total))
        .arg(outcome.total);
}

// What a restore adds of the files it left as another's where others may write the backup folder,
// or as files others may write, of those that went away before their copy, and of the current files
// it kept in place of those not copied.
QString notYours(const series_backup::Outcome &outcome, const QString &source)
{
    QString said;
    // Each paragraph is added only when its list is non-empty, so an outcome with all three lists
    // empty adds nothing.
    if (!outcome.notOwn.isEmpty())
        said += QStringLiteral("\n\nThese files in %1 were not restored, as others may have written them: %2.")
                    .arg(source, outcome.notOwn.join(QStringLiteral(", ")));
    if (!outcome.gone.isEmpty())
        said += QStringLiteral("\n\nThese files went away from %1 before they could be copied: %2.")
                    .arg(source, outcome.gone.join(QStringLiteral(", ")));
    if (!outcome.keptCurrent.isEmpty())
        said += QStringLiteral("\n\nYour current files of the names not copied were kept: %1.")
                    .arg(outcome.keptCurrent.join(QStringLiteral(", ")));
    return said;
}

// What a message adds of the folder a backup or a restore replaced that had to stay (a failure has
// said where), of what was left beside it, and of a new folder not known to be on the disk (what
// names it).
QString aftermath(const series_backup::Outcome &outcome, const QString &what, bool several)
{
    QString said;
    // A kept old folder is mentioned here only after a commit, because on failure notDone has
    // already named it.
    if (outcome.committed && !outcome.keptOld.isEmpty())
        said += QStringLiteral("\n\nThe folder it replaced was kept as %1.").arg(outcome.keptOld);
    if (!outcome.keptStaging.isEmpty())
        said += QStringLiteral("\n\nThe unfinished copy could not be removed: it was left as %1.").arg(outcome.keptStaging);
    for (const QString &other : outcome.keptOther)
        said += QStringLiteral("\n\nWhat took its place meanwhile was kept as %1.").arg(other);
    for (const QString &earlier : outcome.keptEarlier)
        said += QStringLiteral("\n\nA folder an interrupted backup or restore left there was kept as %1.").arg(earlier);
    // Never where another may have put it: only that it stays, and in which folder.
    if (!outcome.hiddenIn.isEmpty())
        said += (outcome.stagingStayed && outcome.keptStaging.isEmpty()
                     ? QStringLiteral("\n\nThe unfinished copy could not be removed, nor given a name you see: it stays hidden in %1.")
                     : QStringLiteral("\n\nA folder it met could not be given a name you see: it stays hidden in %1."))
                    .arg(outcome.hiddenIn);
    // The wording comes from platform::unsyncedWarning. A backup passes its path and a single
    // folder, and a replacing restore passes "The restored series" with several set.
    if (!outcome.unsynced.isEmpty())
        said += QStringLiteral("\n\n") + platform::unsyncedWarning(what, outcome.unsynced, several);
    return said;
}

// What a restore says first: done, done but for what was not copied, or not done (and why, when the
// backup folder holds no series file).
QString firstWords(const series_backup::Outcome &outcome, const QString &done)
{
    // When the restore did not commit, a missing series file adds the last reason, which
    // listBackup records last before the restore returns early. Whatever stopped the copy is then
    // added.
    if (!outcome.committed)
        return notDone(outcome, false) + (outcome.noSeries ? QStringLiteral("\n\n") + outcome.reasons.last() : QString())
               + (outcome.stoppedBy.isEmpty() ? QString() : QStringLiteral("\n\n") + outcome.stoppedBy);
    // A commit with uncopied files replaces the success text with the count.
    return outcome.notCopied() > 0 ? notCopiedMessage(outcome) : done;
}

} // namespace

// Replaces any earlier hook, and an empty function turns it off.
void Backup_Restore::setOutcomeHook(std::function<void(series_backup::Outcome &)> hook) { outcomeHook = std::move(hook); }

Backup_Restore *Backup_Restore::defaultInstance()
{
    // Made on first use and never deleted, so every later call returns the same dialog.
    static Backup_Restore *instance = nullptr;
    if (!instance)
        instance = new Backup_Restore;   // lives for the whole process
    return instance;
}

Backup_Restore::Backup_Restore()
{
    // The generated form is local. After setupUi only the widget pointers are kept, and the
    // widgets themselves are children of this dialog.
    Ui::Backup_Restore ui;
    ui.setupUi(this);
    Backup_Radio = ui.Backup_Radio;
    Restore_Radio = ui.Restore_Radio;
    Reset_Radio = ui.Reset_Radio;
    backup_Box = ui.backup_Box;
    retore_Box = ui.retore_Box;
    reset_Box = ui.reset_Box;
    Backup_Path = ui.Backup_Path;
    Restore_Path = ui.Restore_Path;
    Browse_backup_Path = ui.Browse_backup_Path;
    Browse_restore_Path = ui.Browse_restore_Path;
    Restore_Replace_Radio = ui.Restore_Replace_Radio;
    Restore_Append_Radio = ui.Restore_Append_Radio;
    OK_btn = ui.OK_btn;
    Cancel_btn = ui.Cancel_btn;
    // The three action radios all go through selectAction, which keeps exactly one of them
    // checked.
    connect(Backup_Radio, &QRadioButton::clicked, this, &Backup_Restore::Backup_Radio_Click);
    connect(Restore_Radio, &QRadioButton::clicked, this, &Backup_Restore::Restore_Radio_Click);
    connect(Reset_Radio, &QRadioButton::clicked, this, &Backup_Restore::Reset_Radio_Click);
    connect(Restore_Replace_Radio, &QRadioButton::clicked, this, &Backup_Restore::Restore_Replace_Radio_Click);
    connect(Restore_Append_Radio, &QRadioButton::clicked, this, &Backup_Restore::Restore_Append_Radio_Click);
    connect(Browse_backup_Path, &QPushButton::clicked, this, &Backup_Restore::Browse_backup_Path_Click);
    connect(Browse_restore_Path, &QPushButton::clicked, this, &Backup_Restore::Browse_restore_Path_Click);
    connect(OK_btn, &QPushButton::clicked, this, &Backup_Restore::OK_Click);
    connect(Cancel_btn, &QPushButton::clicked, this, &Backup_Restore::Cancel_Click);
}

int Backup_Restore::Open_Backup_Restore_Wnd(ValueListHost &list, SeriesUsersHost &design)
{
    // Every run starts on Backup with empty paths, whatever the previous run left. The replace and
    // append radios keep their state between runs.
    selectAction(Backup_Radio);
    Backup_Path->clear();
    Restore_Path->clear();
    setResult(0);   // a refusal leaves the run going: no result of an earlier run stands for it
    m_list = &list;
    m_design = &design;
    // Any code but 1 is returned as 0, so only an action that reached done(1) reports 1.
    const int code = platform::runModal(*this);
    // Cleared after the run so that refreshMainWindow does nothing outside one.
    m_list = nullptr;
    m_design = nullptr;
    hide();
    return code == 1 ? 1 : 0;
}

void Backup_Restore::selectAction(QRadioButton *action)
{
    // Choosing Restore checks only that radio, enables only its box and gives OK the Restore
    // radio's text.
    const std::pair<QRadioButton *, QGroupBox *> actions[] = {
        {Backup_Radio, backup_Box}, {Restore_Radio, retore_Box}, {Reset_Radio, reset_Box}};
    for (const auto &[radio, box] : actions) {
        radio->setChecked(radio == action);
        SetObjEnabled(box, radio == action);
    }
    OK_btn->setText(action->text());
}

void Backup_Restore::Backup_Radio_Click() { selectAction(Backup_Radio); }
void Backup_Restore::Restore_Radio_Click() { selectAction(Restore_Radio); }
void Backup_Restore::Reset_Radio_Click() { selectAction(Reset_Radio); }

void Backup_Restore::Restore_Replace_Radio_Click()
{
    // The two restore modes are kept exclusive by hand.
    Restore_Replace_Radio->setChecked(true);
    Restore_Append_Radio->setChecked(false);
}

void Backup_Restore::Restore_Append_Radio_Click()
{
    Restore_Append_Radio->setChecked(true);
    Restore_Replace_Radio->setChecked(false);
}

void Backup_Restore::Browse_backup_Path_Click()
{
    platform::OpenPanelRequest request;
    request.canChooseFiles = false;
    request.canChooseDirectories = true;
    const QStringList chosen = platform::dialogResponder().openPanel(request);
    if (!chosen.isEmpty())
        Backup_Path->setText(QDir(chosen.first()).filePath(series_backup::Backup_Folder_name));
}

void Backup_Restore::Browse_restore_Path_Click()
{
    platform::OpenPanelRequest request;
    request.canChooseFiles = false;
    request.canChooseDirectories = true;
    const QStringList chosen = platform::dialogResponder().openPanel(request);
    if (!chosen.isEmpty())
        Restore_Path->setText(chosen.first());
}

void Backup_Restore::OK_Click()
{
    // An exception is shown and the dialog stays open, because done is not reached.
    try {
        if (Backup_Radio->isChecked())
            backupAction();
        else if (Restore_Radio->isChecked())
            restoreAction();
        else if (Reset_Radio->isChecked())
            resetAction();
    } catch (const std::exception &e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
}

void Backup_Restore::Cancel_Click() { done(0); }

void Backup_Restore::backupAction()
{
    const QString path = Trim_Str(Backup_Path->text());
    QString refusal;
    // An empty path is rejected before the disk is looked at. Refusal is filled only with the
    // Refused result.
    const series_backup::BackupTarget target =
        path.isEmpty() ? series_backup::BackupTarget::NotABackupPath : series_backup::backupTarget(path, &refusal);
    if (target == series_backup::BackupTarget::NotABackupPath) {
        Show_MessageBox(kSelectBackup);
        return;
    }
    // A link in the way that is not followed: nothing is asked, and the dialog stays open.
    if (target == series_backup::BackupTarget::Refused) {
        Show_MessageBox(kBackupFailed + QStringLiteral("\n\n") + refusal);
        return;
    }
    // Only an existing backup prompts a question. A new one is written directly, and a "no" leaves
    // the dialog open.
    if (target == series_backup::BackupTarget::Existing
        && Show_YES_NO_MessageBox(QStringLiteral("Selected location already contains a backup folder.\n\n"
                                                 "Do you want to replace it with new backup?")) != 1)
        return;
    series_backup::Outcome outcome = series_backup::backup(path);
    if (outcomeHook)
        outcomeHook(outcome);
    logReasons(outcome);
    // A failure says why, as the log has it: the first entry that stopped the backup.
    const QString why = !outcome.stoppedBy.isEmpty() ? QStringLiteral("\n\n") + outcome.stoppedBy
                        : outcome.reasons.isEmpty() ? QString()
                                                    : QStringLiteral("\n\n") + outcome.reasons.first();
    // The dialog closes with 1 after any attempted backup, whether it succeeded or not, once the
    // outcome has been said.
    Show_MessageBox((outcome.committed ? QStringLiteral("Backup has been saved successfully.") : notDone(outcome, true) + why)
                    + aftermath(outcome, path, false));
    done(1);
}

void Backup_Restore::restoreAction()
{
    const QString path = Trim_Str(Restore_Path->text());
    QString refusal;
    // A null result with no refusal means no backup folder was found, so the user is asked to
    // select one. A refusal means one was found but not accepted.
    const std::optional<QString> source = series_backup::restoreSource(path, &refusal);
    if (!source) {
        Show_MessageBox(refusal.isEmpty() ? kSelectRestore : kNotRestored + QStringLiteral("\n\n") + refusal);
        return;
    }
    QString message = QStringLiteral("Data has been restored successfully.");
    if (Restore_Replace_Radio->isChecked()) {
        if (Show_YES_NO_MessageBox(
                QStringLiteral("Are you sure, you want to replace the existing data with the selected data Backup?")) != 1)
            return;
        series_backup::Outcome outcome = series_backup::restoreReplace(*source);
        if (outcomeHook)
            outcomeHook(outcome);
        logReasons(outcome);
        message = firstWords(outcome, message) + notYours(outcome, *source) + aftermath(outcome, QStringLiteral("The restored series"), true);
    } else if (Restore_Append_Radio->isChecked()) {
        if (Show_YES_NO_MessageBox(
                QStringLiteral("Are you sure, you want to append the selected data Backup with the existing data?")) != 1)
            return;
        // Asks the current tools host for a free name for a clashing file. Without a host, the
        // empty string makes that file fail with "no free name".
        const series_backup::Outcome outcome = series_backup::restoreAppend(*source, [](const QString &target) {
            const SeriesToolsHost *tools = SeriesToolsHost::current();
            return tools ? tools->Check_Exist_Path_and_Create_New(target, 1) : QString();
        });
        logReasons(outcome);
        // No aftermath here: appending copies straight into the live folder, and no folder is
        // swapped.
        message = firstWords(outcome, message) + notYours(outcome, *source);
    }
    // Refreshes even after a failed or partial restore, so the main window shows whatever is now
    // on disk.
    refreshMainWindow(false);
    Show_MessageBox(message);
    done(1);
}

void Backup_Restore::resetAction()
{
    if (Show_YES_NO_MessageBox(QStringLiteral("\nDo you want to reset to default data?")) != 1)
        return;
    QString reason;
    // A failed reset only logs its reason, and the user gets the generic text.
    const bool emptied = series_backup::reset(&reason);
    if (!emptied)
        Show_NSLog_Message(reason);
    // The combos show what is there: emptied, or refilled from the series that stayed.
    refreshMainWindow(emptied);
    Show_MessageBox(emptied ? QStringLiteral("Data has been reset successfully.")
                            : QStringLiteral("Data could not be reset. Some of the current data is still there."));
    done(1);
}

void Backup_Restore::refreshMainWindow(bool emptied)
{
    if (!m_list || !m_design)
        return;
    // Exceptions are only logged, so the caller's result message still appears.
    try {
        m_list->Series_Folder_Changed(emptied);
        m_design->Series_Folder_Changed(emptied);
        m_design->Check_Series_Or_Excel_Use_or_not();
        // The list is re-run only when series remain to show.
        if (!emptied)
            m_list->goButtonActionPerformed();
        m_design->Show_Card_Properties();
    } catch (const std::exception &e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
