/*
 * Checks that copying a result and forgetting a copied one follow the same retry schedule. Each
 * case queues equal numbers of failures on two fake ports, runs one operation on each, and
 * compares the return value, the sequence of tries and waits, the time waited and what the
 * clipboard holds at the end.
 */
#include "staging/retries.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/fake_port.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

// The calls of the port, as one line each, that are tries or waits.
std::string triesAndWaits(const FakePort& port) {
    // Calls are matched by how their names begin, and calls of other kinds are skipped.
    std::string seen;
    for (size_t i = 0; i < port.calls.size(); i++) {
        const std::string& call = port.calls[i];
        if (call.compare(0, 4, "wait") == 0)
            seen += "w";
        else if (call.compare(0, 4, "copy") == 0 || call.compare(0, 6, "forget") == 0)
            seen += "t";
    }
    return seen;
}

// Another program holds the clipboard for the first tries: two tries at
// once, then ten, each after 100 ms; a copy and a forget alike.
TEST(RetriesTest, TriesTwiceAtOnceThenTenTimesAfterAShortWait) {
    struct Case {
        int heldTries;
        bool takes;
        const char* triesAndWaits;
        int waitedMilliseconds;
    };
    // With 5 held tries the sixth takes, after four waits of 100 ms. The rows for 11 and 12 have
    // the same sequence and differ only in whether the last try takes.
    const Case cases[] = {
        {0, true, "t", 0},
        {1, true, "tt", 0},
        {2, true, "ttwt", 100},
        {5, true, "ttwtwtwtwt", 400},
        {11, true, "ttwtwtwtwtwtwtwtwtwtwt", 1000},
        {12, false, "ttwtwtwtwtwtwtwtwtwtwt", 1000},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].heldTries);
        FakePort copying;
        FakePort forgetting;
        // This copy must come before failures are queued, or it would use one up, and before the
        // records are cleared, or it would show as an extra "t".
        copying.copyToClipboard("an earlier patient");
        forgetting.copyToClipboard("an earlier patient");
        copying.clearRecords();
        forgetting.clearRecords();
        for (int held = 0; held < cases[i].heldTries; held++) {
            copying.queueCopyOutcome(false);
            forgetting.queueForgetOutcome(false);
        }

        EXPECT_EQ(cases[i].takes, copyToClipboardRetrying(copying, "stage： ⅠA1期"));
        EXPECT_EQ(cases[i].takes, forgetCopiedResultRetrying(forgetting));

        EXPECT_EQ(cases[i].triesAndWaits, triesAndWaits(copying));
        EXPECT_EQ(cases[i].triesAndWaits, triesAndWaits(forgetting));
        EXPECT_EQ(cases[i].waitedMilliseconds, copying.waitedMilliseconds);
        EXPECT_EQ(cases[i].waitedMilliseconds, forgetting.waitedMilliseconds);
        EXPECT_TEXT_EQ(cases[i].takes ? "stage： ⅠA1期" : "an earlier patient", copying.clipboard);
        EXPECT_TEXT_EQ(cases[i].takes ? "" : "an earlier patient", forgetting.clipboard);
    }
}

}  // namespace
}  // namespace qorvex
