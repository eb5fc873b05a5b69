// Which accessibility bus addresses taken from the display are accepted:
// the Unix sockets a bus publishes, nothing that makes libdbus run or
// start anything, and nothing malformed.

#include "desktop/accessibility_bus/address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using quantivo::AccessibilityBusAddress;
using quantivo::ReadAccessibilityBusAddress;
using quantivo::WriteAccessibilityBusAddress;
using Kind = AccessibilityBusAddress::Kind;

const std::string kGuid = "0123456789abcdef0123456789ABCDEF";

TEST(AccessibilityBusAddress, TheFormsABusPublishesAreRead) {
    struct Case {
        std::string text;
        AccessibilityBusAddress expected;
    };
    const Case cases[] = {
        {"unix:path=/run/user/1000/at-spi/bus_0", {Kind::Path, "/run/user/1000/at-spi/bus_0", ""}},
        {"unix:path=/run/user/1000/at-spi/bus,guid=" + kGuid, {Kind::Path, "/run/user/1000/at-spi/bus", kGuid}},
        {"unix:abstract=/tmp/dbus-ZPwOCtlQyN,guid=" + kGuid, {Kind::Abstract, "/tmp/dbus-ZPwOCtlQyN", kGuid}},
        {"unix:guid=" + kGuid + ",abstract=a", {Kind::Abstract, "a", kGuid}},
        // Escapes in either case, of bytes that need them and of bytes that do not.
        {"unix:path=/tmp/a%20b%2cc%3b%3D%25", {Kind::Path, "/tmp/a b,c;=%", ""}},
        {"unix:path=%2ftmp%2Fx", {Kind::Path, "/tmp/x", ""}},
        {"unix:abstract=%ff%80%01", {Kind::Abstract, "\xff\x80\x01", ""}},
        {"unix:path=/-_.*AZaz09", {Kind::Path, "/-_.*AZaz09", ""}},
        // The GUID's digits may be escaped too: the value is what counts.
        {"unix:path=/x,guid=%30123456789abcdef0123456789abcdef", {Kind::Path, "/x", "0123456789abcdef0123456789abcdef"}},
        // At the longest names libdbus connects to.
        {"unix:path=/" + std::string(98, 'p'), {Kind::Path, "/" + std::string(98, 'p'), ""}},
        {"unix:abstract=" + std::string(98, 'a'), {Kind::Abstract, std::string(98, 'a'), ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAccessibilityBusAddress(c.text), std::optional(c.expected)) << c.text;
    }
}

TEST(AccessibilityBusAddress, EverythingElseIsRefused) {
    const std::string refused[] = {
        // Transports that run a command, start a bus or go elsewhere.
        "unixexec:path=/usr/bin/touch,argv1=proof",
        "autolaunch:",
        "autolaunch:scope=*user",
        "tcp:host=127.0.0.1,port=4711",
        "nonce-tcp:host=localhost,port=4711,noncefile=/tmp/n",
        "launchd:env=DBUS_LAUNCHD_SESSION_BUS_SOCKET",
        "systemd:",
        "disabled:",
        "UNIX:path=/tmp/x",
        "unix",
        "",
        // The other keys of the unix transport, for listening servers only,
        // and keys it does not know.
        "unix:tmpdir=/tmp",
        "unix:dir=/tmp",
        "unix:runtime=yes",
        "unix:path=/tmp/x,argv1=y",
        "unix:path=/tmp/x,Guid=" + kGuid,
        "unix:PATH=/tmp/x",
        // Lists: a later entry could be any of the above.
        "unix:path=/tmp/x;unixexec:path=/usr/bin/touch",
        "unix:path=/tmp/x;unix:path=/tmp/y",
        "unix:path=/tmp/x;",
        ";unix:path=/tmp/x",
        // No socket, two sockets, a key twice.
        "unix:",
        "unix:guid=" + kGuid,
        "unix:path=/tmp/x,abstract=y",
        "unix:path=/tmp/x,path=/tmp/y",
        "unix:path=/tmp/x,guid=" + kGuid + ",guid=" + kGuid,
        // Empty values and broken pairs.
        "unix:path=",
        "unix:abstract=",
        "unix:path=/tmp/x,guid=",
        "unix:path",
        "unix:=/tmp/x",
        "unix:path=/tmp/x,",
        "unix:,path=/tmp/x",
        "unix:path=/tmp/x,,guid=" + kGuid,
        // Bytes that must be escaped, and bad escapes.
        "unix:path=/tmp/a b",
        "unix:path=/tmp/a:b",
        "unix:path=/tmp/a=b",
        "unix:path=/tmp/a\\b",
        "unix:path=/tmp/\xc3\xa9",
        "unix:path=/tmp/x%",
        "unix:path=/tmp/x%4",
        "unix:path=/tmp/x%4g",
        "unix:path=/tmp/x%g4",
        "unix:path=/tmp/x%%41",
        // A NUL, raw or escaped: libdbus would connect to the name before it.
        std::string("unix:path=/tmp/x\0y", 19),
        "unix:path=/tmp/x%00y",
        "unix:abstract=%00",
        // A relative path, which libdbus would take from the working folder.
        "unix:path=tmp/x",
        "unix:path=%2e/x",
        // Names longer than libdbus connects to, and an overlong text.
        "unix:path=/" + std::string(99, 'p'),
        "unix:abstract=" + std::string(99, 'a'),
        "unix:path=/tmp/x,guid=" + std::string(600, '0'),
        "unix:path=/" + std::string(200, 'p'),
        // GUIDs that are not 32 hexadecimal digits.
        "unix:path=/tmp/x,guid=0123456789abcdef0123456789abcde",
        "unix:path=/tmp/x,guid=0123456789abcdef0123456789abcdef0",
        "unix:path=/tmp/x,guid=0123456789abcdef0123456789abcdeg",
    };
    for (const std::string& text : refused) {
        EXPECT_EQ(ReadAccessibilityBusAddress(text), std::nullopt) << text;
    }
}

TEST(AccessibilityBusAddress, WrittenForLibdbusItReadsBackTheSameSocket) {
    const AccessibilityBusAddress addresses[] = {
        {Kind::Path, "/run/user/1000/at-spi/bus_0", ""},
        {Kind::Path, "/tmp/a b,c;d=e%f\\g:h", kGuid},
        {Kind::Abstract, "\x01\x7f\x80\xff~", ""},
    };
    for (const AccessibilityBusAddress& address : addresses) {
        const std::string text = WriteAccessibilityBusAddress(address);
        EXPECT_EQ(ReadAccessibilityBusAddress(text), std::optional(address)) << text;
    }
    EXPECT_EQ(WriteAccessibilityBusAddress({Kind::Path, "/tmp/a b\\", kGuid}), "unix:path=/tmp/a%20b%5c,guid=" + kGuid);
    EXPECT_EQ(WriteAccessibilityBusAddress({Kind::Abstract, "/tmp/dbus-x", ""}), "unix:abstract=/tmp/dbus-x");
}

}  // namespace
