#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

/// Expects statement to end the process through the model's data error: the message on standard
/// output (sent to standard error here, where the death test can see it) and exit status -1.
#define EXPECT_DATA_ERROR(statement)                                                                         \
    EXPECT_EXIT(                                                                                             \
        {                                                                                                    \
            dup2(STDERR_FILENO, STDOUT_FILENO);                                                              \
            statement;                                                                                       \
        },                                                                                                   \
        ::testing::ExitedWithCode(255), "^数据文件损坏，请重新安装。\n$")
