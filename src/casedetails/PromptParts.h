#pragma once

#include <QColor>

class QDialog;
class QLabel;
class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;

// The pieces the case window's YES/NO questions are built from.
namespace PromptParts {

// A plain-text, word-wrapped line of the question, in the given colour when one is given.
QLabel *label(const QString &text, const QColor &colour, QWidget *parent);

struct YesNo
{
    QPushButton *yes{nullptr};
    QPushButton *no{nullptr};
};

// The centred "NO" and "YES" buttons (in that order) added under the question's lines.
YesNo addNoYesButtons(QDialog *dialog, QVBoxLayout *main);

} // namespace PromptParts
