/*
 * Checks that ServiceAddress::isWebAddress accepts only http and https addresses that name a host.
 * The scheme may be in any letter case and surrounding spaces are allowed; every other scheme, a
 * missing scheme and an empty host are refused.
 */
#include "service/ServiceAddress.h"

#include <gtest/gtest.h>

TEST(ServiceAddress, OnlyHttpAndHttpsAddressesWithAHostAreAccepted) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/lrservice2.asmx", true},
        {"https://service.example.org/lrservice2.asmx", true},
        {"HTTPS://Example.org/", true},
        {"  https://example.org/x  ", true},
        {"", false},
        {"example.org/lrservice2.asmx", false},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http:///nohost", false},
        {"mailto:someone@example.org", false},
        {"smb://server/share", false},
    };
    // Each failing case prints its text, so the address at fault is named.
    for (const Case& c : cases)
        EXPECT_EQ(ServiceAddress::isWebAddress(QLatin1String(c.text)), c.accepted) << c.text;
}
