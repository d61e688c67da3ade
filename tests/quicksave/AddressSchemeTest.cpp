#include "quicksave/AddressScheme.h"

#include <gtest/gtest.h>

TEST(AddressScheme, OnlyAnAddressWithoutSchemeGetsHttp) {
    const struct {
        QString typed;
        QString saved;
    } cases[] = {
        {"www.example.com", "http://www.example.com"},
        {"http://a.example/", "http://a.example/"},
        {"https://secure.example/x", "https://secure.example/x"},
        {"HTTP://UPPER.example/", "HTTP://UPPER.example/"},
        {"Https://mixed.example/", "Https://mixed.example/"},
        {"ftp://files.example/", "ftp://files.example/"},
        {"mms://media.example/", "mms://media.example/"},
        {"svn+ssh://host/repo", "svn+ssh://host/repo"},
        {"x-my.app2://open", "x-my.app2://open"},
        {"  https://spaced.example/ ", "  https://spaced.example/ "},
        {"  spaced.example", "http://  spaced.example"},
        {"://nothing", "http://://nothing"},
        {"www.example.com/go?to=http://b.example", "http://www.example.com/go?to=http://b.example"},
        {"mailto:someone@example.com", "http://mailto:someone@example.com"},
        {"ht tp://gap.example", "http://ht tp://gap.example"},
        {"网址://x", "http://网址://x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddressScheme::completed(c.typed), c.saved) << c.typed.toStdString();
}
