/*
 * Checks loading shared libraries at run time and looking up functions in them by name, using the
 * installed libcurl as the real example. Failures are reported through a false result and an error
 * text naming what was not found.
 */
#include <gtest/gtest.h>

#include "engine/platform/CurlLibrary.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsNamedInTheError) {
    std::string error;
    const SharedLibrary missing =
        SharedLibrary::Open({"libtavrin-absent.so.1", "libtavrin-absent.so"}, error);
    EXPECT_FALSE(missing.loaded());
    EXPECT_NE(error.find("libtavrin-absent.so"), std::string::npos) << error;

    error.clear();
    // The names are alternatives tried in turn: the first does not exist, so loading must go on to
    // the second.
    const SharedLibrary curl = SharedLibrary::Open({"libtavrin-absent.so.1", "libcurl.so.4"}, error);
    ASSERT_TRUE(curl.loaded()) << error;
    const char* (*version)() = nullptr;
    EXPECT_TRUE(curl.Find(version, "curl_version", error));
    ASSERT_NE(version, nullptr);
    EXPECT_NE(std::string(version()).find("libcurl"), std::string::npos);
    void (*absent)() = nullptr;
    EXPECT_FALSE(curl.Find(absent, "curl_tavrin_absent", error));
    EXPECT_EQ(absent, nullptr);
    EXPECT_NE(error.find("curl_tavrin_absent"), std::string::npos) << error;
}

// Every function the network calls is found in the installed library, under the name the table
// gives it.
TEST(SharedLibraryTest, TheNetworkTableLoadsWhole) {
    std::string error;
    const CurlLibrary* curl = Curl(error);
    ASSERT_NE(curl, nullptr) << error;
    EXPECT_NE(curl->easy_strerror(CURLE_OK), nullptr);
    // A second call returns the same table, not another one.
    EXPECT_EQ(Curl(error), curl);
}

}  // namespace
}  // namespace engine
