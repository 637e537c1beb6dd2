#pragma once

#include <QWidget>

class QPushButton;

// The help window of the results window: what the case list and the search criteria show and
// how to sort, print and open cases. Static text and a Close button.
class frmNameSearchResultsHelp final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmNameSearchResultsHelp)

public:
    explicit frmNameSearchResultsHelp(QWidget *parent = nullptr);

    QPushButton *Command1{nullptr};

    void Command1_Click();
};
