/*
 * Checks DES text encryption against ciphertexts from the openssl tool, then the parts it relies
 * on: Base64, the password and the device identifier. A password comes from PlayerPrefs when the
 * stored one is long enough; otherwise the first eight characters of DeviceIdentifier::Get() are
 * stored and returned. That identifier is the text of the machine id file or, when the file is
 * unusable, a random id kept in PlayerPrefs. Tests that touch PlayerPrefs or the machine id path
 * build on ProfileFixture; the cipher and Base64 tests need no fixture.
 */
#include "profile/DesCode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>

#include "platform/core/DeviceIdentifier.h"
#include "profile/ProfileFixture.h"

namespace {
// Cross-checked with:
//   printf '%s' TEXT | openssl enc -des-cbc -provider legacy -provider default
//       -K <hex of the key> -iv 5B0E93C127A64DF8 -base64 -A
struct Vector {
    const char* password;
    const char* plain;
    const char* cipher;
};
const Vector kVectors[] = {
    {"12345678", "hello world", "Lp3ofpoBk2BIyl8/l7Bypw=="},
    {"12345678", "", "/Bs/O2YVKFI="},
    {"12345678", "abcdefgh", "vIoDTLVTHt/yWTOFQUSl8w=="},  // a whole block gains a block of padding
    {"12345678", "\xE8\xB5\x9B\xE8\xBD\xA6\xE6\x89\x8B\xE2\x98\x85", "mlJvHeCSil+43HvbqTu4pA=="},  // UTF-8
    {"12345678", "{\"Coin\":1}", "y7G2JFjEp89kN8f5A+UjZg=="},
    {"3d1219c7", "hello world", "fvoL6qSK6Z2T+8tH/mIPMw=="},
    {"12345678 and the rest", "hello world", "Lp3ofpoBk2BIyl8/l7Bypw=="},  // only 8 characters count
};
}  // namespace

TEST(DesCodeTest, KnownVectorsEncipherAndDecipher) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(DesCode::EncryptDES(v.plain, v.password), v.cipher);
        EXPECT_EQ(DesCode::DecryptDES(v.cipher, v.password), v.plain);
    }
}

TEST(DesCodeTest, CipherLengthFollowsThePaddingRule) {
    for (size_t n = 0; n <= 40; ++n) {
        auto cipher = DesCode::EncryptDES(std::string(n, 'k'), "12345678");
        ASSERT_TRUE(cipher);
        // Padding adds 1 to 8 bytes: n = 7 gives 8 bytes and 12 Base64 characters, n = 8 gives 16
        // bytes and 24 characters.
        size_t bytes = 8 * (n / 8 + 1);
        EXPECT_EQ(cipher->size(), 4 * ((bytes + 2) / 3)) << n;
        EXPECT_EQ(cipher->find('\n'), std::string::npos);
        EXPECT_EQ(DesCode::DecryptDES(*cipher, "12345678"), std::string(n, 'k'));
    }
}

TEST(DesCodeTest, FailuresYieldNoText) {
    const std::string good = "Lp3ofpoBk2BIyl8/l7Bypw==";
    std::string damaged = good;
    // Character 14 feeds bytes 10 and 11 of the 16 cipher bytes, so the second block, which
    // carries the padding, deciphers to something else. The conditional guarantees a real change
    // whatever character stood there.
    damaged[14] = damaged[14] == 'A' ? 'B' : 'A';  // inside the last block
    struct Case {
        const char* what;
        std::string text;
        std::string password;
    };
    // The first two rows are well-formed Base64 of whole blocks and fail in deciphering. "QUJD"
    // decodes to 3 bytes, less than a block, and the last row's password has 8 characters but 9
    // bytes.
    const Case cases[] = {
        {"wrong key", good, "87654321"},
        {"damaged text", damaged, "12345678"},
        {"short text (3 bytes)", "QUJD", "12345678"},
        {"no text", "", "12345678"},
        {"not Base64", "Lp3of!oBk2BIyl8/l7Bypw==", "12345678"},
        {"length not a multiple of 4", good.substr(0, 22), "12345678"},
        {"padding in the middle", "Lp3o=poBk2BIyl8/l7Bypw==", "12345678"},
        {"line break inside", "Lp3ofpoBk2BI\nyl8/l7Bypw==", "12345678"},
        {"password too short", good, "1234567"},
        {"password of 8 characters but more than 8 bytes", good,
         "\xC3\xA9"
         "1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(DesCode::DecryptDES(c.text, c.password), std::nullopt) << c.what;
    EXPECT_EQ(DesCode::EncryptDES("hello", "1234567"), std::nullopt);
    // The literal is split because a \x escape takes as many hex digits as follow it; joined, the
    // digits 1234567 would become part of the escape.
    EXPECT_EQ(DesCode::EncryptDES("hello",
                                  "\xC3\xA9"
                                  "1234567"),
              std::nullopt);
}

TEST(DesCodeTest, Base64RoundTripsEveryByte) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // Lengths 0, 37, 74 and so on leave remainders 0, 1 and 2 when divided by 3, so the round trip
    // meets no padding, "==" and "=" in turn.
    for (size_t n = 0; n <= bytes.size(); n += 37) {
        auto back = DesCode::FromBase64(DesCode::ToBase64(bytes.substr(0, n)));
        EXPECT_EQ(back, bytes.substr(0, n)) << n;
    }
    EXPECT_EQ(DesCode::ToBase64("ab"), "YWI=");
    EXPECT_EQ(DesCode::ToBase64("a"), "YQ==");
}

class DesCodePasswordTest : public ProfileFixture {};

TEST_F(DesCodePasswordTest, StoredKeyIsUsedAsItIs) {
    EXPECT_EQ(DesCode::PassWord(), kKey);
    EXPECT_FALSE(LogContains("key in null."));
}

TEST_F(DesCodePasswordTest, MissingKeyIsMadeFromTheDeviceIdentifierQuietlyAndKept) {
    PlayerPrefs::DeleteKey(DesCode::kPasswordPrefsKey);
    std::string password = DesCode::PassWord();
    // Every first run makes its key: nothing to report.
    EXPECT_FALSE(LogContains("key in null."));
    EXPECT_EQ(password, DeviceIdentifier::Get().substr(0, 8));
    // Kept on disk at once, readable by the owner only.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString(DesCode::kPasswordPrefsKey), password);
    // The keyword struct is required here, because the function stat hides the type of the same
    // name.
    struct stat info {};
    ASSERT_EQ(stat(PlayerPrefs::FilePath().c_str(), &info), 0);
    // The mask drops the file type bits, leaving the permissions to compare.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DesCodePasswordTest, AStoredKeyTooShortForDesIsMadeAgain) {
    PlayerPrefs::SetString(DesCode::kPasswordPrefsKey, "abc");
    std::string password = DesCode::PassWord();
    EXPECT_EQ(password, DeviceIdentifier::Get().substr(0, 8));
    EXPECT_TRUE(DesCode::EncryptDES("saved", password));
}

class DeviceIdentifierTest : public ProfileFixture {
protected:
    // machineIdPath is static and outlives the test, so a path into this test's directory would
    // otherwise leak into later tests.
    void TearDown() override {
        DeviceIdentifier::machineIdPath = "/etc/machine-id";
        ProfileFixture::TearDown();
    }
};

TEST_F(DeviceIdentifierTest, MachineIdIsUsedWhenReadable) {
    DeviceIdentifier::machineIdPath = dir_ + "/machine-id";
    WriteFile(DeviceIdentifier::machineIdPath, "0f1e2d3c4b5a69788796a5b4c3d2e1f0\n");
    EXPECT_EQ(DeviceIdentifier::Get(), "0f1e2d3c4b5a69788796a5b4c3d2e1f0");
}

TEST_F(DeviceIdentifierTest, WithoutAUsableMachineIdARandomIdIsMadeOnceAndKept) {
    // nullptr stands for a missing file; the others are empty, too short, or contain spaces. The
    // list type is spelled out because nullptr and string literals deduce no common element type.
    for (const char* content :
         std::initializer_list<const char*>{nullptr, "", "abc\n", "has space in it\n"}) {
        PlayerPrefs::DeleteKey(DeviceIdentifier::kPrefsKey);
        DeviceIdentifier::machineIdPath = dir_ + "/machine-id";
        std::filesystem::remove(DeviceIdentifier::machineIdPath);
        if (content) WriteFile(DeviceIdentifier::machineIdPath, content);
        std::string id = DeviceIdentifier::Get();
        EXPECT_GE(id.size(), 8u);
        // Holds for printable ASCII without the space. Bytes from 0x80 up fail too, whether char
        // is signed or not.
        for (char c : id) EXPECT_TRUE(c > 0x20 && c < 0x7f) << id;
        EXPECT_EQ(DeviceIdentifier::Get(), id);
        PlayerPrefs::Reload();  // a restart
        EXPECT_EQ(DeviceIdentifier::Get(), id);
        PlayerPrefs::DeleteKey(DeviceIdentifier::kPrefsKey);
        // The machine id file is still unusable, so with the kept id deleted a new random one has
        // to be made.
        EXPECT_NE(DeviceIdentifier::Get(), id) << "a fresh installation gets its own identifier";
    }
}
