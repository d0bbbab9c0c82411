// Change notifications: handlers attached or removed while one runs, a call
// made from inside a handler, and a throwing handler.
#include "race/flow/DataChangeHandle.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

TEST(DataChangeHandleTest, HandlersChangedDuringACallTakeEffectFromTheNextCall) {
    DataChangeHandle<int> handle;
    std::vector<std::string> log;
    int second = 0;
    handle.Add([&](int v) {
        log.push_back("first " + std::to_string(v));
        if (v == 1) {
            handle.Remove(second);  // still runs in this call
            handle.Add([&](int w) { log.push_back("late " + std::to_string(w)); });
        }
    });
    second = handle.Add([&](int v) { log.push_back("second " + std::to_string(v)); });
    handle.Invoke(1);
    handle.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 1", "first 2", "late 2"}));
}

TEST(DataChangeHandleTest, ACallFromInsideAHandlerRunsEveryHandlerAndTheOuterCallFinishes) {
    DataChangeHandle<int> handle;
    std::vector<int> seen;
    handle.Add([&](int v) {
        seen.push_back(v);
        if (v < 3) handle.Invoke(v + 1);
    });
    handle.Add([&](int v) { seen.push_back(-v); });
    handle.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, -3, -2, -1}));
    seen.clear();
    handle.Invoke(5);  // the handle is usable again after the nested calls
    EXPECT_EQ(seen, (std::vector<int>{5, -5}));
}

TEST(DataChangeHandleTest, AThrowingHandlerIsSkippedAndTheRestRun) {
    DataChangeHandle<int> handle;
    int after = 0;
    handle.Add([](int) { throw std::runtime_error("broken listener"); });
    handle.Add([&](int v) { after += v; });
    handle.Invoke(2);
    handle.Invoke(3);
    EXPECT_EQ(after, 5);
}
