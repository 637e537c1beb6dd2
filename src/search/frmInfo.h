#pragma once

#include "search/EntryValidation.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

// "User Notification": tells the user why an entry was refused, in three parts (what is wrong,
// the rule, what to do). Modeless; "Ok" closes it.
class frmInfo final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmInfo)

public:
    explicit frmInfo(QWidget *parent = nullptr);

    // Writes the notice into the labels (and the heading, when the notice has its own).
    void setNotice(const ValidationNotice &notice);

    // The one notice window the validations share: created when first used, its texts
    // replaced by each notice, shown modeless, fitted to each notice's texts.
    static frmInfo *showShared(const ValidationNotice &notice, QWidget *parent = nullptr);
    // The shared window while it is open, else nullptr.
    static frmInfo *shared();
    // A sink that shows each notice in the shared window.
    static NoticeSink sharedSink(QWidget *parent = nullptr);

    QLabel *Label2{nullptr};
    std::array<QGroupBox *, 3> Frame1{};
    std::array<QLabel *, 3> Label1{};
    QPushButton *Command1{nullptr};

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_placed{false};
};

inline const QString InfoDefaultHeading{QStringLiteral("An Error Occurred During Validation of Form Field Entries!")};

// A new notice window for every call (the batch check can leave several open), shown modeless.
frmInfo *ShowValidationInfo(const QString &description, const QString &rule, const QString &suggestion,
                            QWidget *parent = nullptr);
