#pragma once
// Names each row of a parameterised test by the row's own Name field:
// INSTANTIATE_TEST_SUITE_P(Prefix, Suite, testing::Values(...), testsupport::RowName{}).

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return std::string(info.param.Name);
    }
};

}  // namespace testsupport
