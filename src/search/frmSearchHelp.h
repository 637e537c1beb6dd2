#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

// Which help panels a topic brings into view, and a caption one of them takes for it.
struct SearchHelpView
{
    QList<int> panels;    // in view, in this order (the last is in front)
    int captionPanel{-1}; // the panel whose caption changes for this topic, or -1
    QString caption;
};

// The panels of a help topic (the search form's help label index): a case-number search is one
// whose search type is exactly "Case Number". Topics below 0, above 7, and 6 show no panel.
SearchHelpView SearchHelpTopicView(int topic, const QString &currentSearchType);

// "Vellamor - Search Help": the step help of the search form. The topic and search type are
// read when the window loads; a window already open is shown unchanged.
class frmSearchHelp final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSearchHelp)

public:
    frmSearchHelp(int helpTopicIndex, const QString &currentSearchType, QWidget *parent = nullptr);

    // Shows the help for a topic: the open help window unchanged when there is one, else a new
    // one loaded for the topic. Modeless.
    static frmSearchHelp *showTopic(int helpTopicIndex, const QString &currentSearchType, QWidget *parent = nullptr);

    std::array<QGroupBox *, 6> f1{};
    QList<QLabel *> lblTopic;
    QList<QLabel *> Label1;
    QPushButton *Command1{nullptr};

    // The panels in view (the panel numbers, in display order).
    QList<int> panelsInView() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<int> m_inView;
    bool m_placed{false};
};
