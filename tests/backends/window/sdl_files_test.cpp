/*
 * Writes one small file with non-ASCII text and checks that two readers, SDL's and the one from
 * GetFiles(), both return it byte for byte and both report a missing path.
 */
#include "backends/sdl/window/sdl_files.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(ContentFiles, SdlAndPlainReadersAgree) {
    const std::string path = testing::TempDir() + "/dorvel_files_test.json";
    const std::string text = "{\"kind\": \"coin\", \"caption\": \"Şeker Ülkesi\"}\n";
    // The unnamed stream is destroyed at the end of this statement, which closes the file before a
    // reader opens it.
    std::ofstream(path, std::ios::binary) << text;

    sdl::SdlFiles sdlFiles;
    platform::Files* readers[] = {&sdlFiles, &platform::GetFiles()};
    for (platform::Files* files : readers) {
        std::string out, error;
        EXPECT_TRUE(files->Exists(path));
        ASSERT_TRUE(files->ReadText(path, out, error)) << error;
        EXPECT_EQ(out, text);
        EXPECT_FALSE(files->Exists(path + ".missing"));
        EXPECT_FALSE(files->ReadText(path + ".missing", out, error));
        EXPECT_NE(error.find("cannot be read"), std::string::npos);
    }
}
