/*
 * Checks which addresses may be handed to the browser, by scheme, host and characters.
 */
#include <gtest/gtest.h>

#include "platform/clients/Browser.h"

namespace {

TEST(Browser, OpensOnlyPlainHttpsAddresses) {
    for (const char* url :
         {"https://example.org", "https://example.org/privacy?lang=en#top", "HTTPS://Example.org/a"}) {
        // Open is not called here, since it would start a real browser.
        EXPECT_TRUE(Browser::IsSafeAddress(url)) << url;
    }
    for (const char* url :
         {"", "https://", "http://example.org", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org",
          "https:///path", "https://@evil", "https://example.org/a b", "https://example.org/\n--help",
          "https://example.org/\x01", " https://example.org", "-https://example.org", "https:example.org",
          "httpsx://example.org", "https://example.org/\x7f"}) {
        EXPECT_FALSE(Browser::IsSafeAddress(url)) << url;
        // Open has to apply the same rule itself, not rely on callers to ask first.
        EXPECT_FALSE(Browser::Open(url)) << url;
    }
}

}  // namespace
