#pragma once
// Runs part of a test in a child process of its own, for checks that change
// a setting of the whole process (an environment variable, the Swiss
// Ephemeris' sidereal mode or data folder): the change ends with the child,
// so no other test sees it and nothing has to be put back.
//
// A death-test child does not report its failures; they are caught here and
// written to standard error, which the parent prints when the child fails.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>

namespace testsupport {

// Runs the body with its failures caught; writes each to standard error and
// gives the exit code: 0 when none failed.
inline int RunAndReportFailures(const std::function<void()>& body) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        body();
    }
    bool failed = false;
    for (int i = 0; i < results.size(); ++i) {
        const testing::TestPartResult& r = results.GetTestPartResult(i);
        failed = failed || r.failed();
        std::cerr << r;
    }
    std::cerr << std::flush;
    return failed ? 1 : 0;
}

inline void RunInOwnProcess(const std::function<void()>& body) {
    EXPECT_EXIT(std::exit(RunAndReportFailures(body)), testing::ExitedWithCode(0), "")
        << "the failures above happened in the child process";
}

}  // namespace testsupport
