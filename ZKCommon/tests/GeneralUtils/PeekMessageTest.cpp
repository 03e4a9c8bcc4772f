#include "ZKCommon/GeneralUtils/peekMessage.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

namespace peek_message_test {

PendingInput keysABEscape()
{
    PendingInput input;
    for (int key : {int('A'), int('B'), int(WXK_ESCAPE)})
        input.addKeyDown(key);
    return input;
}

TEST(PeekMessageTest, EscapeBehindOtherKeysStopsAndTakesAllThree)
{
    PendingInput input = keysABEscape();
    peekMessage peek(20, &input);
    peek.addUserEscape();
    EXPECT_TRUE(peek.check());
    EXPECT_FALSE(input.firstKeyDown().has_value());
}

TEST(PeekMessageTest, ChosenKeyGoesOnAndStaysQueued)
{
    PendingInput input = keysABEscape();
    peekMessage peek(20, &input);
    peek.addUserEscape().addKeyDown('A');
    EXPECT_FALSE(peek.check());
    EXPECT_EQ(input.firstKeyDown(), 'A');
    input.removeFirstKeyDown();
    EXPECT_EQ(input.firstKeyDown(), 'B');
}

TEST(PeekMessageTest, EmptyInputOrNoPassesAnswerGoOn)
{
    PendingInput empty;
    peekMessage peekEmpty(20, &empty);
    EXPECT_FALSE(peekEmpty.addUserEscape().check());

    PendingInput input = keysABEscape();
    peekMessage noPasses(0, &input);
    EXPECT_FALSE(noPasses.addUserEscape().check());
    EXPECT_EQ(input.firstKeyDown(), 'A');
}

TEST(PeekMessageTest, ScreenSaverRequestIsTakenAndWorkGoesOn)
{
    PendingInput input;
    input.setScreenSaverRequest(true);
    peekMessage peek(20, &input);
    EXPECT_FALSE(peek.addIgnoreScreenSaver().check());
    EXPECT_FALSE(input.hasScreenSaverRequest());
}

TEST(PeekMessageTest, EscapeBeyondThePassesIsNotSeen)
{
    PendingInput input = keysABEscape();
    peekMessage peek(2, &input);
    EXPECT_FALSE(peek.addUserEscape().check());
    EXPECT_EQ(input.firstKeyDown(), WXK_ESCAPE);
}

} // namespace peek_message_test
