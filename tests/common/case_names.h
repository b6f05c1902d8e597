#pragma once

// Names of parameterised test cases, as ctest lists them.

#include "transform_texts.h"

#include <gtest/gtest.h>

#include <string>

// A case named by its `name` field.
struct CaseName
{
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

// A case for each transform type, named as the transform.
inline std::string TransformCaseName(const ::testing::TestParamInfo<int>& info) { return TransformName(info.param); }
