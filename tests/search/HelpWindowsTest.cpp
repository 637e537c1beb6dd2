/*
 * Checks the windows that show help and notices. frmInfo shows a validation notice either in one
 * shared window fed through a NoticeSink or in a new window for each batch notice. frmSearchHelp
 * maps a help topic and a search type to the panels it shows, and frmHelp shows an RTF help file
 * as plain text through RtfToPlainText. A shared or single-instance window is reused while it is
 * open and replaced once it is closed. Tests flush deferred deletions with sendPostedEvents before
 * checking that a closed window is gone.
 */
#include "platform/Waits.h"
#include "search/RtfText.h"
#include "search/frmHelp.h"
#include "search/frmInfo.h"
#include "search/frmSearchHelp.h"
#include "windowing/WindowPlacement.h"

#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(NoticeWindow, SharedWindowTakesEachNoticeAndItsHeading)
{
    // No shared window exists until the first notice passes through the sink.
    EXPECT_EQ(frmInfo::shared(), nullptr);
    const NoticeSink sink = frmInfo::sharedSink();
    // The fourth field is the heading. When it is given, it replaces the default heading text in
    // Label2.
    sink(ValidationNotice{"The case number is invalid for the county chosen.", "rule one", "advice one",
                          "Case Number not found in this county."});
    frmInfo *window = frmInfo::shared();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "User Notification");
    EXPECT_EQ(window->Label2->text(), "Case Number not found in this county.");
    EXPECT_EQ(window->Label1[0]->text(), "The case number is invalid for the county chosen.");
    EXPECT_EQ(window->Label1[1]->text(), "rule one");
    EXPECT_EQ(window->Label1[2]->text(), "advice one");
    EXPECT_EQ(window->Frame1[0]->title(), "Error Description:");
    EXPECT_EQ(window->Frame1[1]->title(), "Rule:");
    EXPECT_EQ(window->Frame1[2]->title(), "Suggestion:");
    // The labels use plain text, so markup in a description is shown literally. The second
    // notice's <b>two</b> relies on this.
    EXPECT_EQ(window->Label1[0]->textFormat(), Qt::PlainText);
    // The next notice goes into the same window, with the usual heading again.
    sink(ValidationNotice{"<b>two</b>", "rule two", "advice two", {}});
    EXPECT_EQ(frmInfo::shared(), window);
    EXPECT_EQ(window->Label2->text(), "An Error Occurred During Validation of Form Field Entries!");
    EXPECT_EQ(window->Label1[0]->text(), "<b>two</b>");
    // "Ok" closes it; the next notice makes a new one.
    window->Command1->click();
    // Closing the window schedules its deletion. shared() returns null only after the posted
    // deletion has run.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmInfo::shared(), nullptr);
}

TEST(NoticeWindow, TheSharedWindowFitsEachNoticesTexts)
{
    // Six repeats make each text long enough to wrap over several lines.
    const QString longer =
        QStringLiteral("The entry holds more than the court system can search for in one request, ").repeated(6);
    const ValidationNotice notices[] = {
        {"short", "rule", "advice", {}}, {longer, longer, longer, {}}, {"short", "rule", "advice", {}}};
    QList<QSize> sizes;
    for (const ValidationNotice &notice : notices) {
        SCOPED_TRACE(notice.description.left(20).toStdString());
        frmInfo *window = frmInfo::showShared(notice);
        // Gives the window time to lay itself out before its sizes are measured.
        Waits::pumpFor(10);
        // Each label must be at least as tall as its wrapped text needs at its current width.
        for (QLabel *label : window->Label1)
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        sizes << window->size();
    }
    EXPECT_GT(sizes.at(1).height(), sizes.at(0).height());
    // Going back to the short notice restores the first size, so the shared window shrinks as well
    // as grows.
    EXPECT_EQ(sizes.at(2), sizes.at(0));
    frmInfo::shared()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(NoticeWindow, BatchNoticesEachGetTheirOwnWindow)
{
    // ShowValidationInfo creates a new window on each call instead of reusing the shared one. Both
    // windows stay visible at the same time.
    frmInfo *a = ShowValidationInfo("first", "rule", "advice");
    frmInfo *b = ShowValidationInfo("second", "rule", "advice");
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(a->Label1[0]->text(), "first");
    EXPECT_EQ(b->Label1[0]->text(), "second");
    EXPECT_EQ(a->Label2->text(), "An Error Occurred During Validation of Form Field Entries!");
    a->close();
    b->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(NoticeWindow, CentredEvenWhenLargerThanTheScreen)
{
    // The offset is half the difference between the area and the window: (1000-400)/2 = 300 and
    // (800-200)/2 = 300. A window larger than the area gets negative offsets, (400-600)/2 = -100,
    // with no clamping to zero.
    EXPECT_EQ(CenteredTopLeft(QSize(1000, 800), QSize(400, 200)), QPoint(300, 300));
    EXPECT_EQ(CenteredTopLeft(QSize(400, 300), QSize(600, 500)), QPoint(-100, -100));
}

TEST(SearchHelp, PanelsOfEachTopic)
{
    const QString name = QStringLiteral("Individual Name");
    const QString number = QStringLiteral("Case Number");
    // Each case gives the panels a topic shows for a type text, and which panel gets a replacement
    // caption (-1 when none). Topic 5 shows panels 4 and 5 for any type text other than exactly
    // "Case Number", which instead shows only panel 3 with a step-4 caption. Topics 6, -1 and 8
    // show no panels.
    const struct
    {
        int topic;
        QString type;
        QList<int> panels;
        int captionPanel;
        QString caption;
    } cases[] = {{0, name, {0}, -1, {}},
                 {0, number, {0}, -1, {}},
                 {1, name, {1}, -1, {}},
                 {1, number, {2}, -1, {}},
                 {2, name, {3}, -1, {}},
                 {2, number, {2}, -1, {}},
                 {3, name, {4}, -1, {}},
                 {3, number, {4}, -1, {}},
                 {4, "Business Name", {5}, -1, {}},
                 {4, number, {5}, -1, {}},
                 {5, name, {4, 5}, 4, "STEP 5: Select Case Type(s)"},
                 {5, "case number", {4, 5}, 4, "STEP 5: Select Case Type(s)"}, // not exactly "Case Number"
                 {5, number, {3}, 3, "STEP 4: Select Jurisidiction(s)"},
                 {6, name, {}, -1, {}},
                 {7, name, {5}, -1, {}},
                 {7, number, {5}, -1, {}},
                 {-1, name, {}, -1, {}},
                 {8, number, {}, -1, {}}};
    for (const auto &c : cases) {
        const SearchHelpView view = SearchHelpTopicView(c.topic, c.type);
        EXPECT_EQ(view.panels, c.panels) << c.topic << " " << c.type.toStdString();
        EXPECT_EQ(view.captionPanel, c.captionPanel) << c.topic;
        EXPECT_EQ(view.caption, c.caption) << c.topic;
    }
}

TEST(SearchHelp, WindowShowsTheTopicsPanelsUntilItIsClosed)
{
    // showTopic opens the window with the panels of topic 5 for a name search, and applies the
    // replacement caption to panel 4.
    frmSearchHelp *window = frmSearchHelp::showTopic(5, QStringLiteral("Individual Name"));
    EXPECT_EQ(window->windowTitle(), "Vellamor - Search Help");
    EXPECT_EQ(window->Command1->text(), "&Close");
    EXPECT_EQ(window->panelsInView(), QList<int>({4, 5}));
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(window->f1[p]->isVisible(), p == 4 || p == 5) << p;
    EXPECT_EQ(window->f1[4]->title(), "STEP 5: Select Case Type(s)");
    EXPECT_EQ(window->f1[5]->title(), "Selecting Search Years ");
    // A further request while it is open shows it unchanged.
    EXPECT_EQ(frmSearchHelp::showTopic(2, QStringLiteral("Case Number")), window);
    EXPECT_EQ(window->panelsInView(), QList<int>({4, 5}));
    // The next one starts afresh, with the design captions, also while the closed window still
    // waits for its deletion.
    window->Command1->click();
    frmSearchHelp *next = frmSearchHelp::showTopic(3, QStringLiteral("Case Number"));
    EXPECT_NE(next, window);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->panelsInView(), QList<int>{4});
    // Topic 3 sets no replacement caption, so panel 4 keeps its design caption.
    EXPECT_EQ(next->f1[4]->title(), "Step Five:  Select Case Types(s) ");
    EXPECT_FALSE(next->f1[0]->isVisible());
    next->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No panel for topic 6.
    frmSearchHelp none(6, QStringLiteral("Individual Name"));
    EXPECT_TRUE(none.panelsInView().isEmpty());
}

TEST(SearchHelp, PanelTextsWithTheirQuotes)
{
    // Built directly. The label texts come from the form's design, with their quotation marks and
    // trailing spaces kept.
    frmSearchHelp window(1, QStringLiteral("Case Number"));
    QStringList texts;
    for (const QLabel *label : std::as_const(window.Label1))
        texts << label->text();
    EXPECT_TRUE(texts.contains("The one digit \"check\" number assigned by the court that makes the entire case number "
                               "unique within the court system.  "));
    EXPECT_TRUE(texts.contains("Click this button if you wish to perform a statewide search.  Click the Use Index box "
                               "if you wish to perform a fast \"index\" search with information that is updated less "
                               "frequently than daily."));
    EXPECT_TRUE(texts.contains("YR-T-12345-C           02-1-12345-1"));
    EXPECT_EQ(window.f1[0]->title(), "Step 2:  Select Search Type");
    EXPECT_EQ(window.f1[2]->title(), "Step Two: Enter Case Number ");
    EXPECT_EQ(window.lblTopic.first()->text(), "Searching by Name:");
}

TEST(HelpFile, ShowsTheHelpTextWithoutItsFormatting)
{
    TempProgramFolder folder;
    // showFile with an empty name opens Helpstep2.Rtf from the program folder.
    folder.copyShipped(QStringLiteral("Helpstep2.Rtf"));
    frmHelp *window = frmHelp::showFile(QString());
    EXPECT_EQ(window->windowTitle(), "Vellamor - Help");
    const QString text = window->RTF->toPlainText();
    EXPECT_TRUE(text.startsWith("Step 2:  Select Search Type\n")) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains("By Person Name\n"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Click the “?” labels")));
    // Font names, control words and the generator group must not appear in the converted text.
    EXPECT_FALSE(text.contains("Arial"));
    EXPECT_FALSE(text.contains("\\"));
    EXPECT_FALSE(text.contains("generator"));
    EXPECT_TRUE(window->RTF->isReadOnly());
    window->close();

    // A file of the caller's, and a missing file.
    folder.write(QStringLiteral("other.rtf"), "{\\rtf1 Other help\\par}");
    frmHelp other;
    // Setting sHelpFileName and calling loadHelpFile reads a file chosen by the caller. A file
    // that does not exist shows a fixed message instead.
    other.sHelpFileName = folder.file(QStringLiteral("other.rtf"));
    other.loadHelpFile();
    EXPECT_EQ(other.RTF->toPlainText(), "Other help\n");
    frmHelp missing;
    missing.sHelpFileName = folder.file(QStringLiteral("nothing.rtf"));
    missing.loadHelpFile();
    EXPECT_EQ(missing.RTF->toPlainText(), "The help file could not be found.");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A further request while the help file window is open shows that window, as it is: no second
// window, and the file is not read again. Once it is closed, the next request opens it afresh.
TEST(HelpFile, OneWindowWhileItIsOpen)
{
    // Counts the top-level frmHelp windows, so the test can show that a repeated request opens no
    // second window.
    const auto helpWindows = [] {
        int count = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            count += qobject_cast<frmHelp *>(w) != nullptr ? 1 : 0;
        return count;
    };
    TempProgramFolder folder;
    folder.write(QStringLiteral("Helpstep2.Rtf"), "{\\rtf1 First help\\par}");
    frmHelp *window = frmHelp::showFile(QString());
    EXPECT_EQ(window->RTF->toPlainText(), "First help\n");
    // Moving the cursor to the end marks this view, so a reused window can be told apart from one
    // that was reloaded.
    window->RTF->moveCursor(QTextCursor::End);
    // The file changes on disk, but the open window must go on showing the first text.
    folder.write(QStringLiteral("Helpstep2.Rtf"), "{\\rtf1 Second help\\par}");
    EXPECT_EQ(frmHelp::showFile(QString()), window);
    EXPECT_EQ(helpWindows(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->RTF->toPlainText(), "First help\n");
    EXPECT_TRUE(window->RTF->textCursor().atEnd());

    // Also while the closed window still waits for its deletion.
    window->close();
    frmHelp *next = frmHelp::showFile(QString());
    EXPECT_NE(next, window);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(helpWindows(), 1);
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->RTF->toPlainText(), "Second help\n");
    next->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(HelpFile, RtfReaderKeepsOnlyTheText)
{
    const struct
    {
        const char *rtf;
        const char *text;
    } cases[] = {{"{\\rtf1\\ansi Hello\\par World}", "Hello\nWorld"},
                 {"{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\\f0\\fs20 Text\\par}", "Text\n"},
                 {"{\\rtf1 a\\tab b\\line c}", "a\tb\nc"},
                 {"{\\rtf1 caf\\'e9 \\'93q\\'94}", "caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D"},
                 {"{\\rtf1 \\{braces\\} and \\\\}", "{braces} and \\"},
                 {"{\\rtf1{\\*\\generator Writer;}{\\*\\unknown hidden}shown}", "shown"},
                 {"{\\rtf1\\uc1 \\u8364?uro}", "\xE2\x82\xACuro"},
                 {"{\\rtf1{\\info{\\title T}}{\\pict 0102}Body}", "Body"},
                 {"{\\rtf1\\b bold\\b0  plain}", "bold plain"},
                 {"plain text", "plain text"},
                 {"{\\rtf1 unclosed", "unclosed"}};
    for (const auto &c : cases)
        EXPECT_EQ(RtfToPlainText(QByteArray(c.rtf)), QString::fromUtf8(c.text)) << c.rtf;
}
