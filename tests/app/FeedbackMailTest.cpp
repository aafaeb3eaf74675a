// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FeedbackMail.h"

#include "app/BuildSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zentaro::app {
namespace {

// Checks the feedback mail from its parts to the finished link: the body with the two versions
// filled in, the text that names the system, the percent-encoding, the address check and the
// mailto link that joins address and body. Each of these has a table of rows and a parameterized
// test over it. The link rows build their body with feedbackMailBody, so a change to the template
// shows in the body rows and the link rows alike. The last test puts the build's own constants
// through the address check and simple checks of form.
struct BodyRow {
    std::string_view appVersion;
    std::string_view systemVersion;
    std::string_view body;
};

constexpr BodyRow bodyTable[] = {
    {"0.1.0", "18 (Debian GNU/Linux 12 (bookworm))",
     "----- Your Message -----\n\n\n\n **** App Informations **** \nApp : Zentaro\nVersion : 0.1.0\nIOS : 18 (Debian "
     "GNU/Linux 12 (bookworm))"},
    {"2.10.3", "17",
     "----- Your Message -----\n\n\n\n **** App Informations **** \nApp : Zentaro\nVersion : 2.10.3\nIOS : 17"},
    // A build without a version shows "-".
    {"", "18", "----- Your Message -----\n\n\n\n **** App Informations **** \nApp : Zentaro\nVersion : -\nIOS : 18"},
};

class MailBody : public ::testing::TestWithParam<BodyRow> {};

TEST_P(MailBody, TemplateWithBothVersions) {
    EXPECT_EQ(feedbackMailBody(GetParam().appVersion, GetParam().systemVersion), GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(Versions, MailBody, ::testing::ValuesIn(bodyTable));

struct SystemRow {
    int majorVersion;
    std::string_view name;
    std::string_view text;
};

// The parentheses belong to the name: without one the text is "18", not "18 ()".
constexpr SystemRow systemTable[] = {
    {18, "Debian GNU/Linux 12 (bookworm)", "18 (Debian GNU/Linux 12 (bookworm))"},
    {17, "Fedora Linux 40", "17 (Fedora Linux 40)"},
    {18, "", "18"},
};

class SystemLine : public ::testing::TestWithParam<SystemRow> {};

TEST_P(SystemLine, VersionThenTheSystemsName) {
    EXPECT_EQ(systemVersionText(GetParam().majorVersion, GetParam().name), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Systems, SystemLine, ::testing::ValuesIn(systemTable));

struct EncodingRow {
    std::string_view text;
    std::string_view encoded;
};

// Encoding goes byte by byte, not by character: "é" is two bytes in UTF-8 and becomes %C3%A9, and
// a lone \xff, which is not valid UTF-8, still becomes %FF. The percent sign is encoded as well,
// so "%20" turns into "%2520" and decodes to the text that was typed. The explicit length 7 keeps
// the zero byte and what follows it; a view made from the literal alone would end at "nul".
constexpr EncodingRow encodingTable[] = {
    {"", ""},
    {"AZaz09-._~", "AZaz09-._~"},  // the unreserved characters stay
    {"a b\nc\r\td", "a%20b%0Ac%0D%09d"},
    {"x=1&y=2?#/:@+", "x%3D1%26y%3D2%3F%23%2F%3A%40%2B"},
    {"!$'()*,;[]", "%21%24%27%28%29%2A%2C%3B%5B%5D"},
    {"%20 stays text", "%2520%20stays%20text"},
    {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
    {"é ∞ 🙂", "%C3%A9%20%E2%88%9E%20%F0%9F%99%82"},
    {std::string_view("nul\0end", 7), "nul%00end"},
    {"\x7f\xff", "%7F%FF"},
};

class PercentEncoding : public ::testing::TestWithParam<EncodingRow> {};

TEST_P(PercentEncoding, EverythingButUnreservedIsEncoded) {
    EXPECT_EQ(percentEncoded(GetParam().text), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(Texts, PercentEncoding, ::testing::ValuesIn(encodingTable));

struct AddressRow {
    std::string_view address;
    bool plain;
};

// The domain needs a dot, no empty label and no label that starts with a hyphen. A "?" would open
// the query of the mailto link and an "&" would add a field to it, so an address with either could
// bring a recipient or a body of its own. Letters beyond ASCII and a trailing line break are
// refused too.
constexpr AddressRow addressTable[] = {
    {"support@zentaro.example.org", true},
    {"first.last+bugs@mail-1.example.com", true},
    {"a@b.c", true},
    {"", false},
    {"@example.org", false},
    {"support@", false},
    {"support@localhost", false},
    {"support@example..org", false},
    {"support@-example.org", false},
    {"sup port@example.org", false},
    {"support@example.org?cc=other@example.org", false},
    {"support@example.org&body=x", false},
    {"a@b@example.org", false},
    {"supp\xc3\xb6rt@example.org", false},
    {"support@example.org\n", false},
};

class MailAddress : public ::testing::TestWithParam<AddressRow> {};

TEST_P(MailAddress, OnlyPlainAddressesGoIntoALink) {
    EXPECT_EQ(isPlainMailAddress(GetParam().address), GetParam().plain);
    // feedbackMailLink applies the address rule itself: a refused address gives an empty optional,
    // not a link with the address encoded.
    EXPECT_EQ(feedbackMailLink(GetParam().address, "x").has_value(), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(Addresses, MailAddress, ::testing::ValuesIn(addressTable));

// The template up to the version, already encoded. It is spelled out and not made with
// percentEncoded, so a mistake in the encoder cannot cancel itself out in the expected links.
constexpr std::string_view encodedTemplateHead =
    "-----%20Your%20Message%20-----%0A%0A%0A%0A%20%2A%2A%2A%2A%20App%20Informations%20%2A%2A%2A%2A%20%0A"
    "App%20%3A%20Zentaro%0AVersion%20%3A%20";

// The expected link is an owning string because the rows join it at run time; the views beside it
// point at literals.
struct LinkRow {
    std::string_view address;
    std::string_view appVersion;
    std::string_view systemVersion;
    std::string expected;
};

class MailLink : public ::testing::TestWithParam<LinkRow> {};

TEST_P(MailLink, AddressBetweenSchemeAndQueryThenTheEncodedBody) {
    const std::optional<std::string> link =
        feedbackMailLink(GetParam().address, feedbackMailBody(GetParam().appVersion, GetParam().systemVersion));
    // Stops the test when there is no link, since the next line dereferences it.
    ASSERT_TRUE(link);
    EXPECT_EQ(*link, GetParam().expected);
}

// In the address the "+" is encoded as %2B while the "@" stays, as the last row shows.
INSTANTIATE_TEST_SUITE_P(
    Bodies, MailLink,
    ::testing::Values(LinkRow{"support@zentaro.example.org", "0.1.0", "18",
                              "mailto:support@zentaro.example.org?body=" + std::string(encodedTemplateHead) +
                                  "0.1.0%0AIOS%20%3A%2018"},
                      // A system name with spaces, an ampersand, a question mark and letters beyond ASCII cannot end
                      // the body early or start another field.
                      LinkRow{"support@zentaro.example.org", "0.1.0", "18 (Zentaro OS & Co? Édition 12)",
                              "mailto:support@zentaro.example.org?body=" + std::string(encodedTemplateHead) +
                                  "0.1.0%0AIOS%20%3A%2018%20%28Zentaro%20OS%20%26%20Co%3F%20%C3%89dition%2012%29"},
                      LinkRow{"help+bugs@example.com", "", "17",
                              "mailto:help%2Bbugs@example.com?body=" + std::string(encodedTemplateHead) +
                                  "-%0AIOS%20%3A%2017"}));

// Looks at the form of the configured values, not at the values themselves, so other addresses of
// the same form pass as well.
TEST(BuildSettings, TheAddressesOfTheBuildAreUsable) {
    EXPECT_TRUE(isPlainMailAddress(buildSettings::supportAddress));
    EXPECT_TRUE(buildSettings::reviewPageAddress.starts_with("https://") ||
                buildSettings::reviewPageAddress.starts_with("http://"));
    EXPECT_TRUE(buildSettings::publisherPageAddress.starts_with("https://") ||
                buildSettings::publisherPageAddress.starts_with("http://"));
    EXPECT_FALSE(buildSettings::appVersion.empty());
}

}  // namespace
}  // namespace zentaro::app
