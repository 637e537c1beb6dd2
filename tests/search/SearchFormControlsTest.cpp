// The control helpers the search form sets its controls with: a handler runs when the control
// changes and never when it is set to the value it has; parked frames keep their own visibility.

#include "platform/Controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(SearchFormControls, SettingAControlRunsItsHandlerOnlyOnChange)
{
    QWidget parent;
    QButtonGroup group;
    QRadioButton a(&parent);
    QRadioButton b(&parent);
    group.addButton(&a);
    group.addButton(&b);
    int clicks = 0;
    QObject::connect(&b, &QRadioButton::toggled, [&clicks](bool on) { clicks += on ? 1 : 0; });
    EXPECT_TRUE(Controls::setOption(&b));
    EXPECT_FALSE(Controls::setOption(&b));
    EXPECT_EQ(clicks, 1);
    Controls::clearOptions(&group);
    EXPECT_FALSE(a.isChecked());
    EXPECT_FALSE(b.isChecked());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(group.exclusive());

    QCheckBox box;
    int boxClicks = 0;
    QObject::connect(&box, &QCheckBox::toggled, [&boxClicks] { ++boxClicks; });
    EXPECT_FALSE(Controls::setCheck(&box, 0));
    EXPECT_TRUE(Controls::setCheck(&box, 1));
    EXPECT_FALSE(Controls::setCheck(&box, 1));
    EXPECT_EQ(Controls::checkValue(&box), 1);
    EXPECT_EQ(boxClicks, 1);

    QListWidget list;
    list.addItems({QStringLiteral("a"), QStringLiteral("b")});
    list.setCurrentRow(-1);
    int rows = 0;
    QObject::connect(&list, &QListWidget::currentRowChanged, [&rows] { ++rows; });
    EXPECT_TRUE(Controls::setListIndex(&list, 1));
    EXPECT_FALSE(Controls::setListIndex(&list, 1));
    EXPECT_EQ(rows, 1);

    QComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
    int picks = 0;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&picks] { ++picks; });
    EXPECT_TRUE(Controls::setListIndex(&combo, 1));
    EXPECT_FALSE(Controls::setListIndex(&combo, 1));
    EXPECT_EQ(picks, 1);

    QLineEdit text;
    int changes = 0;
    QObject::connect(&text, &QLineEdit::textChanged, [&changes] { ++changes; });
    EXPECT_TRUE(Controls::setText(&text, QStringLiteral("True")));
    EXPECT_FALSE(Controls::setText(&text, QStringLiteral("True")));
    EXPECT_EQ(changes, 1);
}

TEST(SearchFormControls, ParkedFramesKeepTheirOwnVisibility)
{
    QWidget parent;
    QWidget frame(&parent);
    EXPECT_TRUE(Controls::inView(&frame));
    Controls::parkFrame(&frame, true);
    EXPECT_FALSE(Controls::inView(&frame));
    EXPECT_TRUE(frame.isHidden());
    // Made invisible while parked, then brought back into place: still invisible.
    Controls::setFrameVisible(&frame, false);
    Controls::parkFrame(&frame, false);
    EXPECT_FALSE(Controls::inView(&frame));
    EXPECT_TRUE(frame.isHidden());
    Controls::setFrameVisible(&frame, true);
    EXPECT_TRUE(Controls::inView(&frame));
    EXPECT_FALSE(frame.isHidden());
}

TEST(SearchFormControls, ACoverInViewHidesTheFramesBelowItUntilItLeaves)
{
    QWidget parent;
    QWidget cover(&parent);
    QWidget below(&parent);
    QWidget parkedBelow(&parent);
    Controls::parkFrame(&cover, true);
    Controls::parkFrame(&parkedBelow, true);
    Controls::coverFrames(&cover, {&below, &parkedBelow});
    EXPECT_FALSE(below.isHidden());

    Controls::parkFrame(&cover, false);
    EXPECT_TRUE(below.isHidden());
    EXPECT_TRUE(Controls::isCovered(&below));
    // A covered frame keeps its own state: it reads as in view, and a frame brought into place
    // while covered stays out of sight.
    EXPECT_TRUE(Controls::inView(&below));
    Controls::parkFrame(&parkedBelow, false);
    EXPECT_TRUE(parkedBelow.isHidden());

    // The cover leaves, by moving away or by turning invisible: each frame shows its own state.
    Controls::parkFrame(&cover, true);
    EXPECT_FALSE(below.isHidden());
    EXPECT_FALSE(parkedBelow.isHidden());
    Controls::parkFrame(&cover, false);
    Controls::setFrameVisible(&below, false);
    Controls::setFrameVisible(&cover, false);
    EXPECT_TRUE(below.isHidden());
    EXPECT_FALSE(parkedBelow.isHidden());
}

} // namespace
