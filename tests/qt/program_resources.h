#pragma once
// The program's resources as the program loads them, read once for all the tests of the binary.
#include "qt/embedded_resources.h"

#include <gtest/gtest.h>

inline const TResourceSet& ProgramResources() {
    static const TResourceSet resources = [] {
        TResourceSet set;
        auto error = LoadProgramResources(set);
        EXPECT_FALSE(error) << (error ? error->Message : "");
        return set;
    }();
    return resources;
}
