// Early ends: each comes back to the nearest catch with its kind and words,
// passes on when raised again, and leaves other errors to whoever asks for them.
#include "platform/early_end.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/platform.h"

namespace {

using platform::Catching;
using platform::EarlyEnd;
using Kind = EarlyEnd::Kind;

// One row of the table: a body to run inside CatchEarlyEnd and the kind and words it must come
// back with; a body that simply returns must give Kind::None and an empty message.
struct Case {
    const char* name;
    std::function<void()> body;
    Kind kind;
    std::string message;
};

TEST(EarlyEnd, EachEndComesBackWithItsKindAndWords) {
    const Case cases[] = {
        {"returned", [] {}, Kind::None, ""},
        {"program ended", [] { platform::EndProgram(); }, Kind::ProgramEnded, ""},
        {"failed", [] { platform::Fail("snatchkin: no window"); }, Kind::Failed, "snatchkin: no window"},
        {"frame limit",
         [] {
             platform::EndEarly({Kind::FrameLimit, "reached"});
         },
         Kind::FrameLimit, "reached"},
        {"stalled",
         [] {
             platform::EndEarly({Kind::Stalled, "waited"});
         },
         Kind::Stalled, "waited"},
    };
    // Every case runs under both catching modes, so widening the catch to std exceptions must not
    // change how any early end is reported.
    for (const Case& c : cases)
        for (Catching catching : {Catching::EarlyEnds, Catching::AlsoStdExceptions}) {
            const EarlyEnd end = platform::CatchEarlyEnd(c.body, catching);
            EXPECT_EQ(end.kind, c.kind) << c.name;
            EXPECT_EQ(end.message, c.message) << c.name;
        }
}

// The inner catch turns the end into an EarlyEnd value, and handing that value to EndEarly raises
// it again; innerSaw being 1 shows the inner catch stopped the first end and the code after it ran
// once.
TEST(EarlyEnd, RaisedAgainItReachesTheOuterCatchUnchanged) {
    int innerSaw = 0;
    const EarlyEnd outer = platform::CatchEarlyEnd([&] {
        const EarlyEnd inner = platform::CatchEarlyEnd([] { platform::EndEarly({Kind::Stalled, "twice"}); });
        ++innerSaw;
        platform::EndEarly(inner);
    });
    EXPECT_EQ(innerSaw, 1);
    EXPECT_EQ(outer.kind, Kind::Stalled);
    EXPECT_EQ(outer.message, "twice");
}

TEST(EarlyEnd, OtherErrorsPassUnlessAskedFor) {
    const auto failing = [] { throw std::runtime_error("disk full"); };
    // CatchEarlyEnd called without a mode lets a std::runtime_error pass through; with
    // AlsoStdExceptions the same error comes back as Kind::Failed carrying what().
    EXPECT_THROW(platform::CatchEarlyEnd(failing), std::runtime_error);
    const EarlyEnd end = platform::CatchEarlyEnd(failing, Catching::AlsoStdExceptions);
    EXPECT_EQ(end.kind, Kind::Failed);
    EXPECT_EQ(end.message, "disk full");
    // ProgramFault is expected to throw a std::logic_error.
    EXPECT_THROW(platform::ProgramFault("twice"), std::logic_error);
}

}  // namespace
