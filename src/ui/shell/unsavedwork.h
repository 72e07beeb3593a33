#pragma once

#include "recoverykeeper.h"

#include <QCoreApplication>

#include <functional>

class Desktop;
class QWidget;
class Workbook;

// What the program does so that nothing typed is lost: it keeps a recovery copy while there
// are unsaved changes, offers back a copy that a program which did not end normally left, and
// asks to save before it exits.
class UnsavedWork
{
    Q_DECLARE_TR_FUNCTIONS(UnsavedWork)

public:
    UnsavedWork(Workbook &workbook, Desktop &desktop);

    // At the start, before any sheet shows: a copy left behind is offered back, and restored
    // (unsaved) when the coach wants it. True when it was restored.
    bool offerLeftCopy(QWidget *parent);

    // Before the program ends: with unsaved changes, asks whether to save them first. True
    // when the program may go on to end: nothing was unsaved, `save` left nothing unsaved, or
    // the coach chose not to save; false when he cancelled, or the save did not happen.
    bool settleBeforeExit(QWidget *parent, const std::function<void()> &save);

    RecoveryKeeper &keeper() { return keeper_; }

private:
    Workbook &workbook_;
    Desktop &desktop_;
    RecoveryKeeper keeper_;
};
