#include "io/FileInputStream.h"
#include "io/FileOutputStream.h"
#include "io/IOException.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace onymix::gui;

TEST(FileStreams, WriteAppendAndReadBack) {
    {
        FileOutputStream out("f");
        out.write('a');
        out.close();
    }
    {
        FileOutputStream out("f", FileOutputStream::Mode::Append);
        const std::uint8_t more[] = {'b', 'c'};
        out.write(more);
        out.close();
    }
    FileInputStream in("f");
    std::array<std::uint8_t, 8> block{};
    EXPECT_EQ(in.read(), 'a');
    EXPECT_EQ(in.read(block), 2);
    EXPECT_EQ(block[1], 'c');
    EXPECT_EQ(in.read(block), -1);
    EXPECT_EQ(in.read(), -1);
}

TEST(FileStreams, OpeningFailuresAreReported) {
    EXPECT_THROW(FileInputStream("missing"), FileNotFoundException);
    std::filesystem::create_directory("dir");
    EXPECT_THROW(FileInputStream("dir"), FileNotFoundException);
    EXPECT_THROW(FileOutputStream("dir"), FileNotFoundException);
    EXPECT_THROW(FileOutputStream("no/such/dir/file"), FileNotFoundException);
}

TEST(FileStreams, WriteErrorsAreReported) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    FileOutputStream out("/dev/full");
    EXPECT_THROW(
        {
            out.write(std::vector<std::uint8_t>(1 << 16, 'x'));
            out.close();
        },
        IOException);
}
