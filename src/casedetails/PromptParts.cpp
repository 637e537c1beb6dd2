/*
 * Builds the parts of the case window's YES/NO questions: plain-text labels that wrap and may
 * carry a colour, and a centred row of NO then YES buttons that the dialog owns and that is added
 * to the question's main layout.
 */
#include "casedetails/PromptParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PromptParts {

QLabel *label(const QString &text, const QColor &colour, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    // Plain text keeps reply text from being read as rich-text markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    if (colour.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    }
    return l;
}

YesNo addNoYesButtons(QDialog *dialog, QVBoxLayout *main)
{
    auto *buttons = new QHBoxLayout;
    YesNo out;
    out.no = new QPushButton(QStringLiteral("NO"), dialog);
    out.yes = new QPushButton(QStringLiteral("YES"), dialog);
    buttons->addStretch(1);
    buttons->addWidget(out.no);
    buttons->addWidget(out.yes);
    buttons->addStretch(1);
    main->addLayout(buttons);
    return out;
}

} // namespace PromptParts
