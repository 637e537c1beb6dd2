/*
 * Tests the client accounting code: how it is tagged into a request line, which codes are refused,
 * and the prompt window that asks for it. The AccountingPrompt fixture sets the shared globals
 * ClientAcctCode, AcctCodeRequired and AcctgEnabled to known values and opens a prompt script in
 * SetUp. TearDown checks that no prompt appeared without a scripted answer. Each prompt test
 * queues a dialog handler that plays the user, calls frmAccounting::ask, then reads back the
 * globals, the EnableAcctg option in options.ini and the recent-codes file MruAcctg.txt in the
 * temporary program folder. Button answers for the message boxes the window raises are queued
 * before ask is called.
 */
#include "courts/WaSearch.h"
#include "search/frmAccounting.h"

#include "core/Globals.h"
#include "platform/Codepage.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The exact title and text of the warning shown each time a required code is left empty; every
// warning in RequiredCodeCannotBeBypassed is checked against both.
const QString kRequiredTitle{QStringLiteral("Vellamor - Required Field is Empty")};
const QString kRequiredText{
    QStringLiteral("You are required to enter a client accounting code. This code appears on the invoice each month.")};

// Converts a UTF-8 literal, used for request lines that hold the '¦' separator.
QString line(const char *text)
{
    return QString::fromUtf8(text);
}

class AccountingPrompt : public ::testing::Test
{
protected:
    // The old code "OLD" lets a test tell whether the prompt changed the code; accounting starts
    // on, not required, with the button enabled.
    void SetUp() override
    {
        ClientAcctCode = QStringLiteral("OLD");
        AcctCodeRequired = false;
        AcctgEnabled = true;
        m_button.setEnabled(true);
        Prompts::beginScript();
    }
    // The unexpected list must be read before endScript closes the script; the globals are reset
    // so no test inherits a required or leftover code.
    void TearDown() override
    {
        EXPECT_TRUE(Prompts::unexpected().isEmpty());
        Prompts::endScript();
        AcctCodeRequired = false;
        ClientAcctCode.clear();
    }

    // Runs the prompt; the handler works it as the user would and its return is the result.
    int run(const std::function<void(frmAccounting *)> &user)
    {
        // The handler's return value is what ask receives as the dialog result.
        Prompts::answerDialog([user](QDialog *dialog) {
            auto *prompt = qobject_cast<frmAccounting *>(dialog);
            EXPECT_NE(prompt, nullptr);
            if (prompt == nullptr)
                return int(QDialog::Rejected);
            user(prompt);
            // A window that refused to close gives -1, which is neither Accepted nor Rejected, so
            // a refusal cannot pass as either.
            return prompt->finishedByButton() ? prompt->result() : -1;
        });
        // The button's enabled state is expected to follow AcctgEnabled after OK or "Don't Show
        // Again".
        return frmAccounting::ask(&m_button);
    }

    // "(none)" is returned when the option was never written, so a test can tell "not saved" apart
    // from "0" or "1".
    QString enableAcctg() const
    {
        return IniFile(m_folder.file(QStringLiteral("options.ini")))
            .readString(QStringLiteral("Accounting"), QStringLiteral("EnableAcctg"), QStringLiteral("(none)"));
    }
    // Raw bytes, one code per CRLF-terminated line, newest first.
    QByteArray recentCodes() const { return m_folder.read(QStringLiteral("MruAcctg.txt")); }

    TempProgramFolder m_folder;
    QPushButton m_button;
};

} // namespace

TEST(ClientCodeTag, TagGoesBeforeTheLastCharacter)
{
    // The code is trimmed inside the tag: " 4711 " gives "^^CAC:4711^^".
    EXPECT_EQ(MakeClientCodeTag(QStringLiteral(" 4711 ")), "^^CAC:4711^^");
    // The line is trimmed and the tag goes before its last character, so "A¦B¦" becomes
    // "A¦B^^CAC:4711^^¦" and "X" becomes "^^CAC:4711^^X". A blank or empty line comes back
    // unchanged, and an empty code still gives an empty tag.
    const struct
    {
        QString line;
        QString code;
        QString tagged;
    } cases[] = {{line("A¦B¦"), "4711", line("A¦B^^CAC:4711^^¦")},
                 {line("A¦B¦"), " 4711 ", line("A¦B^^CAC:4711^^¦")},
                 {line("  A¦B¦  "), "4711", line("A¦B^^CAC:4711^^¦")},
                 {"X", "4711", "^^CAC:4711^^X"},
                 {"   ", "4711", "   "},
                 {"", "4711", ""},
                 {line("A¦B¦"), "", line("A¦B^^CAC:^^¦")},
                 {"BKRPT~SEARCH~SMITH~WAW~", "AB12", "BKRPT~SEARCH~SMITH~WAW^^CAC:AB12^^~"}};
    for (const auto &c : cases) {
        const std::optional<QString> tagged = AddClientCodeToRequest(c.line, c.code);
        ASSERT_TRUE(tagged.has_value()) << c.line.toStdString();
        EXPECT_EQ(*tagged, c.tagged) << c.line.toStdString();
    }
}

TEST(ClientCodeTag, CodeThatWouldBreakTheLineBuildsNoLine)
{
    // The folder is created here because the refusals below write to its log.
    TempProgramFolder folder;
    // Separators, tag and control characters, each inside an otherwise valid code; any one of them
    // makes the code invalid.
    const QString bad[] = {"AB|C",  line("AB¦C"), "AB~C",
                           "AB^C",  "AB^^C",      "AB@C",
                           "AB\rC", "AB\nC",      QStringLiteral("AB") + QChar(0) + QStringLiteral("C")};
    for (const QString &code : bad) {
        EXPECT_FALSE(IsValidClientCode(code)) << code.toStdString();
        EXPECT_FALSE(AddClientCodeToRequest(line("A¦B¦"), code).has_value()) << code.toStdString();
    }
    // One log line per refused code: nine codes, nine lines.
    EXPECT_EQ(folder.logLines().size(), 9);
    for (const QString &logged : folder.logLines())
        EXPECT_FALSE(logged.contains(QStringLiteral("AB"))); // the code itself is not logged
    // Spaces, hyphens, slashes, '#' and '.' are allowed.
    EXPECT_TRUE(IsValidClientCode(QStringLiteral("ACME-12 /#.")));
}

TEST(ClientCodeTag, WindowsSendTheRequestUntaggedWithoutACode)
{
    TempProgramFolder folder;
    // No code: the request goes as it is (an empty code would otherwise give an empty tag).
    EXPECT_EQ(RequestWithClientCode(line(" A¦B¦ "), QString()), std::optional<QString>(line(" A¦B¦ ")));
    EXPECT_EQ(RequestWithClientCode(line("A¦B¦"), QStringLiteral("4711")),
              std::optional<QString>(line("A¦B^^CAC:4711^^¦")));
    // A code with a separator is still refused here, giving no line at all.
    EXPECT_FALSE(RequestWithClientCode(line("A¦B¦"), QStringLiteral("AB~C")).has_value());
}

// The combo lists MruAcctg.txt in file order and shows the first entry; OK with that entry makes
// it the current code.
TEST_F(AccountingPrompt, ComboOffersTheRecentCodesNewestFirst)
{
    m_folder.write(QStringLiteral("MruAcctg.txt"), "ACME\r\nBETA\r\n");
    QStringList items;
    QString shown;
    bool dontShowEnabled = false;
    EXPECT_EQ(run([&](frmAccounting *p) {
                  for (int i = 0; i < p->cboxClientID->count(); ++i)
                      items << p->cboxClientID->itemText(i);
                  shown = p->cboxClientID->currentText();
                  // True only if the checkbox can be used and starts unticked.
                  dontShowEnabled = p->chkDontShowAgain->isEnabled() && !p->chkDontShowAgain->isChecked();
                  p->cmdOK->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(items, QStringList({"ACME", "BETA"}));
    EXPECT_EQ(shown, "ACME");
    EXPECT_TRUE(dontShowEnabled);
    EXPECT_EQ(Prompts::asked().first().kind, "dialog");
    EXPECT_EQ(Prompts::asked().first().title, "Client Accounting Code");
    EXPECT_EQ(ClientAcctCode, "ACME");

    // Without recent codes the combo is empty.
    QFile::remove(m_folder.file(QStringLiteral("MruAcctg.txt")));
    // The result is not checked; only the empty combo matters here.
    run([&](frmAccounting *p) {
        EXPECT_EQ(p->cboxClientID->count(), 0);
        EXPECT_TRUE(p->cboxClientID->currentText().isEmpty());
        p->cmdCancel->click();
    });
}

// Accounting and the button both start off to show that OK turns them back on. The typed code is
// trimmed and moved to the head of the recent list.
TEST_F(AccountingPrompt, OkRecordsANewCode)
{
    m_folder.write(QStringLiteral("MruAcctg.txt"), "ACME\r\n");
    m_button.setEnabled(false);
    AcctgEnabled = false;
    EXPECT_EQ(run([](frmAccounting *p) {
                  p->cboxClientID->setEditText(QStringLiteral("  NEW 7 "));
                  p->cmdOK->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(ClientAcctCode, "NEW 7");
    EXPECT_TRUE(AcctgEnabled);
    EXPECT_TRUE(m_button.isEnabled());
    EXPECT_EQ(enableAcctg(), "1");
    EXPECT_EQ(recentCodes(), "NEW 7\r\nACME\r\n");
}

// A blank entry trims to an empty code; the option is still saved, but nothing is added to the
// recent list.
TEST_F(AccountingPrompt, OkWithABlankCodeRecordsNothing)
{
    m_folder.write(QStringLiteral("MruAcctg.txt"), "ACME\r\n");
    EXPECT_EQ(run([](frmAccounting *p) {
                  p->cboxClientID->setEditText(QStringLiteral("   "));
                  p->cmdOK->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(ClientAcctCode, "");
    EXPECT_EQ(enableAcctg(), "1");
    EXPECT_EQ(recentCodes(), "ACME\r\n");
}

// Ticking the box saves "0", clears the code, turns accounting and the button off, and ignores the
// typed code.
TEST_F(AccountingPrompt, DontShowAgainTurnsThePromptOff)
{
    EXPECT_EQ(run([](frmAccounting *p) {
                  p->cboxClientID->setEditText(QStringLiteral("ACME"));
                  p->chkDontShowAgain->setChecked(true);
                  p->cmdOK->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(enableAcctg(), "0");
    EXPECT_EQ(ClientAcctCode, "");
    EXPECT_FALSE(AcctgEnabled);
    EXPECT_FALSE(m_button.isEnabled());
    EXPECT_TRUE(recentCodes().isEmpty()); // the code is not recorded
}

// Cancel writes no option, keeps "OLD" and leaves the recent list as it was.
TEST_F(AccountingPrompt, CancelClosesWithoutChanges)
{
    m_folder.write(QStringLiteral("MruAcctg.txt"), "ACME\r\n");
    EXPECT_EQ(run([](frmAccounting *p) {
                  p->cboxClientID->setEditText(QStringLiteral("OTHER"));
                  p->cmdCancel->click();
              }),
              QDialog::Rejected);
    EXPECT_EQ(ClientAcctCode, "OLD");
    EXPECT_TRUE(AcctgEnabled);
    EXPECT_EQ(enableAcctg(), "(none)");
    EXPECT_EQ(recentCodes(), "ACME\r\n");
    EXPECT_EQ(Prompts::asked().size(), 1); // the dialog only
}

// The handler clicks OK twice. The first click, with a '|' in the code, leaves the window open and
// shows an invalid-code message; the second click, with a valid code, closes it.
TEST_F(AccountingPrompt, CodeThatWouldBreakARequestIsRefused)
{
    int result = 0;
    Prompts::answerDialog([&](QDialog *dialog) {
        auto *p = qobject_cast<frmAccounting *>(dialog);
        p->cboxClientID->setEditText(QStringLiteral("AC|ME"));
        p->cmdOK->click();
        EXPECT_FALSE(p->finishedByButton());
        p->cboxClientID->setEditText(QStringLiteral("ACME"));
        p->cmdOK->click();
        EXPECT_TRUE(p->finishedByButton());
        return p->result();
    });
    // The answer for the invalid-code message raised by the first OK.
    Prompts::answerButton(Prompts::Ok);
    result = frmAccounting::ask(&m_button);
    EXPECT_EQ(result, QDialog::Accepted);
    // The dialog itself plus that one message.
    ASSERT_EQ(Prompts::asked().size(), 2);
    EXPECT_EQ(Prompts::asked().at(1).title, "Vellamor - Invalid Client Accounting Code");
    EXPECT_EQ(ClientAcctCode, "ACME");
    EXPECT_EQ(recentCodes(), "ACME\r\n");
}

// While a code is required, every way out without a code is refused with the same warning, and
// only OK with a real code closes the window.
TEST_F(AccountingPrompt, RequiredCodeCannotBeBypassed)
{
    AcctCodeRequired = true;
    ClientAcctCode.clear();
    m_folder.write(QStringLiteral("MruAcctg.txt"), "ACME\r\n");
    Prompts::answerDialog([&](QDialog *dialog) {
        auto *p = qobject_cast<frmAccounting *>(dialog);
        // "Don't Show This Again" is off while the server requires a code.
        EXPECT_FALSE(p->chkDontShowAgain->isEnabled());
        // Cancel: the warning, the window stays open, nothing changes.
        p->cmdCancel->click();
        EXPECT_FALSE(p->finishedByButton());
        // The close box with a recent code shown but none chosen yet: refused too.
        EXPECT_FALSE(p->Form_QueryUnload());
        // Nor does the close box itself, or the Escape key.
        QCloseEvent close;
        QApplication::sendEvent(p, &close);
        // The event is ignored, so the window stays open.
        EXPECT_FALSE(close.isAccepted());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(p, &escape);
        EXPECT_FALSE(p->finishedByButton());
        // OK with a blank code: the option is written, the warning shown, the window stays.
        p->cboxClientID->setEditText(QStringLiteral("  "));
        p->cmdOK->click();
        EXPECT_FALSE(p->finishedByButton());
        EXPECT_EQ(enableAcctg(), "1");
        // Even after the option has been written, closing is still refused without a code.
        EXPECT_FALSE(p->Form_QueryUnload());
        // Ticking the box anyway does not turn the code off: OK takes the code.
        p->chkDontShowAgain->setChecked(true);
        p->cboxClientID->setEditText(QStringLiteral("BETA"));
        p->cmdOK->click();
        EXPECT_TRUE(p->finishedByButton());
        return p->result();
    });
    // One Ok answer for each of the five warnings checked below.
    for (int i = 0; i < 5; ++i)
        Prompts::answerButton(Prompts::Ok);
    EXPECT_EQ(frmAccounting::ask(&m_button), QDialog::Accepted);
    // The dialog first, then five warnings.
    ASSERT_EQ(Prompts::asked().size(), 6);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(Prompts::asked().at(i).title, kRequiredTitle);
        EXPECT_EQ(Prompts::asked().at(i).text, kRequiredText);
        EXPECT_EQ(Prompts::asked().at(i).style, Prompts::OkOnly | Prompts::Exclamation);
    }
    EXPECT_EQ(ClientAcctCode, "BETA");
    EXPECT_EQ(enableAcctg(), "1");
    EXPECT_TRUE(AcctgEnabled);
    // The accepted code goes to the head of the recent list.
    EXPECT_EQ(recentCodes(), "BETA\r\nACME\r\n");
}
